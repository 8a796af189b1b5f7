#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/core/Seasons.h"
#include "ui/core/IBackButtonEventReceiver.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

/// A sheet with the four seasons; choosing one dresses the ground for it, sets the date and closes the sheet.
class DanjiDateController : public ScreenUI, public IBackButtonEventReceiver {
public:
    void Construct(const DanjiServices& value) { services = &value; }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void OnBackButtonEventReceived() override { OnClickCloseButton(); }

private:
    void Choose(Seasons season);

    const DanjiServices* services = nullptr;
};

}  // namespace plinth::danji
