#pragma once

#include <cstdint>
#include <string>

namespace plinth::inline framework {

/// Amounts of money as Koreans write them.
namespace PricePolicy {

/// `value` is in units of 10,000 won: 12345 gives "1억 2,345".
std::string Policy1(std::int64_t value);

}  // namespace PricePolicy

}  // namespace plinth::inline framework
