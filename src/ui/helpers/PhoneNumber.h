#pragma once

#include <string>
#include <string_view>

/// The mobile numbers that the inquiry forms of both modes take.
namespace plinth::inline ui {

/// Ten or eleven digits: "01", one of 0, 1, 6, 7, 8 and 9, then seven or eight more. No hyphens.
bool IsPhoneNumber(std::string_view text);
/// Groups the digits of a number with "-" as it is typed: "010-12", "010-123-4", "010-1234-5678". More than eleven
/// characters are left as they are.
std::string FormatPhoneNumber(std::string_view digits);

}  // namespace plinth::inline ui
