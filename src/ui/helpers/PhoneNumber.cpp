/*
 * Checks finished mobile numbers and puts hyphens into ones still being typed. The two are
 * independent: formatting doesn't validate, and a formatted number fails the check because of its
 * hyphens.
 */
#include "ui/helpers/PhoneNumber.h"

#include <fmt/format.h>

namespace plinth::inline ui {
namespace {

constexpr std::size_t PrefixDigits = 3, LongestNumber = 11;

}  // namespace

bool IsPhoneNumber(std::string_view text) {
    constexpr std::string_view Carriers = "016789";
    // The length test comes first, which keeps `text[2]` in range.
    return (text.size() == 10 || text.size() == LongestNumber) && text.starts_with("01") &&
           Carriers.find(text[2]) != text.npos && text.find_first_not_of("0123456789") == text.npos;
}

std::string FormatPhoneNumber(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n <= PrefixDigits || n > LongestNumber)
        return std::string(digits);
    if (n <= 2 * PrefixDigits)
        return fmt::format("{}-{}", digits.substr(0, PrefixDigits), digits.substr(PrefixDigits));
    // The middle group grows with the last digit: ten digits read "010-123-4567", eleven
    // "010-1234-5678".
    const std::size_t middle = n == LongestNumber ? 4 : 3;
    return fmt::format("{}-{}-{}", digits.substr(0, PrefixDigits), digits.substr(PrefixDigits, middle),
                       digits.substr(PrefixDigits + middle));
}

}  // namespace plinth::inline ui
