#include "engine/canvas/text/Fonts.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/system/Utf8.h"

namespace plinth::inline engine {
namespace {

Font Open(std::string_view file) {
    return Font(Engine::Current().Options().dataDirectory / "fonts" / file);
}

}  // namespace

Fonts::Fonts()
    : fonts{Open("NanumBarunGothic.ttf"), Open("NanumBarunGothicBold.ttf"), Open("MaterialIcons-Regular.ttf")} {}

// The font draws an icon as the ligature of its name.
std::optional<GlyphId> Fonts::FindIcon(std::string_view name) const {
    const std::vector<FontGlyph> glyphs = (*this)[Typeface::Icons].Shape(DecodeUtf8(name));
    return name.size() > 1 && glyphs.size() == 1 ? std::optional(glyphs.front().id) : std::nullopt;
}

}  // namespace plinth::inline engine
