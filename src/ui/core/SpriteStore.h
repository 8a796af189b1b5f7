#pragma once

#include "engine/canvas/graphics/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace plinth::inline ui {

/// The sprites that `SetImage` chooses from, on the top object of a screen or tag.
class SpriteStore : public Component {
public:
    /// No picture when there is none of that name.
    Sprite Named(std::string_view name) const;

    void Describe(Fields& fields) override;

private:
    std::vector<Sprite> sprites;
};

}  // namespace plinth::inline ui
