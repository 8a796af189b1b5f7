/*
 * Two targets for text from outside: one parses a string table and looks up a key, the other lays
 * out rich text and builds its meshes. Each keeps one BareEngine for its inputs. The rich text
 * target makes its text objects once, in the constructor, and gives each input to the same ones,
 * so state can carry over between inputs.
 */
#include "engine/assets/AssetSource.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/system/Utf8.h"
#include "framework/diagnostics/StringTable.h"
#include "framework/util/Text.h"
#include "tests/fuzz/BareEngine.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/EngineTest.h"

namespace plinth::fuzz {
namespace {

class StringTableTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        // A piece of the real table, then two rows by hand with doubled quotes, an empty text and
        // 2147483647, the largest 32-bit int. In the raw string, \n stays a backslash and an n.
        return {
            BuiltInAssets().Read("StringTable.csv").substr(0, 600),
            R"("$str_tip","$str_tip_1","3","하나, ""둘""\n셋")"
            "\r\n"
            R"("$str_tip","$str_tip_2","2147483647","")",
        };
    }

    void Run(std::string_view input) override {
        Refusable([&] { StringTable(SplitLines(input)).GetStringByKey("$str_tip"); });
    }

private:
    BareEngine engine;
};

/// Lays the markup out in each way that screens do, and builds its mesh.
class RichTextTarget final : public FuzzTarget {
public:
    RichTextTarget() {
        source.files["texts.json"] = R"({"Canvas": {}, "children": [
            {"RectTransform": {"size": [300, 100]}, "Text": {"outline": 0.1}, "ContentSizeFitter": {"vertical": "preferred"}},
            {"RectTransform": {"size": [200, 120]}, "Text": {"autoSize": [10, 60], "ellipsis": true}},
            {"RectTransform": {"size": [90, 60]}, "Text": {"wrap": false, "ellipsis": true}},
            {"RectTransform": {"size": [0, 0]}, "Text": {"rich": false}}]})";
        texts = Instantiate(source.Template("texts.json")).GetComponentsInChildren<Text>();
    }

    std::vector<std::string> Seeds() override {
        return {
            "<b>매매</b> <color=#FF6600>9억 8,500</color><br><size=72%>84m²</size>",
            "<s><u>one two-three</u></s>\n<size=40><#00FF0080>가</color></size> <color=red>fi\u0301",
            "<noparse><b></noparse>\t\u200b😀 مرحبا",
        };
    }

    void Run(std::string_view input) override {
        for (const Ref<Text>& text : texts)
            text->SetText(input);
        // The new texts get a frame before their meshes and carets are asked for.
        engine.RunFrame(false);
        for (const Ref<Text>& text : texts) {
            text->CurrentMesh(Service<GlyphAtlas>().Generation());
            text->CaretX(text->CharacterAt(0));
        }

        // Escaping a text and then stripping its markup must give the text back: "<b>" has to
        // return as "<b>", not as nothing. Code points are compared instead of bytes, so malformed
        // UTF-8 may differ in bytes if it decodes alike. The throw is outside Refusable, since a
        // mismatch is a finding and not a refusal.
        if (DecodeUtf8(StripRichText(LiteralText(input))) != DecodeUtf8(input))
            throw std::logic_error("A literal text was taken for markup");
    }

private:
    // Declared first, so it exists before the texts are made and is destroyed after them.
    BareEngine engine;
    MemorySource source;
    std::vector<Ref<Text>> texts;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeStringTableTarget() {
    return std::make_unique<StringTableTarget>();
}

std::unique_ptr<FuzzTarget> MakeRichTextTarget() {
    return std::make_unique<RichTextTarget>();
}

}  // namespace plinth::fuzz
