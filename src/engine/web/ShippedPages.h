#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline engine {

/// Pages that ship with the library, in the assets' "web" folder, and the copies of them in the state folder's "web",
/// which are what a view loads. A view loads no other file.
namespace ShippedPages {

std::filesystem::path ShippedFolder();
std::filesystem::path CopiedFolder();

/// Copies the page "name.html" with its "name.jpg" and "name.js", where there are such, and gives the copy's "file://"
/// address. None when the name would leave the shipped folder or there is no such page.
std::optional<std::string> Copy(std::string_view name);

/// Whether `url` is the "file://" address of a file inside one of the two folders.
bool IsLoadable(std::string_view url);

}  // namespace ShippedPages

}  // namespace plinth::inline engine
