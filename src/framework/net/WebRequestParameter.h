#pragma once

#include <string>
#include <string_view>

namespace plinth::inline framework {

/// The query of a request, under construction.
class WebRequestParameter {
public:
    /// Escapes nothing: `PercentEncode` values from outside. Throws `std::invalid_argument` for an empty key.
    WebRequestParameter& Add(std::string_view key, std::string_view value);

    bool HasValue() const { return !query.empty(); }
    const std::string& ToString() const { return query; }

private:
    std::string query;
};

}  // namespace plinth::inline framework
