/*
 * Checks the text helpers mostly with tables of inputs and expected results: line splitting,
 * number parsing and formatting, Base64, identifiers, path segments, enum names, prices and
 * encodings. Text that does not qualify is part of the contract, and the answer differs by helper:
 * an empty optional, an exception, a default value or the text left as it stands.
 */
#include "framework/util/Text.h"

#include "engine/system/Base64.h"
#include "framework/util/ByteOrderMark.h"
#include "framework/util/Format.h"
#include "framework/util/Guid.h"
#include "framework/util/PathSegment.h"
#include "framework/util/PricePolicy.h"
#include "framework/util/StringHelper.h"

#include <gmock/gmock.h>

namespace plinth {

using testing::ElementsAre;

TEST(Text, LinesEndAtAnyKindOfBreak) {
    // A carriage return with its line feed counts as one break, and a break at the very end opens
    // no further line.
    EXPECT_THAT(SplitLines("a\r\nb\n\nc\rd\n"), ElementsAre("a", "b", "", "c", "d"));
    EXPECT_THAT(SplitLines(""), ElementsAre());
}

TEST(Text, NumbersMustFillTheTextAndFitTheType) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"})
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
}

TEST(Format, NumbersFollowTheirStyleAndRoundHalvesAwayFromZero) {
    // The double nearest 2.675 lies slightly below it, yet 2.68 is expected, so rounding has to
    // follow the decimal digits. A result of zero loses its minus sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567, "N0", "1,234,567"}, {-999.5, "N0", "-1,000"}, {2.5, "0", "3"},       {2.675, "F2", "2.68"},
        {84.97, "0.#", "85"},         {84.94, "0.#", "84.9"},   {7, "00", "07"},       {-0.2, "f0", "0"},
        {150.5, "", "150.5"},         {0.04, "0.#", "0"},       {0.5, "0.00", "0.50"},
    };
    for (auto [value, style, text] : cases)
        EXPECT_EQ(FormatNumber(value, style), text) << value << " as " << style;
    // The float 84.95f is a little less than 84.95, so formatting it as a widened double would
    // give 84.9.
    EXPECT_EQ(FormatNumber(84.95f, "0.#"), "85");
}

TEST(Format, PatternsFromOutsideNeverFail) {
    // The inserted "{1}" stays as it is, because inserted text is not searched for placeholders
    // again.
    EXPECT_EQ(FormatText("{1:N0}원 {0} {2:0.#}", {"{1}", 12000, 59.96f}), "12,000원 {1} 60");
    EXPECT_EQ(FormatText("{3} {x} { {0", {1}), "{3} {x} { {0");
}

TEST(Base64, RoundTripsAndRefusesLooseText) {
    EXPECT_EQ(EncodeBase64("Danji"), "RGFuamk=");
    // The lengths 0 to 3 go through each kind of padding.
    for (const std::string bytes : {"", "\xff", "ab", "abc", "단지 1"})
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    EXPECT_EQ(DecodeBase64("RGFu\r\namk="), "Danji");
    for (const char* text : {"dev", "RGFuamk", "R===", "RG=u", "RGE=RGE=", "RG-u", "===="})
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

TEST(Guid, IsNewEachTime) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(PathSegment, CannotLeaveItsPlace) {
    // With the slash encoded, the leading dots are only part of a longer name. A bare ".." has
    // nothing to encode and is refused instead.
    EXPECT_EQ(EncodePathSegment("../a?b#c"), "..%2Fa%3Fb%23c");
    EXPECT_THROW(EncodePathSegment(".."), std::invalid_argument);
}

TEST(StringHelper, FindsMembersOfSeveralWords) {
    enum class Status { Open, Close, AdminCancel };
    constexpr std::string_view Names[] = {"Open", "Close", "AdminCancel"};
    EXPECT_EQ(StringHelper::SnakeToPascal("__a__bC"), "ABC");
    EXPECT_EQ(StringHelper::ToEnum<Status>("admin_cancel", Names), Status::AdminCancel);
    EXPECT_EQ(StringHelper::ToEnum<Status>("CLOSE", Names), Status::Close);
    // An unknown name gives the first value and no error.
    EXPECT_EQ(StringHelper::ToEnum<Status>("other", Names), Status::Open);
}

TEST(PricePolicy, WritesEokAndMan) {
    // The value counts units of 10,000, and 10,000 of these make one 억: 12345 is 1 * 10000 + 2345.
    // A remainder of zero is left out, and a negative value is written out in full without
    // grouping.
    const std::pair<int, const char*> cases[] = {
        {12345, "1억 2,345"}, {100000, "10억"}, {5000, "5,000"}, {1, "1"}, {0, "0"}, {-3, "-30000"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(PricePolicy::Policy1(value), text);
}

TEST(Text, AByteOrderMarkNamesTheEncoding) {
    using namespace std::string_literals;
    // The last mark begins with the same two bytes as the UTF-16 one, so the longer mark has to be
    // tried first. That text needs the s suffix, since a plain literal would end at its first zero
    // byte.
    const std::pair<std::string, const char*> cases[] = {
        {"동", "동"},
        {"\xEF\xBB\xBF동", "동"},
        {"\xFF\xFE\xD9\xB3\x3C\xD8\xE0\xDF", "동\U0001F3E0"},
        {"\xFE\xFF\xD8\x3C\xB3\xD9\x01", "\uFFFD동"},
        {"\xFF\xFE\0\0\xD9\xB3\0\0"s, "동"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DecodeByMark(bytes), text);
}

}  // namespace plinth
