#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plinth::inline engine {

// Bytes, here and throughout the engine, are held in `std::string`.

/// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Replaces the file all at once or not at all, making its folders. Only the owner can read it. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
/// The "share" folder of the installation or build tree that this code was loaded from.
std::filesystem::path ShareDirectory();

/// A new, empty folder that only the owner can enter, removed with all in it when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace plinth::inline engine
