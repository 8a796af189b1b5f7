#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace plinth::inline engine {

/// An enumeration gets names from a function beside it, which lists them in the order of the values 0, 1, 2...:
///
///     enum class Align { Left, Right };
///     constexpr auto EnumNames(Align) { return std::array{"Left", "Right"}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNames(value); };

/// Empty for a value without a name.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    const auto names = EnumNames(value);
    return std::size_t(value) < names.size() ? names[std::size_t(value)] : "";
}

/// The name must match exactly.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto names = EnumNames(E{});
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return E(i);
    return {};
}

}  // namespace plinth::inline engine
