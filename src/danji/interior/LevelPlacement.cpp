/*
 * Works out where a level's model sits in its unit, as plain numbers and matrices without touching
 * scene objects. The unit's height is cut into equal slots, one for each level, and a model goes
 * into the middle of its slot, shifted, turned and scaled by the placement record.
 */
#include "danji/interior/LevelPlacement.h"

#include "engine/math/Rotation.h"

#include <algorithm>

namespace plinth::danji {

namespace {

// In metres: the wall that models are drawn for, and what is kept free above and below a level.
constexpr float BaseWallHeight = 2.4f, FloorMargin = 0.05f;

float UnitHeight(const DanjiHoMeta& meta) {
    // The floor of 1 keeps a zero or negative height in the record from giving slots without
    // height.
    return std::max(meta.높이, 1.f);
}

float LevelHeight(const DanjiHoMeta& meta) {
    return UnitHeight(meta) / float(LevelCount(meta));
}

Vec3 MiddleAbove(float bottom, const Bounds& unitBox, const DanjiHoMeta& meta, int level) {
    // With a height of 6 and two levels, slots are 3 high and the middles lie 1.5 and 4.5 above
    // the bottom.
    return WithY(unitBox.Center(), bottom + LevelHeight(meta) * (float(level) + 0.5f));
}

}  // namespace

int LevelCount(const DanjiHoMeta& meta) {
    // Each level gets a slot and a toggle; a count from outside must not exhaust memory.
    constexpr int MostLevels = 200;
    return std::clamp(meta.층갯수, 1, MostLevels);
}

float InitialAngle(std::span<const WindowPoint> windowPoints, float facing) {
    const auto main = std::ranges::find_if(windowPoints, &WindowPoint::IsLivingRoom);
    // If the window looks 30 degrees from forward and the unit faces 90, the turn is 60. Without a
    // living-room window the facing itself is used.
    return main == windowPoints.end() ? facing : facing - SignedAngle(axis::Forward, main->OutDir(), axis::Up);
}

float PlacedAngle(const DanjiHoTransformData& placement, float initialAngle) {
    // A negative angle means that none was set; 0 is a real angle.
    return placement.Angle >= 0 ? placement.Angle : initialAngle;
}

Vec3 PlacedScale(const DanjiHoTransformData& placement, float verticalScale) {
    const float scale = placement.Scale * BaseScale;
    // Flips are negative scales, which mirror the model about its middle. The vertical scale is
    // taken as given, without the placement's own.
    return {placement.FlipX ? -scale : scale, verticalScale, placement.FlipZ ? -scale : scale};
}

Vec3 PlacedOffset(const DanjiHoTransformData& placement) {
    return {placement.OffsetX, 0, placement.OffsetZ};
}

Vec3 LevelOrigin(const Bounds& unitBox, const DanjiHoMeta& meta, int level, const DanjiHoTransformData& placement) {
    return MiddleAbove(unitBox.Center().y - UnitHeight(meta) / 2, unitBox, meta, level) + PlacedOffset(placement);
}

Mat4 LevelMatrix(const Bounds& unitBox, const DanjiHoMeta& meta, int level, const DanjiHoTransformData& placement,
                 float angle) {
    // A slot of 3 leaves the wall at 2.4, while a slot of 2 squeezes it to 1.9, and the vertical
    // scale shrinks by 1.9 / 2.4.
    const float wallHeight = std::min(BaseWallHeight, LevelHeight(meta) - 2 * FloorMargin);
    return TRS(MiddleAbove(unitBox.min.y, unitBox, meta, level) + PlacedOffset(placement), Euler(0, angle, 0),
               PlacedScale(placement, wallHeight * placement.Scale * BaseScale / BaseWallHeight));
}

}  // namespace plinth::danji
