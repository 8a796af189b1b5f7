#include "tools/packer/Packer.h"

#include <fstream>

namespace plinth::tools {
namespace fs = std::filesystem;
namespace {

std::string Read(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void PackedBundle::Save(const fs::path& path) const {
    fs::create_directories(fs::absolute(path).parent_path());
    Write(path, bytes);
    Write(path.string() + ".hash", hash);
}

ArchiveFiles ReadFolder(const fs::path& folder) {
    ArchiveFiles files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('.'))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            files[entry->path().lexically_relative(folder).generic_string()] = Read(entry->path());
    }
    return files;
}

PackedBundle Pack(const ArchiveFiles& files) {
    BundleManifest::Read(files);

    PackedBundle bundle;
    bundle.bytes = WriteArchive(files);
    bundle.hash = ContentHash(bundle.bytes);
    return bundle;
}

PackedBundle Pack(ArchiveFiles files, const BundleManifest& manifest) {
    files[std::string(BundleManifest::FileName)] = manifest.ToJson();
    return Pack(files);
}

}  // namespace plinth::tools
