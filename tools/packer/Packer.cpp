/*
 * Turns a folder or a set of generated files into a bundle and publishes it. Both ways of packing
 * meet in one function, which bakes navigation before it writes the archive and hashes the result.
 */
#include "tools/packer/Packer.h"

#include "engine/system/Files.h"
#include "tools/packer/NavigationBake.h"

namespace plinth::tools {
namespace fs = std::filesystem;
namespace {

std::string Read(const fs::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

void Publish(const fs::path& path, std::string_view bytes) {
    WriteFileAtomically(path, bytes);
    // Adds read access for everyone and leaves the other permission bits as they are.
    fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
}

}  // namespace

void PackedBundle::Save(const fs::path& path) const {
    Publish(path, bytes);
    // The hash goes last, so a failed write of the bundle leaves the previous hash file untouched.
    Publish(path.string() + ".hash", hash);
}

ArchiveFiles ReadFolder(const fs::path& folder) {
    ArchiveFiles files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // For a hidden folder this also skips everything below it.
        if (entry->path().filename().string().starts_with('.'))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            files[entry->path().lexically_relative(folder).generic_string()] = Read(entry->path());
    }
    return files;
}

PackedBundle Pack(const ArchiveFiles& files) {
    const BundleManifest manifest = BundleManifest::Read(files);
    ArchiveFiles complete = files;
    BakeNavigation(complete, manifest);

    PackedBundle bundle;
    bundle.bytes = WriteArchive(complete);
    // Hashing the finished archive makes the version cover the baked meshes too.
    bundle.hash = ContentHash(bundle.bytes);
    return bundle;
}

PackedBundle Pack(ArchiveFiles files, const BundleManifest& manifest) {
    // Replaces any manifest already among the files; the other overload then reads it back from
    // there.
    files[std::string(BundleManifest::FileName)] = manifest.ToJson();
    return Pack(files);
}

}  // namespace plinth::tools
