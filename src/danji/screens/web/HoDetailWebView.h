#pragma once

#include "danji/screens/web/UnitSheet.h"

namespace plinth::danji {

/// The sheet with the listing page of the selected unit.
class HoDetailWebView : public UnitSheet {
public:
    struct HoDetailWebViewParam {
        std::string Url;
        /// Handed to the page when it asks.
        std::optional<data::ItemDetailData> ItemDetailData;
    };

    void Initialize() override;
    /// Loads the page unseen, so that the browser is running by the first opening.
    void PreLoad(const UIParam& param) override;
    void Begin(const UIParam& param) override;

private:
    void OnMaximized() override { Page().SendCommand("maximizedWebview"); }
    void OnMinimized() override { Page().SendCommand("minimizedWebview"); }
};

}  // namespace plinth::danji
