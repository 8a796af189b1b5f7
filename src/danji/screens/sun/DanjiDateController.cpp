/*
 * Offers a button for each season and hands the choice to the clock. Begin shows the mark of the
 * season the clock is in and hides the others.
 */
#include "danji/screens/sun/DanjiDateController.h"

#include "danji/scene/DanjiClock.h"

namespace plinth::danji {

namespace {

// The index is cast to Seasons, so the order must match that enum.
constexpr std::array<const char*, SeasonCount> Buttons{"spring", "summer", "fall", "winter"};

std::string MarkOf(int season) {
    return Buttons[season] + std::string("_select");
}

}  // namespace

void DanjiDateController::Initialize() {
    ScreenUI::Initialize();
    for (int season = 0; season < SeasonCount; ++season) {
        AddButtonClickEvent(Buttons[season], [this, season] { Choose(Seasons(season)); });
        // A click on a mark only hides the mark; the clock and the sheet stay as they are.
        AddButtonClickEvent(MarkOf(season), [this, season] { SetActive(MarkOf(season), false); });
    }
}

void DanjiDateController::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    for (int season = 0; season < SeasonCount; ++season)
        SetActive(MarkOf(season), Seasons(season) == clock->DaysToSeason());
}

void DanjiDateController::Choose(Seasons season) {
    Close();
    clock->GoToSeason(season);
}

}  // namespace plinth::danji
