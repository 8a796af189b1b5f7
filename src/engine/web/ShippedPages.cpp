/*
 * Copies shipped web pages into the state folder and decides which file addresses a view may load.
 * Copy checks the name, copies the page with its companions and returns the address of the copy.
 * IsLoadable goes the other way, from an address back to a path, and accepts it if it lies in the
 * shipped or the copied folder. Both rely on IsInside, which compares resolved paths.
 */
#include "engine/web/ShippedPages.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <fmt/format.h>

namespace plinth::inline engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileScheme = "file://";
constexpr std::string_view PageEnding = ".html";
// A page brings its picture and its script; the page itself goes last, so that it never finds them missing.
constexpr std::string_view Companions[] = {".jpg", ".js", ".html"};

/// Where `path` leads once "..", "." and links are followed, if that is inside `folder`.
bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error), root = fs::weakly_canonical(folder, error);
    if (error || !real.is_absolute())
        return false;
    // Compares whole path components: for the root /a/web, the path /a/web/x.html uses up the root
    // and passes, while /a/web2/x.html differs at "web2" and fails. The folder itself does not
    // count as inside.
    const auto [rootEnd, _] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end() && real != root;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        unsigned value = 0;
        // Two characters must follow the percent sign: "a%20b" gives "a b", while a text that ends
        // in "%2" gives none.
        if (i + 2 >= text.size() || std::sscanf(std::string(text.substr(i + 1, 2)).c_str(), "%2x", &value) != 1)
            return std::nullopt;
        decoded += char(value);
        i += 2;
    }
    return decoded;
}

std::string FileUrl(const fs::path& path) {
    std::string url(FileScheme);
    for (const char c : path.string())
        url += c == ' ' ? std::string("%20") : c == '%' ? std::string("%25") : std::string(1, c);
    return url;
}

}  // namespace

fs::path ShippedPages::ShippedFolder() {
    return Engine::Current().Options().dataDirectory / "assets" / "web";
}

fs::path ShippedPages::CopiedFolder() {
    return Engine::Current().Options().stateDirectory / "web";
}

std::optional<std::string> ShippedPages::Copy(std::string_view name) {
    const std::string page(name);
    if (!page.ends_with(PageEnding) || fs::path(page).is_absolute() ||
        !IsInside(ShippedFolder() / page, ShippedFolder()))
        return std::nullopt;

    const std::string stem = page.substr(0, page.size() - PageEnding.size());
    try {
        for (const std::string_view ending : Companions) {
            const std::string file = stem + std::string(ending);
            const std::optional<std::string> bytes = ReadFile(ShippedFolder() / file);
            // Only the page is required; a missing picture or script is skipped.
            if (!bytes && ending == PageEnding)
                return std::nullopt;
            if (bytes)
                WriteFileAtomically(CopiedFolder() / file, *bytes);
        }
        return FileUrl(fs::weakly_canonical(CopiedFolder() / page));
    } catch (const fs::filesystem_error& error) {
        Log::Warning("The page {} cannot be copied: {}", page, error.what());
        return std::nullopt;
    }
}

bool ShippedPages::IsLoadable(std::string_view url) {
    if (!url.starts_with(FileScheme))
        return false;
    // The query and fragment are the page's own business.
    const std::string_view rest = url.substr(FileScheme.size());
    const std::optional<std::string> path = PercentDecode(rest.substr(0, rest.find_first_of("?#")));
    if (!path || !path->starts_with('/') || path->find('\0') != std::string::npos)
        return false;
    return std::ranges::any_of(std::array{ShippedFolder(), CopiedFolder()},
                               [&](const fs::path& folder) { return IsInside(*path, folder); });
}

}  // namespace plinth::inline engine
