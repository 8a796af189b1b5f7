/*
 * Loads a bundle's manifest from an archive's files and writes one back as JSON. `Read` parses the
 * file, checks the format number and then looks up each listed path, so a manifest that it returns
 * names only files that `files` contains.
 */
#include "engine/assets/BundleManifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plinth::inline engine {
namespace {

// A missing key gives an empty list. A value that is not a list of strings makes the JSON library
// throw, which `Read` turns into an `ArchiveError`.
std::vector<std::string> ListedFiles(const nlohmann::json& manifest, const char* key, const ArchiveFiles& files) {
    auto paths = manifest.value(key, std::vector<std::string>{});
    for (const std::string& path : paths)
        if (!files.contains(path))
            throw ArchiveError(fmt::format("{} names '{}', which is missing", BundleManifest::FileName, path));
    return paths;
}

}  // namespace

BundleManifest BundleManifest::Read(const ArchiveFiles& files) {
    const auto file = files.find(FileName);
    if (file == files.end())
        throw ArchiveError(fmt::format("there is no {}", FileName));

    try {
        const auto json = nlohmann::json::parse(file->second);
        if (json.at("format") != Format)
            throw ArchiveError(fmt::format("{} is not of format {}", FileName, Format));
        return {ListedFiles(json, "objects", files), ListedFiles(json, "scenes", files)};
    } catch (const nlohmann::json::exception& error) {
        throw ArchiveError(fmt::format("{}: {}", FileName, error.what()));
    }
}

std::string BundleManifest::ToJson() const {
    return nlohmann::json{{"format", Format}, {"objects", objects}, {"scenes", scenes}}.dump();
}

}  // namespace plinth::inline engine
