#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/TaskScope.h"
#include "framework/diagnostics/AnalyticsTypes.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class RawImage;
}

namespace plinth::inline framework {
class IPlinthFramework;
}

namespace plinth::modelhouse {

class ModelhouseManager;
struct TourCover;

/// Asks whether to leave the model house, under the campaign's event picture.
class ModelhouseCloseUI : public ScreenUI, public IBackButtonEventReceiver {
public:
    void Construct(IPlinthFramework& framework, ModelhouseManager& manager) {
        plinthFramework = &framework;
        modelhouseManager = &manager;
    }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    /// Plays the click itself, so the cancel button clicks twice.
    void Close() override;
    void OnBackButtonEventReceived() override { Close(); }
    /// A "Close" button does what the cancel button does.
    void OnClickCloseButton() override;

private:
    /// What the popup covers of the tour, at its opening and at its close alike.
    TourCover Covered() const;
    void OnClickExitButton();
    void OnClickPopupCloseButton();
    /// Leaves for the sale-information form.
    void OnClickBottomButton();
    void Record(PinpointEventType type, const char* buttonName = nullptr) const;
    /// The picture is kept for later openings; one that cannot be had is tried again at the next. Closing lets a
    /// download go on; the next opening gives up on it.
    Task<> LoadEventTexture(CancellationToken token);

    Ref<RawImage> EventImage;
    CancellationSource ImageLoadCancellationTokenSource;
    IPlinthFramework* plinthFramework = nullptr;
    ModelhouseManager* modelhouseManager = nullptr;
    TaskScope eventImageDownload;  // Last, so that it ends before what it uses.
};

}  // namespace plinth::modelhouse
