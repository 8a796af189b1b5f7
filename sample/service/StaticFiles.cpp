/*
 * Answers with files from below ShareDirectory(). The public functions choose the folder and the
 * status for a missing file, and Serve does the lookup and the reading.
 */
#include "sample/service/StaticFiles.h"

#include "engine/system/Files.h"

namespace plinth::sample {
namespace {

namespace fs = std::filesystem;

std::string ContentType(const fs::path& file) {
    static const std::map<std::string, std::string> types{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".js", "text/javascript"},
        {".json", "application/json"},
        {".svg", "image/svg+xml"},
        {".csv", "text/csv; charset=utf-8"},
        {".hash", "text/plain"},
        {".mp4", "video/mp4"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
    };
    // The comparison is exact, so ".PNG" falls back to the general binary type.
    const auto found = types.find(file.extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

Reply Serve(const fs::path& folder, const fs::path& path, int statusWhenMissing) {
    // relative_path() drops the leading slash; joining an absolute path would discard the folders
    // before it.
    const fs::path file = ShareDirectory() / folder / path.relative_path();
    std::error_code ignored;
    // A path with a ".." component is treated as missing. The error code makes a failed check
    // count as no file instead of throwing.
    if (std::ranges::count(path, "..") == 0 && fs::is_regular_file(file, ignored))
        if (std::optional<std::string> bytes = ReadFile(file))
            return {200, std::move(*bytes), ContentType(file)};
    return {statusWhenMissing, "Not here", "text/plain"};
}

}  // namespace

Reply ServeGenerated(std::string_view path) {
    return Serve("plinth-sample", path, 403);
}

Reply ServePage(std::string_view path) {
    fs::path page = path;
    // A last part made of digits alone is dropped: "/terms/12" leads to "/terms/index.html".
    if (page.filename().string().find_first_not_of("0123456789") == std::string::npos)
        page.remove_filename();
    return Serve("plinth-sample/pages", page.has_extension() ? page : page / "index.html", 404);
}

Reply ServeStringTable() {
    return Serve("plinth/assets", "StringTable.csv", 404);
}

}  // namespace plinth::sample
