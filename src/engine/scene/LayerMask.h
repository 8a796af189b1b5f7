#pragma once

#include <cstdint>
#include <type_traits>

namespace plinth::inline engine {

/// One of the 32 layers, given as a number or as a member of any enumeration of layers.
struct LayerIndex {
    static constexpr int Count = 32;
    int value = 0;

    constexpr LayerIndex(int index = 0) : value(index) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    constexpr LayerIndex(Enum layer) : value(static_cast<int>(layer)) {}

    bool operator==(const LayerIndex&) const = default;
};

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << LayerIndex(layers).value))};
    }

    constexpr bool Contains(LayerIndex layer) const { return bits >> layer.value & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace plinth::inline engine
