/*
 * Holds the rules for the save file's two copies to small examples, with no server or engine:
 * which copy a start goes on with, when an upload may replace the server's, where a file's counter
 * comes from, and how a file travels as base64 inside JSON.
 */
#include "backend/save_copy/save_copy_rules.h"

#include <gtest/gtest.h>

#include "platform/save/save_file.h"

namespace zidu {
namespace {

TEST(SaveCopyRulesTest, TheHigherCounterWinsEqualOnesTakeTheServersAndSwitchesForceASide) {
    const EconomyConfig none;
    EconomyConfig lower;
    lower.serverIsLower = true;
    EconomyConfig both = lower;
    both.serverIsHigher = true;
    // Without switches, 11 against 12 keeps the local file and 12 against 12 takes the server's.
    // With both switches set, serverIsHigher wins over serverIsLower.
    for (const auto& [server, local, switches, choice] : {
             std::tuple{11, 12, none, CopyChoice::KeepLocal},
             {12, 12, none, CopyChoice::TakeServer},
             {13, 12, none, CopyChoice::TakeServer},
             {0, 1, none, CopyChoice::KeepLocal},
             {13, 12, lower, CopyChoice::KeepLocal},
             {11, 12, both, CopyChoice::TakeServer},
         }) {
        EXPECT_EQ(ChooseCopy(server, local, switches), choice) << server << " " << local;
    }
}

TEST(SaveCopyRulesTest, OnlyAnOlderCopyOrNoneMayBeReplaced) {
    EXPECT_TRUE(MayReplaceServerCopy(std::nullopt, 1));
    EXPECT_TRUE(MayReplaceServerCopy(4, 5));
    // An equal counter is not enough: 5 may not replace 5.
    EXPECT_FALSE(MayReplaceServerCopy(5, 5));
    EXPECT_FALSE(MayReplaceServerCopy(50, 2));
}

TEST(SaveCopyRulesTest, AFilesCounterIsZeroWithoutTheKeyAndItsAbsenceFromGarbageIsNoZero) {
    EXPECT_EQ(FileVersionOf(save::Gzip(save::Encode({{"file-version", 50}, {"coin", 3}}))), 50);
    EXPECT_EQ(FileVersionOf(save::Encode({{"file-version", 7}})), 7);
    EXPECT_EQ(FileVersionOf(save::Gzip(save::Encode({{"coin", 3}}))), 0);
    EXPECT_THROW(FileVersionOf("garbage"), save::FormatError);
    // The counter must be a number; the text "50" is refused, not converted.
    EXPECT_THROW(FileVersionOf(save::Encode({{"file-version", std::string("50")}})),
                 save::FormatError);
}

TEST(SaveCopyRulesTest, AWrappedFileComesBackByteForByteAndAnythingElseIsRefused) {
    // The length is given because the bytes hold a zero, at which a plain C string would end.
    const std::string bytes("\x1f\x8b\0\xff zidu", 9);
    EXPECT_EQ(nlohmann::json::parse(WrapFile(bytes)).at("data"), "H4sA/yB6aWR1");
    EXPECT_EQ(UnwrapFile(WrapFile(bytes)), bytes);
    EXPECT_EQ(UnwrapFile(R"({"data": ""})"), "");
    for (const char* value :
         {"", "H4sA", "[]", R"({"data": 5})", R"({"file": "H4sA"})", R"({"data": "H4s*A"})"}) {
        EXPECT_THROW(UnwrapFile(value), std::invalid_argument) << value;
    }
}

}  // namespace
}  // namespace zidu
