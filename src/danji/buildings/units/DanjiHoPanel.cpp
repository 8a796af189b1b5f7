/*
 * Turns one facade edge into the pose and size of an upright label.
 */
#include "danji/buildings/units/DanjiHoPanel.h"

namespace plinth::danji {

namespace {

constexpr float Margin = 0.4f;
constexpr float WidestUnitPanel = 5, WidestPlaceholderPanel = 7;
constexpr float OneLineHeight = 1.5f;

Vec2 SizeOf(PanelKind kind, float edgeLength, float unitHeight) {
    if (kind == PanelKind::Placeholder)
        return {std::min(WidestPlaceholderPanel, edgeLength - Margin), OneLineHeight};
    if (kind == PanelKind::Listing)
        return {edgeLength, OneLineHeight};
    // A facade 3 long in a unit 2.8 high gives 2.6 by 2.4.
    return {std::min(WidestUnitPanel, edgeLength - Margin), unitHeight - Margin};
}

}  // namespace

DanjiHoPanel DanjiHoPanel::On(const Edge& edge, Vec3 origin, PanelKind kind, float unitHeight) {
    // The side that the cross product points to depends on the order of v1 and v2, so the sign is
    // picked to oppose n1, which Faces relies on.
    const Vec3 across = Normalized(Cross(axis::Down, edge.v2 - edge.v1));
    return {.Position = origin + edge.Middle(),
            .Rotation = LookRotation(Dot(across, edge.n1) < 0 ? across : -across),
            .size = SizeOf(kind, edge.Length(), unitHeight),
            .normal = edge.n1};
}

}  // namespace plinth::danji
