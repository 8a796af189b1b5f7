#pragma once

#include "engine/canvas/text/Font.h"

#include <array>
#include <optional>

namespace plinth::inline engine {

enum class Typeface : std::uint8_t { Regular, Bold, Icons };

/// The fonts that ship with the library; an engine service.
class Fonts {
public:
    Fonts();

    const Font& operator[](Typeface face) const { return fonts[std::size_t(face)]; }
    /// The glyph of the icon font that is called `name`, such as "arrow_back".
    std::optional<GlyphId> FindIcon(std::string_view name) const;

private:
    std::array<Font, 3> fonts;
};

}  // namespace plinth::inline engine
