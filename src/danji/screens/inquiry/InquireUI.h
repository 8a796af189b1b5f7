#pragma once

#include "danji/core/DanjiServices.h"
#include "data/records/ItemData.h"
#include "data/records/ItemDetailData.h"
#include "data/records/PartnerAgents.h"
#include "engine/async/Task.h"
#include "ui/core/ScreenUI.h"

namespace plinth::danji {

/// The agent's card in the window view, and the popups of an inquiry: phone number, confirmation, completion. Its
/// handler decides which of them a press on the card leads to.
class InquireUI : public ScreenUI {
public:
    struct InquireUIParam {
        std::optional<ItemData> Item;
        std::optional<data::ItemDetailData> ItemDetailData;
        bool FromHoDetailView = false;
        /// The profile of the listing's agent.
        std::optional<DanjiPartnerAgent> PartnerAgent;
        /// The complex's agent, for a unit without an open listing.
        std::optional<data::PartnersAgent> PartnersAgent;
    };

    InquireUI();
    ~InquireUI() override;

    void Construct(const DanjiServices& danji) { services = &danji; }
    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Do() override;
    void Close() override;
    std::string_view FullThrottle() const override { return IsVisible() ? "InqurieUI:Do" : ""; }

    bool IsShowBottomPopup() const;
    bool IsShowCompletePopup() const;
    /// `isCloseClick` is false for the popup's main button.
    void OnCloseCompletePopupClick(bool isCloseClick);

    // For the handlers.

    /// An inquiry about a listing awaits its reply.
    bool IsSending() const;
    void ShowPhoneInputPopup();
    void ShowBottomPopup();
    void HideCompletePopup();
    void UpdatePhoneNumber(const std::string& number);
    /// Asks the listing's page, or else opens the verification sheet.
    void VerifyPhone();

private:
    struct Parts;

    void BindCards();
    void BindPhonePopup();
    void BindConfirmation();
    void BindCompletion();

    void TakeSubject(const InquireUIParam& param);
    /// Takes the listing's agent from its detail.
    void FillListingCard(const ItemDetailData& detail);
    void OnClickAgentImage();
    void OnClickChangeNumber();
    void OnConfirmNumber();
    void OnClickSend();
    void OnSendFailed(const std::string& reason);
    Task<> ShowCompletePopup();

    void OpenPhoneAuth();
    void OpenConsentPage(std::string_view path);
    void ShowToast(std::string_view message);
    void ShowHoDetailWebView();

    const DanjiServices* services = nullptr;
    std::unique_ptr<Parts> parts;
};

}  // namespace plinth::danji
