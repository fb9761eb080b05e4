#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/harness/headless.h"

namespace zidu {
namespace {

std::optional<ErrorLog> testLog;

// Fails any test that leaves a logged error or QML warning untaken.
class LogChecker final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { testLog.emplace(); }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        for (const std::string& error : testLog->errors) {
            ADD_FAILURE() << "Logged: " << error;
        }
        testLog.reset();
    }
};

}  // namespace

int TakeLogged(std::string_view text) { return testLog->Take(text); }

}  // namespace zidu

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const auto qt = zidu::StartHeadlessQt(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new zidu::LogChecker);
    return RUN_ALL_TESTS();
}
