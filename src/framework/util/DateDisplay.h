#pragma once

#include <string>
#include <string_view>

namespace plinth::inline framework {

/// Times as Koreans say them.
namespace DateDisplay {

/// How long ago a UTC time such as "2024-03-01T09:30:00.000Z" was: "방금", "3일 전"; empty for a time to come.
/// Throws `std::invalid_argument` for a text in another form.
std::string Policy1(std::string_view utcTime);

}  // namespace DateDisplay

}  // namespace plinth::inline framework
