#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/ShapedText.h"

namespace plinth::inline engine {

/// Text in a rectangle, crisp at any scale. See `ParseRichText` for its markup, and `LiteralText` for outside text.
class Text final : public Graphic, public ILayoutContent {
public:
    Text() : Graphic(false, colors::Black) {}

    /// With its markup.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    /// Shows `value` exactly as it is.
    void SetLiteral(std::string_view value) { SetText(rich ? LiteralText(value) : std::string(value)); }
    /// Without its markup.
    std::string PlainText() const { return rich ? StripRichText(text) : text; }

    void SetFontSize(float value) { Restyle(size, value); }
    void SetBold(bool value) { Restyle(bold, value); }
    void SetWrap(bool value) { Restyle(wrap, value); }
    void SetAlignment(Alignment value) { Change(alignment, value); }

    /// Without wrapping; and when wrapped to the present width. Both include the padding.
    float PreferredWidth() { return Measure(AxisX).preferred; }
    float PreferredHeight() { return Measure(AxisY).preferred; }
    LayoutSize Measure(CanvasAxis axis) override;

    /// Around the lines as they are shown, in the object's own coordinates.
    Rect ShownRect();
    /// For a text of one line: the x of a caret before a character, and the character before which an x lies.
    float CaretX(std::size_t characterIndex);
    std::size_t CharacterAt(float x);

    void Describe(Fields& fields) override;

private:
    /// The text as it is shown in a rectangle of a certain size.
    struct Fitted {
        Vec2 room;
        float scale = 1;
        TextBlock block;
        std::optional<ShapedText> truncated;
    };

    void OnEnable() override { Transform().InvalidateLayout(); }
    void OnDisable() override { Transform().InvalidateLayout(); }
    void Build(CanvasMesh& mesh, const Rect& rect) override;

    template <class T>
    void Restyle(T& field, const T& value) {
        if (Change(field, value))
            Reshape();
    }
    void Reshape();
    float ShapedSize() const { return autoSize ? autoSize->y : size; }
    const ShapedText& Shaped();
    const Fitted& Fit();
    float LargestScaleWithin(Vec2 room);
    /// Where a line's baseline starts.
    Vec2 PenFor(const TextLine& line);
    void AddGlyphs(CanvasMesh& mesh, const GlyphStyle& style, bool ownColors);

    std::string text;
    float size = 42;
    std::optional<Vec2> autoSize;
    bool bold = false, rich = true, wrap = true, ellipsis = false;
    float lineHeight = 1.4f;
    Alignment alignment = Alignment::Left;
    Insets padding;
    /// In ems.
    float outline = 0, glow = 0;
    Color outlineColor = colors::Black;

    std::optional<ShapedText> shaped;
    std::optional<Fitted> fitted;
};

}  // namespace plinth::inline engine
