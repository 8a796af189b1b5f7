/*
 * Table tests for two text functions, one that accepts or refuses a mobile number and one that
 * puts hyphens into its digits.
 */
#include "ui/helpers/PhoneNumber.h"

#include <gtest/gtest.h>

namespace plinth {
namespace {

TEST(PhoneNumber, ANumberIsTenOrElevenDigitsOfAMobileLineAndNothingElse) {
    // The prefix matters as well as the length: 016 passes and 015 does not. Hyphens are refused,
    // so formatted text has to be stripped before the check.
    const std::pair<std::string_view, bool> cases[] = {
        {"01012345678", true},  {"0101234567", true},
        {"01612345678", true},  {"0201234567", false},
        {"010123456", false},   {"90101234567", false},
        {"0101234567x", false}, {"010-1234-5678", false},
        {"01512345678", false}, {"", false},
    };
    for (auto [text, valid] : cases)
        EXPECT_EQ(IsPhoneNumber(text), valid) << text;
}

TEST(PhoneNumber, DigitsAreGroupedAsTheyAreTyped) {
    // The middle group holds three digits up to a length of ten and four at eleven; twelve digits
    // fit no pattern and come back unchanged.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"010", "010"},
        {"01012", "010-12"},
        {"0101234", "010-123-4"},
        {"0101234567", "010-123-4567"},
        {"01012345678", "010-1234-5678"},
        {"010123456789", "010123456789"},
    };
    for (auto [digits, shown] : cases)
        EXPECT_EQ(FormatPhoneNumber(digits), shown) << digits;
}

}  // namespace
}  // namespace plinth
