/*
 * Keeps two maps of typed values: saved ones, loaded from a JSON file and written back whole on a
 * change, and launch options, which stay in memory. Lookups try the launch options first. Setting
 * or deleting a key therefore removes it from both, or the launch option would go on hiding the
 * change.
 */
#include "engine/system/Preferences.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/assets/Json.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {
namespace {

template <class T>
T ValueOr(const Preferences::Value* value, T fallback) {
    // A null `value` gives null here too, so an absent key and one of another type both end in the
    // fallback. An int is not converted for a float getter.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : std::move(fallback);
}

}  // namespace

Preferences::Preferences() : Preferences(Engine::Current().Options().stateDirectory / "preferences.json") {}

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    // With exceptions off, bad or missing text parses to a discarded value, which is not an
    // object.
    const Json stored = Json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!stored.is_object())
        return;

    for (const auto& [key, value] : stored.items()) {
        // Integers are tested first because `is_number` is true for them as well. Booleans, nulls,
        // arrays and objects match no branch, so the next save drops them.
        if (value.is_number_integer())
            saved[key] = value.get<int>();
        else if (value.is_number())
            saved[key] = value.get<float>();
        else if (value.is_string())
            saved[key] = value.get<std::string>();
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(Find(key), fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(Find(key), fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return ValueOr(Find(key), std::move(fallback));
}

void Preferences::DeleteKey(const std::string& key) {
    launchOptions.erase(key);
    // Removing just a launch option leaves the file untouched.
    if (saved.erase(key))
        Save();
}

void Preferences::DeleteAll() {
    saved.clear();
    Save();
}

void Preferences::SetLaunchOption(std::string key, Value value) {
    launchOptions[std::move(key)] = std::move(value);
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    for (const Values* values : {&launchOptions, &saved})
        if (const auto found = values->find(key); found != values->end())
            return &found->second;
    return nullptr;
}

void Preferences::Set(std::string key, Value value) {
    launchOptions.erase(key);
    saved[std::move(key)] = std::move(value);
    Save();
}

void Preferences::Save() const {
    Json stored = Json::object();
    for (const auto& entry : saved)
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);

    try {
        // Invalid UTF-8 in a string is replaced; by default `dump` would throw a type error, which
        // the handler below doesn't catch.
        WriteFileAtomically(file, stored.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("The preferences will last for this run only: {}", error.what());
    }
}

}  // namespace plinth::inline engine
