#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/ItemDetailData.h"
#include "engine/assets/JsonFwd.h"
#include "framework/diagnostics/StopWatch.h"
#include "ui/sheets/WebSheet.h"

namespace plinth::danji {

/// What the two sheets about a unit share: they rise over the scene, their page moves them, and they close once they
/// are minimized. Any movement replaces the one under way.
class UnitSheet : public WebSheet {
public:
    enum class Movement { None, Maximize, Minimize, Show, Hide, SnapBack };

    void Construct(const DanjiServices& danji) { services = &danji; }
    void Initialize() override;
    void Close() override;
    std::string_view FullThrottle() const override;

    Movement Moving() const { return Size().IsResizing() ? movement : Movement::None; }
    /// Brings it to its resting height.
    void ShowWebview();
    /// Takes it below the screen's edge, where it stays open.
    void HideWebview(Action onComplete);
    void SendPhoneNumberToWebView(const std::string& number);

protected:
    /// `Begin`, as far as it is the same for both. Ends by starting to maximize.
    void Open(const UIParam& param, std::optional<ItemDetailData> detail);
    void LoadPage(std::string_view url);
    void Move(Movement kind, float height, Action onComplete = {});
    void Minimize();
    /// Only hides while the inquiry's confirmation is up, since the sheet returns after that.
    void MinimizeWithCheckInquireUI();
    float MaximizedHeight() const { return Size().HeightBelow(headerMargin); }

    void OnPageLoaded() override;
    virtual void OnMaximized() = 0;
    virtual void OnMinimized() {}

    /// Pulling on the page moves the sheet only while the page is scrolled to its top.
    bool pageAtTop = true;
    bool swiping = false;

private:
    void AddCommands();
    void AddEvents();
    void Listen();
    void StopListening();
    void Maximize();
    void SendRecord(const char* type, const Json& data);
    void OnClickExpand();
    Task<> CountAsLoaded();

    void OnLoadError() override { ShowPage(false); }
    void Leave() override { Minimize(); }
    void OnResolutionChanged() override;
    void MeasureRestingHeight();

    const DanjiServices* services = nullptr;
    std::optional<ItemDetailData> itemDetail;
    /// Of the bar that rides on the sheet's top edge.
    float buttonHeight = 0;
    /// Pixels left free above the maximized sheet.
    float headerMargin = 0;
    Movement movement = Movement::None;
    std::optional<StopWatchInstance> loadTimer;
    TaskScope loadWait;
};

}  // namespace plinth::danji
