/*
 * Parses text from outside, turning the library's exceptions into `std::invalid_argument`; the one
 * that `limitDepth` throws is no `Json::exception` and passes the handler unchanged.
 */
#include "engine/assets/ParseJson.h"

#include "engine/assets/Json.h"

namespace plinth::inline engine {

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestJson)
            throw std::invalid_argument("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace plinth::inline engine
