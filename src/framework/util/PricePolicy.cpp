/*
 * Writes a price, given in units of 10,000 won, in Korean style.
 */
#include "framework/util/PricePolicy.h"

#include "framework/util/Format.h"

namespace plinth::inline framework {

std::string PricePolicy::Policy1(std::int64_t value) {
    constexpr std::int64_t ManPerEok = 10'000;
    if (value <= 0)
        return value == 0 ? "0" : fmt::format("{}0000", value);  // In won.

    // 15,500 splits into 1 and 5,500 and reads "1억 5,500"; 20,000 leaves no remainder and reads
    // "2억".
    const std::int64_t eok = value / ManPerEok, man = value % ManPerEok;
    if (eok == 0)
        return FormatNumber(man, "N0");
    return man == 0 ? fmt::format("{}억", eok) : fmt::format("{}억 {}", eok, FormatNumber(man, "N0"));
}

}  // namespace plinth::inline framework
