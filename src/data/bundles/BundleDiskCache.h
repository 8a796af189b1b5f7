#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace plinth::inline data {

/// A bundle's name, and the 32 hexadecimal digits that its version file holds.
struct BundleVersion {
    std::string name;
    std::string hash;
};

/// Downloaded bundles, kept between runs. Threads and processes may share a folder. It never fails its caller: what
/// cannot be kept is downloaded again.
class BundleDiskCache {
public:
    static constexpr std::uintmax_t DefaultCapacity = std::uintmax_t{512} << 20;

    explicit BundleDiskCache(std::filesystem::path folder, std::uintmax_t capacity = DefaultCapacity)
        : folder(std::move(folder)), capacity(capacity) {}

    /// The bytes as they are on disk, which may be damaged.
    std::optional<std::string> Load(const BundleVersion& bundle) const;
    /// Then removes the least recently used entries that exceed the capacity.
    void Store(const BundleVersion& bundle, std::string_view bytes) const;

private:
    std::filesystem::path PathOf(const BundleVersion& bundle) const;
    void Trim() const;

    std::filesystem::path folder;
    std::uintmax_t capacity;
};

}  // namespace plinth::inline data
