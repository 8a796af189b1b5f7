/*
 * Reads JSON whose scalar members may be of varying type as text, and writes JSON despite broken
 * UTF-8. `TextMember` finds a member and leaves its conversion to `ScalarText`.
 */
#include "framework/util/LooseJson.h"

#include "engine/assets/ParseJson.h"

#include <stdexcept>

namespace plinth::inline framework {

Json ParseJsonObject(std::string_view text) {
    try {
        // Valid JSON of another kind, such as an array, falls through to the same exception as a
        // syntax error.
        if (Json value = ParseJson(text); value.is_object())
            return value;
    } catch (const std::invalid_argument&) {
        // Its message could quote a secret.
    }
    throw std::invalid_argument("the text is not a JSON object");
}

std::optional<std::string> ScalarText(const Json& value) {
    if (value.is_structured())
        throw std::invalid_argument("an object or array stands where a text belongs");
    if (value.is_null())
        return std::nullopt;
    // Capitalised, unlike the "true" and "false" of `dump`.
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    // `dump` would put a string in quotes; for a number it gives the plain digits.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<std::string> TextMember(const Json& object, const char* key) {
    const auto member = object.find(key);
    // An absent member and a null one look the same to the caller.
    return member == object.end() ? std::nullopt : ScalarText(*member);
}

std::string JsonText(const Json& value, int indent) {
    // The `false` leaves non-ASCII characters unescaped.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace plinth::inline framework
