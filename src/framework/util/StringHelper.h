#pragma once

#include "framework/util/Text.h"

#include <span>
#include <string>
#include <string_view>

namespace plinth::inline framework {

/// Names in the server's snake case.
namespace StringHelper {

/// "open_item" becomes "OpenItem".
std::string SnakeToPascal(std::string_view text);

/// The member that `text` names, in snake or any other case; member 0 when it names none.
/// `names` lists the members of `T` in order of their values, from 0.
template <class T>
T ToEnum(std::string_view text, std::span<const std::string_view> names) {
    const std::string pascal = SnakeToPascal(text);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (EqualsIgnoreCase(names[i], pascal))
            return T(i);
    return T{};
}

}  // namespace StringHelper

}  // namespace plinth::inline framework
