#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace plinth::inline engine {

class Fields;
class Texture;

/// A named picture: a texture, or a symbol of the icon font. The default is no picture.
struct Sprite {
    static Sprite Of(std::shared_ptr<Texture> texture) { return {.texture = std::move(texture)}; }

    explicit operator bool() const { return texture || !icon.empty(); }
    void Describe(Fields& fields);

    std::string name;
    std::shared_ptr<Texture> texture;
    std::string icon;
    /// Multiplies the colour of whatever shows it.
    Color color = colors::White;
    /// The texels along each edge that keep their size when the picture is stretched.
    Insets slices;
};

/// An object of its fields, or just the name of an icon.
void Read(const FieldValue& from, Sprite& value);

}  // namespace plinth::inline engine
