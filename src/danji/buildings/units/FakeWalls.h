#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

class DanjiDongRenderer;
class DanjiHoRenderer;
class LevelParts;

/// Stretched copies of interiors' walls that stand in for the rest of the building while one is inside a unit: one
/// above the level, one below it, and one on each other line.
class FakeWalls {
public:
    FakeWalls(const DanjiServices& services, LevelParts& parts, int floor)
        : services(services), parts(parts), floor(floor) {}

    /// `unit` is where the level stands. The walls above and below are made once and afterwards only measured again,
    /// as they are, shown or hidden; those on the other lines are added beside any earlier ones.
    void ShowAround(DanjiHoRenderer& unit);
    void Hide();
    void Clear();

private:
    void PlaceInLine(Ref<SceneObject>& wall, const char* name, float bottom, float heightInWalls, float shortening);
    void AddOtherLines(const DanjiDongRenderer& dong, DanjiHoRenderer& unit, float heightInWalls);
    bool AddOtherLine(const DanjiHoRenderer& other, SceneObject& parent, float heightInWalls);

    const DanjiServices& services;
    LevelParts& parts;
    int floor;
    Ref<SceneObject> top, bottom;
    std::vector<Ref<SceneObject>> walls;
};

}  // namespace plinth::danji
