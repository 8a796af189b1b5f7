#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace plinth::inline engine {

/// Typed values by key that outlive the run, and the host's launch options, which don't. Use `Service<Preferences>()`.
///
/// A getter gives its fallback for a key that is absent or holds another type. Every change is saved at once, to a file
/// that only the owner can read; a corrupt file reads as empty.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// Kept in the engine's state folder.
    Preferences();
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string key, int value) { Set(std::move(key), value); }
    void SetFloat(std::string key, float value) { Set(std::move(key), value); }
    void SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }
    void DeleteKey(const std::string& key);
    /// Forgets everything saved; the launch options stay.
    void DeleteAll();

    /// Read like any other key, but held in memory only: launch options carry the user's token and phone number.
    void SetLaunchOption(std::string key, Value value);

private:
    using Values = std::map<std::string, Value, std::less<>>;

    const Value* Find(std::string_view key) const;
    void Set(std::string key, Value value);
    void Save() const;

    std::filesystem::path file;
    Values saved;
    Values launchOptions;
};

}  // namespace plinth::inline engine
