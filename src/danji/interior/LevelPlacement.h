#pragma once

#include "data/records/DanjiHoTransformData.h"
#include "data/records/WindowPoint.h"
#include "engine/math/Shapes.h"

#include <span>

namespace plinth::danji {

/// Models are in centimetres.
constexpr float BaseScale = 0.01f;

/// At least 1, whatever the record says.
int LevelCount(const DanjiHoMeta& meta);

/// The turn, in degrees, that makes a model's living-room window look along the unit's facing.
float InitialAngle(std::span<const WindowPoint> windowPoints, float facing);
/// The placement's own angle, if it has one.
float PlacedAngle(const DanjiHoTransformData& placement, float initialAngle);
Vec3 PlacedScale(const DanjiHoTransformData& placement, float verticalScale);
Vec3 PlacedOffset(const DanjiHoTransformData& placement);

/// Where the middle of a level's model is drawn.
Vec3 LevelOrigin(const Bounds& unitBox, const DanjiHoMeta& meta, int level, const DanjiHoTransformData& placement);
/// Takes a level's window points, measured from the middle of its model, into the world.
Mat4 LevelMatrix(const Bounds& unitBox, const DanjiHoMeta& meta, int level, const DanjiHoTransformData& placement,
                 float angle);

}  // namespace plinth::danji
