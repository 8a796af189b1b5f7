#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/scene/Ref.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

namespace plinth::inline engine {

class SceneObject;
class TemplateLoader;

/// A missing or malformed asset. The message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A tree of files, and the assets made from them, each made once. Paths are relative to its top, with "/".
class AssetSource {
public:
    AssetSource();
    virtual ~AssetSource();

    /// None when there is no such file.
    virtual std::optional<std::string> TryRead(const std::string& path) const = 0;
    /// These throw `AssetError`.
    std::string Read(const std::string& path) const;
    Json ReadJson(const std::string& path) const;

    /// The shared asset at `path`, made on first use by `static std::shared_ptr<T> T::Load(AssetSource&, path)`.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        const auto make = [](AssetSource& source, const std::string& file) -> std::shared_ptr<void> {
            return T::Load(source, file);
        };
        return std::static_pointer_cast<T>(LoadCached(typeid(T), path, make));
    }

    /// The top object of a template, which lives outside any scene and as long as this source. See docs/templates.md.
    SceneObject& Template(const std::string& path);

private:
    using Maker = std::shared_ptr<void> (*)(AssetSource&, const std::string&);
    std::shared_ptr<void> LoadCached(std::type_index type, const std::string& path, Maker make);

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::unique_ptr<TemplateLoader> templates;
};

/// The files below a folder. A path that would leave it names no file.
class DirectorySource : public AssetSource {
public:
    explicit DirectorySource(std::filesystem::path root) : root(std::move(root)) {}

    std::optional<std::string> TryRead(const std::string& path) const override;

private:
    std::filesystem::path root;
};

/// The assets that ship with the library: "assets" of the data folder, then what the build generated in "generated".
AssetSource& BuiltInAssets();

}  // namespace plinth::inline engine
