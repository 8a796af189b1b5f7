#pragma once

#include "engine/assets/JsonFwd.h"

#include <memory>
#include <string>

namespace plinth::inline engine {

/// Addresses, keys and switches, from the JSON file that the host names. A key is a path such as "analytics.region".
/// A missing or null value gives the fallback; one of the wrong type throws, naming the key.
class Settings {
public:
    Settings() = default;
    /// Throws `std::invalid_argument` unless the text is a JSON object.
    static Settings Parse(std::string_view json);
    /// The running engine's.
    static const Settings& Current();

    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    double Number(std::string_view key, double fallback) const;
    bool Flag(std::string_view key, bool fallback = false) const;

private:
    template <class T>
    T Read(std::string_view key, T fallback) const;

    std::shared_ptr<const Json> root;
};

}  // namespace plinth::inline engine
