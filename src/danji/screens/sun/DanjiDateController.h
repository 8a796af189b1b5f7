#pragma once

#include "danji/core/Seasons.h"
#include "ui/core/IBackButtonEventReceiver.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

class DanjiClock;

/// A sheet with the four seasons; choosing one dresses the ground for it, sets the date and closes the sheet.
class DanjiDateController : public ScreenUI, public IBackButtonEventReceiver {
public:
    void Construct(DanjiClock& sceneClock) { clock = &sceneClock; }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void OnBackButtonEventReceived() override { OnClickCloseButton(); }

private:
    void Choose(Seasons season);

    DanjiClock* clock = nullptr;
};

}  // namespace plinth::danji
