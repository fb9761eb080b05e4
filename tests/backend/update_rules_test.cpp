/*
 * Checks the small language of update rules and the choice made from it, without a game. Rules are
 * separated by "#" and their fields by "-"; the generator turns the text into a list, and
 * SelectedUpdateType weighs that list against a build number. Unknown words are tolerated, but a
 * rule with a missing field or a bad number makes the generator throw.
 */
#include "backend/update/update_rules.h"

#include <gtest/gtest.h>

namespace zidu {
namespace {

using enum UpdateTypeEnum;

// Runs both stages, so a text that cannot be read throws here instead of giving None.
UpdateTypeEnum Decide(std::string_view text, int buildId) {
    return SelectedUpdateType(ForceOptionalUpdateRuleGenerator::GenerateRule(text), buildId);
}

// In the second rule the unknown variable "anything" is read as AppVersion, case is ignored, and
// the extra fields "x" and "y" are dropped. An empty text is valid and gives no rules.
TEST(UpdateRules, ARuleReadsItsFourFieldsAndIgnoresTheRest) {
    EXPECT_TRUE(ForceOptionalUpdateRuleGenerator::GenerateRule("").empty());
    EXPECT_EQ(
        ForceOptionalUpdateRuleGenerator::GenerateRule(
            "AppVersion-LessThan-120-ForceUpdate#anything-equalto-125-OPTIONALUPDATE-x-y"),
        (std::vector<ForceOptionalUpdateRules>{
            {VariableTypeEnum::AppVersion, ConditionTypeEnum::LessThan, 120, ForceUpdate},
            {VariableTypeEnum::AppVersion, ConditionTypeEnum::EqualTo, 125, OptionalUpdate}}));
}

// "Below" acts as LessThan, so 119 is caught and 120 is not. The misspelt "ForcedUpdate" yields
// None although 500 is greater than 100.
TEST(UpdateRules, AnUnknownConditionIsLessThanAndAnUnknownTypeNeverApplies) {
    EXPECT_EQ(Decide("AppVersion-Below-120-ForceUpdate", 119), ForceUpdate);
    EXPECT_EQ(Decide("AppVersion-Below-120-ForceUpdate", 120), None);
    EXPECT_EQ(Decide("AppVersion-GreaterThan-100-ForcedUpdate", 500), None);
}

TEST(UpdateRules, AForcedUpdateOutranksAnOptionalOneInAnyOrder) {
    struct Case {
        std::string_view rules;
        int buildId;
        UpdateTypeEnum expected;
    };
    constexpr std::string_view kTwoRules =
        "AppVersion-LessThan-120-ForceUpdate#AppVersion-LessThan-125-OptionalUpdate";
    constexpr std::string_view kReversed =
        "AppVersion-LessThan-125-OptionalUpdate#AppVersion-LessThan-120-ForceUpdate";
    // Build 118 meets both rules and gets the forced one in either order; 122 meets only the
    // optional one; 125 meets neither, because LessThan is strict. In the case with 150, the
    // matching rule itself says None and the optional one needs a build below 100.
    for (const Case& test : {
             Case{kTwoRules, 118, ForceUpdate},
             Case{kTwoRules, 122, OptionalUpdate},
             Case{kTwoRules, 125, None},
             Case{kReversed, 118, ForceUpdate},
             Case{"appversion-greaterthan-100-optionalupdate", 101, OptionalUpdate},
             Case{"appversion-greaterthan-100-optionalupdate", 100, None},
             Case{"AppVersion-EqualTo-125-ForceUpdate", 125, ForceUpdate},
             Case{"AppVersion-EqualTo-125-ForceUpdate", 126, None},
             Case{"AppVersion-LessThan-200-None#AppVersion-LessThan-100-OptionalUpdate", 150, None},
             Case{"", 1, None},
         }) {
        EXPECT_EQ(Decide(test.rules, test.buildId), test.expected)
            << test.rules << " for build " << test.buildId;
    }
}

// In turn: an empty last rule, a missing type, a number with a letter, an empty number, a number
// too large for an int, and an empty first rule. The good rule beside a bad one is not salvaged.
TEST(UpdateRules, OneBadRuleFailsTheWholeText) {
    for (const std::string_view text : {
             "AppVersion-LessThan-120-ForceUpdate#",
             "AppVersion-LessThan-120",
             "AppVersion-LessThan-12a-ForceUpdate",
             "AppVersion-LessThan--ForceUpdate",
             "AppVersion-LessThan-99999999999-ForceUpdate",
             "#AppVersion-LessThan-120-ForceUpdate",
         }) {
        EXPECT_THROW(ForceOptionalUpdateRuleGenerator::GenerateRule(text), UpdateRuleError) << text;
    }
}

}  // namespace
}  // namespace zidu
