#pragma once

#include "engine/assets/Archive.h"
#include "engine/assets/Image.h"

#include <memory>
#include <optional>
#include <variant>

namespace plinth::inline engine {

class AssetSource;
struct GltfModel;

/// The pictures (as `RGBA8`) and models of an archive, decoded side by side before anything asks for them.
class DecodedFiles {
public:
    using Model = std::shared_ptr<GltfModel>;

    explicit DecodedFiles(const ArchiveFiles& files);

    /// Hands over an `Image` or a `Model`, once. Given none, the caller decodes the file itself.
    template <class T>
    static std::optional<T> Take(AssetSource& source, const std::string& path) {
        Content content = TakeContent(source, path);
        T* wanted = std::get_if<T>(&content);
        return wanted ? std::optional(std::move(*wanted)) : std::nullopt;
    }

private:
    using Content = std::variant<std::monostate, Image, Model>;

    static Content Decode(std::string_view path, std::string_view file);
    static Content TakeContent(AssetSource& source, const std::string& path);

    std::map<std::string, Content> contents;
};

}  // namespace plinth::inline engine
