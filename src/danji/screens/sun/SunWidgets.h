#pragma once

#include "danji/core/Seasons.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

class DanjiSunPosition;

/// Locks its object's button while the fill light is in that button's season.
class SeasonButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<DanjiSunPosition> sunPosition;
    int season = 0;
};

/// Writes the fill light's hour into its object's text.
class TimeControlSliderTimeText final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<DanjiSunPosition> sunPosition;
};

}  // namespace plinth::danji
