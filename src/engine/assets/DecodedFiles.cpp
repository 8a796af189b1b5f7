#include "engine/assets/DecodedFiles.h"

#include "engine/assets/AssetBundle.h"
#include "engine/async/Workers.h"
#include "engine/geometry/Gltf.h"

#include <algorithm>
#include <atomic>

namespace plinth::inline engine {
namespace {

// Nothing says that the files will all be used.
constexpr std::size_t MostPixelBytes = 128 << 20;

// More threads than this would mostly wait for the largest picture.
constexpr std::size_t Lanes = 6;

}  // namespace

DecodedFiles::DecodedFiles(const ArchiveFiles& files) {
    std::vector<const ArchiveFiles::value_type*> queue;
    for (const auto& file : files) {
        queue.push_back(&file);
        contents.try_emplace(file.first);
    }
    // Largest first, so that the lanes end together.
    std::ranges::sort(queue, std::greater(), [](const auto* file) { return file->second.size(); });

    std::atomic<std::size_t> next = 0, pixelBytes = 0;
    ParallelFor(Lanes, [&](std::size_t) {
        for (std::size_t i = next++; i < queue.size() && pixelBytes < MostPixelBytes; i = next++) {
            const auto& [path, file] = *queue[i];
            const Content& content = contents.at(path) = Decode(path, file);
            if (const Image* image = std::get_if<Image>(&content))
                pixelBytes += image->Bytes().size();
        }
    });
}

DecodedFiles::Content DecodedFiles::Decode(std::string_view path, std::string_view file) {
    try {
        if (path.ends_with(".png") || path.ends_with(".jpg"))
            return Image::Decode(file);
        return path.ends_with(".glb") ? Content(std::make_shared<GltfModel>(ReadGltfModel(file))) : Content();
    } catch (const std::exception&) {
        // Whoever uses the file meets the fault again, and reports it.
        return {};
    }
}

DecodedFiles::Content DecodedFiles::TakeContent(AssetSource& source, const std::string& path) {
    auto* bundle = dynamic_cast<AssetBundle*>(&source);
    if (!bundle || !bundle->decoded)
        return {};

    const auto entry = bundle->decoded->contents.extract(path);
    return entry ? std::move(entry.mapped()) : Content();
}

}  // namespace plinth::inline engine
