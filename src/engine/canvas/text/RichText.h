#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::inline engine {

/// The look of a stretch of characters.
struct SpanStyle {
    float size = 0;
    bool bold = false;
    bool strike = false;
    bool underline = false;
    /// None for the colour of the element itself.
    std::optional<Color> color;
};

/// Characters of one look.
struct TextSpan {
    std::u32string characters;
    SpanStyle style;
};

/// Splits markup into spans. It knows `<b>`, `<s>`, `<u>`, `<size=40>`, `<size=72%>`, `<color=#RRGGBB>`, `<color=red>`,
/// `<#RRGGBB>`, `<br>` and `<noparse>`. Anything else shows as written; a closing tag with nothing to close is dropped.
std::vector<TextSpan> ParseRichText(std::string_view markup, const SpanStyle& base);

/// Markup that shows `text` exactly as it is: for names and messages from outside.
std::string LiteralText(std::string_view text);

/// What a reader sees of `markup`.
std::string StripRichText(std::string_view markup);

}  // namespace plinth::inline engine
