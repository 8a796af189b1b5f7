#include "framework/util/Guid.h"

#include <cstdint>
#include <fmt/format.h>
#include <random>

namespace plinth::inline framework {

std::string NewGuid() {
    // Not the engine's random source: identifiers must differ between runs with the same seed.
    thread_local std::random_device entropy;
    const std::uint32_t a = entropy(), b = entropy(), c = entropy(), d = entropy();
    constexpr std::uint32_t RandomVersion = 0x4000, Variant = 0x8000;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", a, b >> 16, (b & 0x0FFF) | RandomVersion,
                       c >> 18 | Variant, c & 0xFFFF, d);
}

}  // namespace plinth::inline framework
