#include <gmock/gmock.h>

#include <QProcess>

#include "support/harness/patience.h"
#include "support/scene_test.h"

namespace zidu {
namespace {

using LogCheckerTest = SceneTest;

// Every other test relies on this. It runs itself again, told to misbehave, and that run must fail.
TEST_F(LogCheckerTest, AnUnclaimedErrorOrQmlWarningFailsTheTest) {
    if (qEnvironmentVariableIsSet("ZIDU_MISBEHAVE")) {
        Load(R"(
            width: noSuchName
            Component.onCompleted: console.warn("a script's warning"))");
        Log::Error("a plain error");
        return;
    }
    const auto& self = *testing::UnitTest::GetInstance()->current_test_info();
    // Without this run's settings: a shard of one test is empty, and a report file is this run's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith("GTEST_")) {
            environment.remove(name);
        }
    }
    environment.insert("ZIDU_MISBEHAVE", "1");
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=%1.%2").arg(self.test_suite_name(), self.name())});
    ASSERT_TRUE(run.waitForFinished(kPatienceMs));

    EXPECT_EQ(run.exitCode(), 1);
    const std::string output = run.readAllStandardOutput().toStdString();
    for (const std::string line : {"noSuchName", "a script's warning", "a plain error"}) {
        EXPECT_THAT(output, testing::ContainsRegex("Logged: [^\n]*" + line));
    }
}

}  // namespace
}  // namespace zidu
