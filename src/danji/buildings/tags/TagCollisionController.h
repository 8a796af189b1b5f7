#pragma once

#include "engine/math/Shapes.h"

#include <vector>

namespace plinth::danji {

/// A tag as the arrangement sees it. In pixels from the bottom left, but for the offset.
struct TagCollisionItem {
    Vec2 Position() const { return home + offset * scale; }
    bool Intersects(const TagCollisionItem& other) const;

    /// The point that it labels, with its depth, and that point's height in the world.
    Vec3 anchor;
    float height = 0;
    /// Its centre without an offset.
    Vec2 home;
    /// With the space that it keeps around it.
    Vec2 size;
    /// Pixels to a unit of the offset.
    float scale = 1;
    Vec2 offset;
};

/// Moves tags apart by giving them offsets.
namespace TagCollisionController {

using Items = std::vector<TagCollisionItem*>;

/// Stacks the tags of one half of the screen by height, around the one nearest the middle of the band below `top`.
/// Those that would leave the band step aside instead. Returns them in drawing order.
Items UpdateTagsByUpAndDown(Items tags, bool isRight, float top);

/// Whether a tag covers another or reaches past the edge of `screen`.
bool CoverOrLeave(const Items& tags, const Rect& screen);

/// Deals the tags, from left to right, into as many columns as fit across `area`. The columns stand
/// on its bottom, unless they would reach a labelled point from there: then the tallest touches its top.
void LineUpTags(Items tags, const Rect& area);

/// Places one tag after another, each climbing until it is clear of those before.
void UpdateTagsByDefault(Items tags);

}  // namespace TagCollisionController

}  // namespace plinth::danji
