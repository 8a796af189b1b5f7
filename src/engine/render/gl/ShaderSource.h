#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::inline engine {

/// A shader file with its `#include` lines resolved, each file once, and its `#pragma default` and `#pragma needs`
/// lines read.
class ShaderSource {
public:
    /// Gives the text of a file, or throws.
    using Reader = std::function<std::string(const std::string& path)>;

    ShaderSource(const std::string& path, const Reader& read);

    const std::string& Text() const { return text; }
    /// The value of a property that a material does not set.
    Vec4 DefaultOf(const std::string& property) const;
    /// Whether `keyword` can change a program that is also given `keywords`: the text names its first word, and no line
    /// "#pragma needs KEYWORD OTHER" leaves it out for want of OTHER.
    bool Heeds(const std::string& keyword, std::span<const std::string> keywords) const;
    /// Rewrites the positions in a compiler's log as "file:line".
    std::string Explain(const std::string& log) const;

private:
    void Append(const std::string& path, const Reader& read);
    void ReadDefault(std::string_view declaration);

    std::string text;
    std::vector<std::string> files;
    /// The file and line that each line of `text` came from.
    std::vector<std::pair<std::size_t, int>> origins;
    std::map<std::string, Vec4> defaults;
    /// A keyword, and the one without which it has no effect.
    std::map<std::string, std::string, std::less<>> needs;
};

}  // namespace plinth::inline engine
