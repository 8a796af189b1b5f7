/*
 * On every update, copies the state of a sun position into the widget on the same object: one
 * component disables a season's button, the other writes the hour.
 */
#include "danji/screens/sun/SunWidgets.h"

#include "danji/environment/DanjiSunPosition.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"

#include <cmath>
#include <fmt/format.h>

namespace plinth::danji {

void SeasonButton::Describe(Fields& fields) {
    fields("sunPosition", sunPosition);
    fields("season", season);
}

void SeasonButton::Update() {
    // The stored number must match a value of Seasons, since the cast checks nothing.
    Object().Require<Button>().SetInteractable(Seasons(season) != sunPosition->CurrentSeason());
}

void TimeControlSliderTimeText::Describe(Fields& fields) {
    fields("sunPosition", sunPosition);
}

void TimeControlSliderTimeText::Update() {
    Object().Require<Text>().SetText(fmt::format("{}시", std::lround(sunPosition->Minute() / 60)));
}

}  // namespace plinth::danji
