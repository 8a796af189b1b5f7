/*
 * Draws a symbol of the icon font as a single glyph around a centre point, for icon graphics and
 * for sprites without a texture.
 */
#include "engine/canvas/graphics/Icon.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {

void AddIcon(CanvasMesh& mesh, const std::string& name, Vec2 center, float size, Color color) {
    if (name.empty())
        return;

    // The glyph is placed by its lower left: centre (50, 50) and size 20 give (40, 40). An unknown
    // name adds nothing and is logged.
    if (const std::optional<GlyphId> glyph = Service<Fonts>().FindIcon(name))
        mesh.AddGlyph(Service<GlyphAtlas>().Find(Typeface::Icons, *glyph), center - size / 2, size, {color});
    else
        Log::ErrorOnce(fmt::format("There is no icon \"{}\"", name));
}

void Icon::Build(CanvasMesh& mesh, const Rect& rect) {
    // Without a size, a rectangle of 80 by 50 gets an icon of 50.
    AddIcon(mesh, icon, rect.Center(), size.value_or(std::min(rect.Width(), rect.Height())), GetColor());
}

void Icon::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("icon", icon);
    fields("size", size);
}

}  // namespace plinth::inline engine
