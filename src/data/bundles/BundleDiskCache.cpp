/*
 * Stores bundles as files named by a hash of version and name, with the file's write time serving
 * as its time of last use. Load and Store both refresh that time, and Store then trims the folder
 * by it.
 */
#include "data/bundles/BundleDiskCache.h"

#include "engine/assets/Archive.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <vector>

namespace plinth::inline data {
namespace fs = std::filesystem;
namespace {

struct Entry {
    fs::path path;
    fs::file_time_type lastUsed;
    std::uintmax_t size;
};

void MarkUsed(const fs::path& path) {
    // Load calls this before it knows whether the file exists, so a failure is ignored.
    std::error_code absent;
    fs::last_write_time(path, fs::file_time_type::clock::now(), absent);
}

}  // namespace

std::optional<std::string> BundleDiskCache::Load(const BundleVersion& bundle) const {
    const fs::path path = PathOf(bundle);
    MarkUsed(path);
    return ReadFile(path);
}

void BundleDiskCache::Store(const BundleVersion& bundle, std::string_view bytes) const {
    try {
        const fs::path path = PathOf(bundle);
        WriteFileAtomically(path, bytes);
        MarkUsed(path);
        Trim();
    } catch (const fs::filesystem_error& error) {
        Log::Warning("Bundle {} is not cached: {}", bundle.name, error.what());
    }
}

fs::path BundleDiskCache::PathOf(const BundleVersion& bundle) const {
    // A new version of a bundle gets a file of its own, and the old one ages out through Trim once
    // it is no longer read.
    return folder / ContentHash(bundle.hash + "/" + bundle.name);
}

void BundleDiskCache::Trim() const {
    std::error_code gone;  // Another writer may be trimming too.
    std::vector<Entry> entries;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        if (const std::uintmax_t size = file.file_size(gone); !gone)
            entries.push_back({file.path(), file.last_write_time(gone), size});
    std::ranges::sort(entries, std::greater(), &Entry::lastUsed);

    std::uintmax_t total = 0;
    // With a capacity of 512, sizes 300, 150, 100 and 50 from newest to oldest add up to 300, 450,
    // 550 and 600, so the last two go.
    for (const Entry& entry : entries)
        if ((total += entry.size) > capacity)
            fs::remove(entry.path, gone);
}

}  // namespace plinth::inline data
