/*
 * Checks text from bytes to pixels: decoding UTF-8, parsing markup into styled spans, shaping and
 * breaking lines, editing one line, and keeping glyphs in a texture. The early tests need no
 * canvas and call the functions directly. Those on TextTest use fonts, and most of them shape at
 * size 10 and take their widths from WidthOf, so that line breaks do not depend on a particular
 * font's measures. Sizes other than 10 are then reached by scaling that width.
 */
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/text/DistanceField.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/widgets/LineEditor.h"
#include "engine/system/Utf8.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace plinth {
namespace {

using testing::ElementsAre;

TEST(Utf8, RoundTripsAndReplacesWhatIsInvalid) {
    EXPECT_EQ(DecodeUtf8("a²동🏠"), U"a²동🏠");
    EXPECT_EQ(EncodeUtf8(U"a²동🏠"), "a²동🏠");
    // Each broken sequence, from one to four bytes long, becomes a single replacement character,
    // and the valid "z" after it must not be swallowed.
    for (std::string_view broken : {"\x80", "\xEB\x8F", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(DecodeUtf8(std::string(broken) + "z"), U"\uFFFDz");
}

TEST(RichText, TagsNestAndMayCross) {
    // A closing tag ends its own kind wherever it stands: `</b>` ends the bold although the size
    // was opened later, so "c" is still red and at 50% of 40 = 20. Tags with no text between them
    // make no span.
    const auto spans = ParseRichText("a<b><#FF0000>b<size=50%></b>c</color></size><s>d", {.size = 40});
    ASSERT_EQ(spans.size(), 4);
    EXPECT_FALSE(spans[0].style.bold || spans[0].style.color);
    EXPECT_TRUE(spans[1].style.bold && spans[1].style.color == Color::Hex(0xFF0000));
    EXPECT_TRUE(!spans[2].style.bold && spans[2].style.color && spans[2].style.size == 20);
    EXPECT_TRUE(spans[3].style.strike && !spans[3].style.color && spans[3].style.size == 40);
}

TEST(RichText, BrokenMarkupAndLiteralTextShowAsWritten) {
    for (std::string_view text : {"1 < 2 > 0", "<", "<>", "<b", "<size=-3>a", "<size=nan>", "<color=#GG>", "<title>"})
        EXPECT_EQ(StripRichText(text), text);
    // Closing tags with nothing to close vanish, a break becomes a newline, and after noparse a
    // tag is plain text.
    EXPECT_EQ(StripRichText("</b></size>a<br><noparse><b>"), "a\n<b>");

    // The text contains the very tag that would end a literal stretch, and still has to come back
    // unchanged.
    const std::string_view hostile = "<b>x</noparse><size=900>";
    EXPECT_EQ(StripRichText(LiteralText(hostile)), hostile);
}

TEST(DistanceField, MeasuresASquareWoundEitherWay) {
    std::vector<OutlineSegment> square{{{0, 0}, {20, 0}}, {{20, 0}, {20, 20}}, {{20, 20}, {0, 20}}, {{0, 20}, {0, 0}}};
    const DistanceField field = DistanceField::Of(square);
    // Distances are taken at pixel centres: column -6 has its centre at -5.5, and column 17 is 20
    // - 17.5 = 2.5 inside. Column 10 is 9.5 deep, but the field stops at its spread, so 6 is
    // expected.
    for (auto [x, inside] : {std::pair{-6, -5.5}, {-1, -0.5}, {0, 0.5}, {10, 6}, {17, 2.5}, {22, -2.5}}) {
        const IVec2 at = IVec2(x, 10) - field.origin;
        // Undoes the storage: the edge lies at half of 255 and the full range covers the spread to
        // either side.
        EXPECT_NEAR((field.pixels[at.y * field.size.x + at.x] / 255.0 - 0.5) * 2 * field.Spread, inside, 0.05) << x;
    }

    // Swapping the ends of every segment reverses the direction of the outline while its shape
    // stays the same.
    for (OutlineSegment& segment : square)
        std::swap(segment.from, segment.to);
    EXPECT_EQ(DistanceField::Of(square).pixels, field.pixels);
}

TEST(LineEditor, KeepsOnlyWhatItsFilterAndLimitAllow) {
    // The limit of 6 counts kept characters only. Decimal drops the letters and the second minus
    // and dot, and so reaches "-1.234" before the limit cuts the 5. A newline is dropped even when
    // any character is allowed.
    const std::pair<CharacterFilter, std::string_view> cases[] = {{CharacterFilter::Any, "-1.a가-"},
                                                                  {CharacterFilter::Digits, "12345"},
                                                                  {CharacterFilter::Integer, "-12345"},
                                                                  {CharacterFilter::Decimal, "-1.234"},
                                                                  {CharacterFilter::Alphanumeric, "1a2345"}};
    for (auto [filter, kept] : cases) {
        LineEditor editor;
        editor.filter = filter;
        editor.limit = 6;
        editor.Type("-1.a\n가-2.345");
        EXPECT_EQ(EncodeUtf8(editor.Characters()), kept);
    }
}

class TextTest : public CanvasTest {
protected:
    static ShapedText Shape(std::string_view markup) { return {ParseRichText(markup, {.size = 10}), 1.4f}; }
    static float WidthOf(std::string_view markup) { return Shape(markup).Break(Infinity).size.x; }

    static std::vector<std::string> Lines(const ShapedText& text, float width) {
        std::vector<std::string> lines;
        // Naming the member directly keeps the temporary that Break returns alive for the whole
        // loop. A function call in between would not.
        for (const TextLine& line : text.Break(width).lines) {
            std::u32string characters;
            for (std::size_t i = line.begin; i < line.end; ++i)
                characters += text.Glyphs()[i].character;
            lines.push_back(EncodeUtf8(characters));
        }
        return lines;
    }
};

TEST_F(TextTest, BreaksBetweenWordsAndWithinThemOnlyWhenItMust) {
    // Four glyphs wide. Spaces at a break belong to no line, even several of them, and a word is
    // split only if it is too long for a line of its own. "\r\n" is one break, a final newline
    // opens an empty line, and a negative width still puts one glyph on each line.
    const float four = WidthOf("가나다라");
    EXPECT_THAT(Lines(Shape("가나 다라마 바"), four), ElementsAre("가나", "다라마", "바"));
    EXPECT_THAT(Lines(Shape("가나다라   마"), four), ElementsAre("가나다라", "마"));
    EXPECT_THAT(Lines(Shape("가나다라마바"), four), ElementsAre("가나다라", "마바"));
    EXPECT_THAT(Lines(Shape("가\r\n\n나\n"), four), ElementsAre("가", "", "나", ""));
    EXPECT_THAT(Lines(Shape("가나"), -1), ElementsAre("가", "나"));
}

TEST_F(TextTest, EndsInAnEllipsisWhereItIsCut) {
    // The spare 1 keeps rounding from pushing the ellipsis out. The flag allows wrapping: a height
    // of 30 then holds two lines and the second is cut. A height of 1 still keeps the first line,
    // and where not even one glyph fits the ellipsis stands alone.
    const float width = WidthOf("가나다…") + 1;
    EXPECT_THAT(Lines(Shape("가나다라마바").Truncated({width, 100}, false), Infinity), ElementsAre("가나다…"));
    EXPECT_THAT(Lines(Shape("가나다 라마바사 아자").Truncated({width, 30}, true), width),
                ElementsAre("가나다", "라마바…"));
    EXPECT_THAT(Lines(Shape("가나다").Truncated({width, 1}, true), width), ElementsAre("가나다"));
    EXPECT_THAT(Lines(Shape("가\n").Truncated({-5, 1}, true), Infinity), ElementsAre("…"));
}

TEST_F(TextTest, HasTheCharactersOfListingsAndABoxForOthers) {
    // The glyph shown for characters the fonts lack, so any known character must differ from it,
    // in bold as well.
    const GlyphId box = Shape("□").Glyphs()[0].id;
    const ShapedText known = Shape("똠²㎡·…~<b>똠²</b>");
    for (const ShapedGlyph& glyph : known.Glyphs())
        EXPECT_TRUE(glyph.id != box && glyph.id != Font::MissingGlyph);
    EXPECT_EQ(Shape("🏠").Glyphs()[0].id, box);

    EXPECT_TRUE(Service<Fonts>().FindIcon("arrow_back"));
    EXPECT_TRUE(Service<Fonts>().FindIcon("3d_rotation"));
    EXPECT_FALSE(Service<Fonts>().FindIcon("arrow_backs"));
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits) {
    Show(R"({"name": "T", "RectTransform": {"size": [5, 1.5]}, "Text": {"text": "301", "autoSize": [0.5, 1.2]}})");
    Text& text = Get<Text>("T");
    // WidthOf measures at size 10, so 0.12 of it is the width at the largest size, 1.2.
    EXPECT_NEAR(text.ShownRect().Width(), WidthOf("301") * 0.12, 0.001);

    text.SetText("거래불가세대");
    // Between the limits, the size grows until the text almost fills the width of 5.
    EXPECT_NEAR(text.ShownRect().Width(), 4.98, 0.02);

    text.SetWrap(false);
    text.SetText("거래불가세대거래불가세대거래불가세대");
    // Without wrapping, 18 characters do not fit even at the smallest size. It stays at 0.5 and
    // the text runs over.
    EXPECT_NEAR(text.ShownRect().Width(), WidthOf(text.GetText()) * 0.05, 0.001);
}

TEST_F(TextTest, TheAtlasKeepsItsGlyphsAsItGrowsAndStartsAfreshWhenFull) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const GlyphId first = Shape("가").Glyphs()[0].id;
    const auto pixelsOf = [&](const AtlasGlyph& glyph) {
        const auto row = atlas.GetTexture().Pixels().Row(int(glyph.texels.Center().y));
        // Parentheses matter here: they copy the pixels between the two pointers, where braces
        // would make a vector of the pointers themselves.
        return std::vector(&row[int(glyph.texels.min.x)], &row[int(glyph.texels.max.x)]);
    };
    const auto expected = pixelsOf(atlas.Find(Typeface::Regular, first));

    // Adds bold glyphs until the atlas starts afresh, which raises its generation. The first glyph
    // is looked up anew each time because its place may change, and its pixels must stay the same
    // through every growth and the restart.
    for (GlyphId glyph = first; atlas.Generation() == 0; ++glyph) {
        atlas.Find(Typeface::Bold, glyph);
        ASSERT_EQ(pixelsOf(atlas.Find(Typeface::Regular, first)), expected);
    }
    // It may start afresh only once it has grown to its full height.
    EXPECT_EQ(atlas.GetTexture().Height(), GlyphAtlas::MaxHeight);
}

}  // namespace
}  // namespace plinth
