/*
 * Moves the tags of units apart on the screen, in three ways: stacked along one side, lined up in
 * a grid, or each climbing until it is free. All three write only the offset, counted in steps of
 * the tag's scale from its home. CoverOrLeave judges a finished layout without changing it.
 */
#include "danji/buildings/tags/TagCollisionController.h"

#include <algorithm>
#include <span>

namespace plinth::danji {

using TagCollisionController::Items;

namespace {

// The cosine of 45 degrees: two unit vectors whose dot product reaches it are at most that far
// apart.
constexpr float Diagonal = std::numbers::sqrt2_v<float> / 2;
const Vec2 Up{0, 1}, Right{1, 0};
const Vec2 SideStep = Vec2(30, 150) * Diagonal;

/// Puts `tag` just above (`direction` 1) or below (-1) the one it leans on.
void ArrageTag(TagCollisionItem& tag, const TagCollisionItem& lean, float direction, bool isRight, float top) {
    // The fewest whole steps that leave a gap. Heights of 40 and 40 at scale 2 give 20 + 1 = 21
    // steps, thus 42; at exactly 40 the tags would touch, which Intersects counts as overlap.
    const float steps = std::floor((tag.size.y + lean.size.y) / 2 / tag.scale) + 1;
    const float y = lean.Position().y + direction * steps * tag.scale;
    // A tag that would leave the height of the screen goes diagonally aside instead. Only then
    // does isRight matter, as the plain step has no x.
    const Vec2 move = 0 < y && y < top ? Up * steps : SideStep;
    tag.offset = (lean.Position() - tag.home) / tag.scale + move * Vec2(isRight ? 1 : -1, direction);
}

/// The direction in which the fewest of the arranged tags lie.
Vec2 FindBaseDirection(const TagCollisionItem& center, const Items& arranged) {
    const auto crowd = [&](Vec2 direction) {
        return std::ranges::count_if(arranged, [&](const TagCollisionItem* other) {
            return Dot(direction, Normalized(other->Position() - center.Position())) >= Diagonal;
        });
    };
    // On a tie the first in this list wins, so with nothing arranged yet it is up.
    return std::ranges::min({Up, Right, -Up, -Right}, {}, crowd);
}

void Climb(TagCollisionItem& tag, const Items& arranged) {
    const Vec2 base = FindBaseDirection(tag, arranged);
    while (std::ranges::any_of(arranged, [&](const TagCollisionItem* other) { return other->Intersects(tag); })) {
        // Always upwards, so that it cannot go back and forth between two others.
        const Vec2 before = tag.Position();
        // The upward part is at least 1, and grows with the height on the screen: for a base to
        // the right, a tag at y = 100 moves along (1, 99), almost straight up.
        tag.offset += Normalized(Vec2(base.x, std::max(base.y + before.y - 1, 1.f)));
        // A step too small to change the position would repeat without end.
        if (tag.Position().y == before.y)
            return;
    }
}

}  // namespace

bool TagCollisionItem::Intersects(const TagCollisionItem& other) const {
    const Vec2 apart = glm::abs(Position() - other.Position()), reach = (size + other.size) / 2.f;
    return apart.x <= reach.x && apart.y <= reach.y;
}

Items TagCollisionController::UpdateTagsByUpAndDown(Items tags, bool isRight, float top) {
    if (tags.empty())
        return {};

    std::ranges::stable_sort(tags, {}, &TagCollisionItem::height);
    const auto start = std::ranges::min_element(
        tags, {}, [&](const TagCollisionItem* tag) { return std::abs(tag->anchor.y - top / 2); });
    (*start)->offset = {};

    Items arranged{*start};
    // Works outwards from the start, below and above in turn, since each tag leans on a neighbour
    // that has its place already. Five tags with the start in the middle are placed as 2, 1, 3, 0,
    // 4.
    for (auto lower = start, upper = start; arranged.size() < tags.size();) {
        if (lower != tags.begin()) {
            ArrageTag(*lower[-1], **lower, -1, isRight, top);
            arranged.push_back(*--lower);
        }
        if (upper + 1 != tags.end()) {
            ArrageTag(*upper[1], **upper, 1, isRight, top);
            arranged.push_back(*++upper);
        }
    }
    return arranged;
}

bool TagCollisionController::CoverOrLeave(const Items& tags, const Rect& screen) {
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        const Vec2 half = (*tag)->size / 2.f;
        // The boxes are upright, so two opposite corners are enough. Looking only at later tags
        // tests each pair once.
        if (!screen.Contains((*tag)->Position() - half) || !screen.Contains((*tag)->Position() + half) ||
            std::any_of(tag + 1, tags.end(), [&](const TagCollisionItem* other) { return (*tag)->Intersects(*other); }))
            return true;
    }
    return false;
}

void TagCollisionController::LineUpTags(Items tags, const Rect& area) {
    if (tags.empty())
        return;

    // The first tag's size serves as the cell for all.
    const Vec2 cell = tags.front()->size;
    const int count = int(tags.size()), columns = std::clamp(int(area.Width() / cell.x), 1, count);
    const float height = cell.y * CeilToInt(float(count) / columns);
    const bool reached =
        std::ranges::any_of(tags, [&](const auto* tag) { return tag->anchor.y < area.min.y + height; });
    // If an anchor lies below the top edge of a grid at the bottom, the grid moves to the top, so
    // as not to cover it.
    const float bottom = reached ? area.max.y - height : area.min.y;

    std::ranges::stable_sort(tags, {}, [](const TagCollisionItem* tag) { return tag->anchor.x; });
    for (int column = 0; column < columns; ++column) {
        // Shares the tags out evenly: 7 in 3 columns are cut at 0, 2, 4 and 7, which makes stacks
        // of 2, 2 and 3.
        const std::span stack(tags.begin() + column * count / columns, tags.begin() + (column + 1) * count / columns);
        std::ranges::stable_sort(stack, {}, &TagCollisionItem::height);

        // Centres the columns: three lie at -1, 0 and 1 cells from the middle, two at -0.5 and
        // 0.5.
        Vec2 place{area.Center().x + (column - (columns - 1) / 2.f) * cell.x, bottom + cell.y / 2};
        for (TagCollisionItem* tag : stack) {
            tag->offset = (place - tag->home) / tag->scale;
            place.y += cell.y;
        }
    }
}

void TagCollisionController::UpdateTagsByDefault(Items tags) {
    if (tags.size() < 2)
        return;

    Items arranged;
    while (!tags.empty()) {
        TagCollisionItem& tag = *tags.front();
        tags.erase(tags.begin());
        // Sorted anew each time, so the next tag is the one nearest to that just placed.
        std::ranges::stable_sort(tags, {},
                                 [&](const TagCollisionItem* other) { return Distance(other->anchor, tag.anchor); });
        // Each starts from its home again, so that offsets do not build up from call to call. Tags
        // already arranged stay put.
        tag.offset = {};
        Climb(tag, arranged);
        arranged.push_back(&tag);
    }
}

}  // namespace plinth::danji
