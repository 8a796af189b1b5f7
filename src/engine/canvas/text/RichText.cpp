/*
 * Reads markup from front to back, eating it piece by piece. A piece is either a tag, which
 * changes the set of open tags, or text, which joins the last span. A new span starts only when
 * text follows a known style tag, so a pair of such tags with nothing between them leaves none.
 * The other two functions rest on this parser: one writes markup that it shows unchanged, the
 * other joins its spans and drops their styles.
 */
#include "engine/canvas/text/RichText.h"

#include "engine/system/Utf8.h"

#include <charconv>

namespace plinth::inline engine {
namespace {

constexpr std::string_view NoParseOpen = "<noparse>", NoParseClose = "</noparse>";
// In bytes, both brackets included; a '<' whose '>' lies further on shows as text.
constexpr std::size_t LongestTag = 32;
constexpr float LargestSize = 1000;

// The limit holds for the number as written, before any percentage, and the negated test also
// refuses NaN. With a base size of 50, "72%" gives 50 * 72 / 100 = 36.
std::optional<float> ParseSize(std::string_view text, float baseSize) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const std::string_view unit(end, text.end());
    if (error != std::errc() || !(number > 0 && number <= LargestSize) || (!unit.empty() && unit != "%"))
        return std::nullopt;
    return unit.empty() ? number : baseSize * number / 100;
}

/// The tags that are open at a place in the markup. Each kind nests by itself, so crossed tags do no harm.
class OpenTags {
public:
    explicit OpenTags(const SpanStyle& base) : base(base) {}

    /// False when `tag`, the text between the brackets, is not one of ours.
    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        const std::string_view name = tag.substr(closes);
        // Depths stop at 0, so a surplus closing tag does not cancel an opening one that comes
        // later.
        if (int* depth = name == "b" ? &bold : name == "s" ? &strike : name == "u" ? &underline : nullptr) {
            *depth = std::max(0, *depth + (closes ? -1 : 1));
            return true;
        }

        if (tag == "/color")
            return Pop(colors);
        if (tag == "/size")
            return Pop(sizes);
        if (tag.starts_with('#'))
            return Push(colors, Color::Parse(tag));
        if (tag.starts_with("color="))
            return Push(colors, Color::Parse(ValueOf(tag)));
        // A percentage is of the base size, not of the size around it: 50% inside 50% is still
        // 50%.
        return tag.starts_with("size=") && Push(sizes, ParseSize(ValueOf(tag), base.size));
    }

    SpanStyle Style() const {
        return {.size = sizes.empty() ? base.size : sizes.back(),
                .bold = base.bold || bold > 0,
                .strike = strike > 0,
                .underline = underline > 0,
                .color = colors.empty() ? base.color : colors.back()};
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    SpanStyle base;
    int bold = 0, strike = 0, underline = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

/// Removes and returns up to `count` bytes.
std::string_view Take(std::string_view& text, std::size_t count) {
    // A count past the end, npos included, takes all that is left, so an unclosed noparse runs to
    // the end of the markup.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup, const SpanStyle& base) {
    std::vector<TextSpan> spans;
    OpenTags tags(base);
    bool restyled = true;
    const auto show = [&](std::string_view text) {
        if (std::exchange(restyled, false))
            spans.push_back({.style = tags.Style()});
        spans.back().characters += DecodeUtf8(text);
    };

    while (!markup.empty()) {
        const std::size_t close = markup.front() == '<' ? markup.substr(0, LongestTag).find('>') : markup.npos;
        const std::string_view tag = close == markup.npos ? "" : markup.substr(1, close - 1);
        if (tag == "noparse") {
            Take(markup, NoParseOpen.size());
            show(Take(markup, markup.find(NoParseClose)));
            Take(markup, NoParseClose.size());
        } else if (tag == "br") {
            Take(markup, close + 1);
            show("\n");
        } else if (tags.Apply(tag)) {
            Take(markup, close + 1);
            restyled = true;
        } else {
            // Searching from 1 steps over a '<' that began no known tag; from 0 nothing would be
            // taken and the loop would not end.
            show(Take(markup, markup.find('<', 1)));
        }
    }
    return spans;
}

std::string LiteralText(std::string_view text) {
    std::string markup;
    for (char byte : text) {
        // One by one, so that the text cannot close the tag itself.
        if (byte == '<')
            markup.append(NoParseOpen).append("<").append(NoParseClose);
        else
            markup += byte;
    }
    return markup;
}

// The base style does not matter here, as only the characters are kept; a br tag still becomes a
// newline.
std::string StripRichText(std::string_view markup) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(markup, {}))
        plain += EncodeUtf8(span.characters);
    return plain;
}

}  // namespace plinth::inline engine
