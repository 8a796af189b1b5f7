/*
 * Reads files by path and caches the assets made from them. A subclass supplies the bytes through
 * `TryRead`; `Load` and `Template` ask for finished assets, and both count how deep the making of
 * one has led to another. `LoadCached` also notices an asset that needs itself.
 */
#include "engine/assets/AssetSource.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/assets/Json.h"
#include "engine/assets/ParseJson.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/system/Files.h"

#include <fmt/format.h>

namespace plinth::inline engine {

namespace {

/// Counts the assets that are being made, each for the one before it, so that a long chain cannot overflow the stack.
class ChainLink {
public:
    explicit ChainLink(const std::string& path) {
        // Throws before counting: no destructor runs for a constructor that throws, so the count
        // stays right. The 33rd nested link on a thread fails.
        if (length == Longest)
            throw AssetError(fmt::format("{}: too many files lead to it", path));
        ++length;
    }
    ChainLink(const ChainLink&) = delete;
    ~ChainLink() { --length; }

private:
    static constexpr int Longest = 32;
    static inline thread_local int length = 0;
};

/// The files written by hand, and then those that the build generates, such as sounds.
class BuiltInSource : public AssetSource {
public:
    BuiltInSource()
        : written(Engine::Current().Options().dataDirectory / "assets"),
          generated(Engine::Current().Options().dataDirectory / "generated") {}

    std::optional<std::string> TryRead(const std::string& path) const override {
        std::optional<std::string> bytes = written.TryRead(path);
        return bytes ? bytes : generated.TryRead(path);
    }

private:
    DirectorySource written, generated;
};

}  // namespace

// Both are defined here, where `TemplateLoader` is complete, as destroying the `unique_ptr` to it
// requires.
AssetSource::AssetSource() = default;

AssetSource::~AssetSource() = default;

std::string AssetSource::Read(const std::string& path) const {
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes)
        throw AssetError(fmt::format("{}: there is no such file", path));
    return std::move(*bytes);
}

Json AssetSource::ReadJson(const std::string& path) const {
    try {
        return ParseJson(Read(path));
    } catch (const std::invalid_argument& error) {
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
}

SceneObject& AssetSource::Template(const std::string& path) {
    const ChainLink link(path);
    if (!templates)
        templates = std::make_unique<TemplateLoader>(*this);
    return templates->Load(path);
}

// An empty entry marks an asset that is being made.
std::shared_ptr<void> AssetSource::LoadCached(std::type_index type, const std::string& path, Maker make) {
    const ChainLink link(path);
    // The entry goes in before `make` runs, so a nested request for the same type and path finds
    // it empty. Nested insertions leave `entry` valid, as a `std::map` does not move its nodes.
    const auto [entry, isNew] = assets.try_emplace({type, path});
    if (!isNew && !entry->second)
        throw AssetError(fmt::format("{}: refers to itself", path));
    try {
        return isNew ? entry->second = make(*this, path) : entry->second;
    } catch (...) {
        // Otherwise the failed asset would stay marked as being made, and a later request would
        // report a loop instead of trying again.
        assets.erase(entry);
        throw;
    }
}

std::optional<std::string> DirectorySource::TryRead(const std::string& path) const {
    // Inner dots are resolved first: "a/../b" is read as "b", while "a/../../b" becomes "../b" and
    // is refused. An absolute path would replace `root` in the join below.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};
    return ReadFile(root / relative);
}

AssetSource& BuiltInAssets() {
    return Service<BuiltInSource>();
}

}  // namespace plinth::inline engine
