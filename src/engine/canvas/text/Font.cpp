/*
 * Opens a font file twice, with FreeType for the outlines and with HarfBuzz for shaping. Shape
 * turns characters into glyph ids and positions in ems, and Outline turns such an id into straight
 * segments in pixels by way of Flattener. Both write to handles that the font keeps, although they
 * are const, so calls on one Font must not overlap.
 */
#include "engine/canvas/text/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace plinth::inline engine {
namespace {

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

/// Turns the curves of an outline into segments that stay within a twentieth of a pixel of them.
struct Flattener {
    static constexpr float Tolerance = 0.05f;

    float scale;
    // Where the last segment ended and the next one starts.
    Vec2 pen;
    std::vector<OutlineSegment> segments;

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    void LineTo(Vec2 to) {
        // Pieces of no length are dropped, such as a closing line that is already at the start.
        if (to != pen)
            segments.push_back({std::exchange(pen, to), to});
    }

    void CubicTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = pen;
        // A cubic cut into n equal steps strays from its chords by at most this value over n
        // squared. A value of 3 pixels gives the root of 60, rounded up to 8 steps; a straight,
        // evenly spaced curve gives 0 and becomes a single line.
        const float bend = 0.75f * std::max(Length(a - 2.f * b + c), Length(b - 2.f * c + d));
        const int steps = CeilToInt(std::sqrt(bend / Tolerance));
        for (int i = 1; i < steps; ++i) {
            const float t = float(i) / float(steps), s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // The end point is used as given, so rounding in the formula cannot leave a gap in the
        // loop.
        LineTo(d);
    }

    // A quadratic curve is exactly the cubic whose inner points lie two thirds of the way from
    // each end to the control point.
    void ConicTo(Vec2 control, Vec2 to) { CubicTo(Lerp(pen, control, 2.f / 3), Lerp(to, control, 2.f / 3), to); }
};

// FreeType goes on only while a callback returns 0. It closes each contour itself, so moving the
// pen needs no segment.
constexpr FT_Outline_Funcs FlattenerCallbacks = {
    .move_to =
        [](const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.pen = self.Point(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.LineTo(self.Point(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.ConicTo(self.Point(control), self.Point(to));
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.CubicTo(self.Point(first), self.Point(second), self.Point(to));
            return 0;
        },
};

}  // namespace

// Members are destroyed in reverse order, so the face goes before the library, which would
// otherwise have freed it already.
struct Font::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer;
};

Font::Font(const std::filesystem::path& file) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Stored before the check, so that a library whose face failed to open is still released when
    // the constructor throws.
    handles->library.reset(library);
    handles->face.reset(face);
    if (!opened)
        throw std::runtime_error(fmt::format("Cannot open the font {}", file.string()));

    // HarfBuzz counts references: the shaper keeps the face and the face keeps the blob, so these
    // two handles may end here.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    handles->shaper.reset(hb_font_create(tables.get()));
    handles->buffer.reset(hb_buffer_create());
}

Font::~Font() = default;

std::vector<FontGlyph> Font::Shape(std::u32string_view characters) const {
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()), int(characters.size()), 0,
                        -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Guessing fills in only what is unset, so the direction stays left to right for any script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper.get(), buffer, nullptr, 0);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = handles->face->units_per_EM;
    std::vector<FontGlyph> glyphs(hb_buffer_get_length(buffer));
    // After shaping, codepoint holds a glyph id, and cluster the index of a character. The
    // shaper's default scale is font units, hence the division by the em.
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) / em,
                     Vec2(places[i].x_offset, places[i].y_offset) / em};
    return glyphs;
}

std::vector<OutlineSegment> Font::Outline(GlyphId glyph, float pixelsPerEm) const {
    FT_Face face = handles->face.get();
    Flattener flattener{.scale = pixelsPerEm / float(face->units_per_EM)};
    // Unscaled loading gives font units, which Flattener scales. A glyph that fails to load yields
    // no segments.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&face->glyph->outline, &FlattenerCallbacks, &flattener);
    return std::move(flattener.segments);
}

}  // namespace plinth::inline engine
