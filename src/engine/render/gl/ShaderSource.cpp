/*
 * Flattens a shader and its includes into one text, while taking out the lines that only the
 * engine understands. For every line kept it remembers the file and line number, which later lets
 * `Explain` translate a compiler's positions back. The defaults and needs gathered on the way
 * answer `DefaultOf` and `Heeds`.
 */
#include "engine/render/gl/ShaderSource.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <sstream>

namespace plinth::inline engine {
namespace {

constexpr std::string_view IncludeDirective = "#include \"";
constexpr std::string_view DefaultDirective = "#pragma default ";
constexpr std::string_view NeedsDirective = "#pragma needs ";

/// A keyword may carry a value, as "LAMPS 8" does.
std::string_view FirstWord(std::string_view keyword) {
    return keyword.substr(0, keyword.find(' '));
}

}  // namespace

ShaderSource::ShaderSource(const std::string& path, const Reader& read) {
    Append(path, read);
}

void ShaderSource::Append(const std::string& path, const Reader& read) {
    if (std::ranges::find(files, path) != files.end())
        return;
    const std::size_t file = files.size();
    // Recorded before the file is read, so that files which include each other do not recurse
    // forever.
    files.push_back(path);

    std::istringstream lines(read(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Directives count only from the first column, and are followed even inside an `#if` that
        // is off, since no preprocessor has run yet.
        if (line.starts_with(IncludeDirective)) {
            const std::string rest = line.substr(IncludeDirective.size());
            // The path goes to `read` as written, not relative to the including file.
            Append(rest.substr(0, rest.find('"')), read);
        } else if (line.starts_with(DefaultDirective)) {
            ReadDefault(std::string_view(line).substr(DefaultDirective.size()));
        } else if (line.starts_with(NeedsDirective)) {
            std::istringstream words(line.substr(NeedsDirective.size()));
            std::string keyword, needed;
            words >> keyword >> needed;
            needs[keyword] = needed;
        } else {
            text += line + '\n';
            // Must stay in step with `text`: its line n is described by `origins[n - 1]`.
            origins.emplace_back(file, number);
        }
    }
}

void ShaderSource::ReadDefault(std::string_view declaration) {
    std::istringstream words{std::string(declaration)};
    // Keeps the decimal point a dot whatever the global locale is.
    words.imbue(std::locale::classic());

    std::string name;
    Vec4 value(0);
    // Components left out stay zero: "tint 0.5" gives (0.5, 0, 0, 0).
    words >> name >> value.x >> value.y >> value.z >> value.w;
    defaults[name] = value;
}

Vec4 ShaderSource::DefaultOf(const std::string& property) const {
    if (const auto found = defaults.find(property); found != defaults.end())
        return found->second;
    return property.ends_with("_ST") ? Vec4(1, 1, 0, 0) : Vec4(0);
}

bool ShaderSource::Heeds(const std::string& keyword, std::span<const std::string> keywords) const {
    const std::string_view word = FirstWord(keyword);
    // This finds the word inside longer ones too, so "LAMP" is heeded where only "LAMPS" occurs.
    if (text.find(word) == std::string::npos)
        return false;

    const auto need = needs.find(word);
    return need == needs.end() ||
           std::ranges::any_of(keywords, [&](const std::string& each) { return FirstWord(each) == need->second; });
}

std::string ShaderSource::Explain(const std::string& log) const {
    std::string explained;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // Drivers write a position as "0:LINE", some after a word such as "ERROR: ".
        const std::size_t start = line.find("0:");
        std::size_t number = 0;
        int length = 0;
        // In "ERROR: 0:12: ..." this reads 12 and a length of 4, so just "0:12" is replaced. A
        // number outside the text leaves the line as it was.
        if (start != std::string::npos && std::sscanf(&line[start], "0:%zu%n", &number, &length) == 1 && number >= 1 &&
            number <= origins.size()) {
            const auto [file, fileLine] = origins[number - 1];
            line.replace(start, length, fmt::format("{}:{}", files[file], fileLine));
        }
        explained += line + '\n';
    }
    return explained;
}

}  // namespace plinth::inline engine
