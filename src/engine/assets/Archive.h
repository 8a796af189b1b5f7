#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plinth::inline engine {

/// The bytes of each file, by its path with forward slashes.
using ArchiveFiles = std::map<std::string, std::string, std::less<>>;

/// Why an archive cannot be read or written.
class ArchiveError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

constexpr std::size_t MaxArchiveBytes = std::size_t{512} << 20;  // Unpacked.
constexpr std::size_t MaxArchiveFiles = 20'000;

/// Unpacks a zip and checks every checksum. Refuses one that is over the limits or whose paths lead out of it.
ArchiveFiles ReadArchive(std::string_view zip);
/// The same files always give the same bytes.
std::string WriteArchive(const ArchiveFiles& files);

/// A 128-bit digest as 32 lower-case hexadecimal digits.
std::string ContentHash(std::string_view bytes);

}  // namespace plinth::inline engine
