/*
 * Runs an inquiry from the agent's card to the reply. `Begin` takes the subject and fills a card;
 * presses on the card go to a handler, which calls back to open the phone number or confirmation
 * popup. Sending from the confirmation starts opening the completion popup without waiting, and
 * the sender's signals later report success or failure. Subject, number and popups live in
 * `Parts`, to which the handler keeps references, so a new visit assigns the subject in place.
 */
#include "danji/screens/inquiry/InquireUI.h"

#include "danji/DanjiManager.h"
#include "danji/core/LoadedDanji.h"
#include "danji/scene/DanjiAnalytics.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/inquiry/AgentCards.h"
#include "danji/screens/inquiry/CompletionPopup.h"
#include "danji/screens/inquiry/InquireUIHandlerV1.h"
#include "danji/screens/inquiry/InquireUIHandlerV2.h"
#include "danji/screens/inquiry/InquirySender.h"
#include "danji/screens/inquiry/PhoneNumber.h"
#include "danji/screens/inquiry/PhonePopup.h"
#include "danji/screens/web/DanjiPages.h"
#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/PhoneAuthWebView.h"
#include "danji/screens/web/WebScreens.h"
#include "data/rest/NetworkManager.h"
#include "data/rest/QueryHelper.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/system/Settings.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/messaging/NativeAPI.h"
#include "ui/helpers/UiState.h"
#include "ui/popups/ToastMessage.h"
#include "ui/sheets/TermsAndPoliciesPopup.h"
#include "ui/sheets/TermsWebView.h"

namespace plinth::danji {

// The order of the members matters, as they are built from top to bottom: `analytics` takes the
// subject, and `completion` takes the analytics. Destruction runs the other way, so the handler
// goes before the subject and analytics it refers to.
struct InquireUI::Parts {
    InquireUI& screen;
    InquirySubject subject;
    /// The number that the inquiry will carry, without hyphens.
    std::string phoneNumber;

    InquiryAnalytics analytics{subject};
    AgentCards cards{screen};
    PhonePopup phonePopup{screen};
    Ref<SceneObject> bottomPopup = screen.Find<RectTransform>("bottom_popup")->Object();
    Ref<Button> sendButton = screen.Find<Button>("bottom_popup_inquire_button");
    CompletionPopup completion{screen, analytics};
    InquirySender sender{screen.services->network.DanjiAPIV2};
    std::unique_ptr<IInquireUIHandler> handler;
    TaskScope completionOpening;
};

// Constructor and destructor are defined here because `unique_ptr` needs the complete `Parts` to
// delete it.
InquireUI::InquireUI() = default;
InquireUI::~InquireUI() = default;

void InquireUI::Initialize() {
    ScreenUI::Initialize();
    // `Construct` must have run by now, since building the sender reads `services`. The parts also
    // look up their views by name in this screen.
    parts = std::make_unique<Parts>(*this);
    if (DataProvider().Options().useWebview)
        parts->handler = std::make_unique<InquireUIHandlerV1>(*this, parts->subject, parts->analytics, *services);
    else
        parts->handler = std::make_unique<InquireUIHandlerV2>(parts->subject);

    BindCards();
    BindPhonePopup();
    BindConfirmation();
    BindCompletion();
}

void InquireUI::BindCards() {
    // Each card has two buttons with the same effect: its own, and the small one that replaces it
    // while it is folded.
    for (const char* button : {"inquire_button", "btn_inquire_tradable"})
        AddButtonClickEvent(button, [this] { parts->handler->OnClickInquireButton(); });
    for (const char* button : {"inquire_button_for_inquirable", "btn_inquire_inquirable"})
        AddButtonClickEvent(button, [this] { parts->handler->OnClickInquireButtonForInquirable(); });
    for (const char* button : {"agent_image", "agent_image_for_inquirable"})
        AddButtonClickEvent(button, [this] { OnClickAgentImage(); });
}

void InquireUI::BindPhonePopup() {
    AddButtonClickEvent("popup_confirm_button", [this] { OnConfirmNumber(); });
    // Giving up the number entry brings the listing's page back, if its sheet is visible.
    AddButtonClickEvent("popup_close_button", [this] {
        parts->phonePopup.Hide();
        ShowHoDetailWebView();
    });
    AddButtonClickEvent("private_terms_button", [this] { OpenConsentPage("/agree/v2/user-privacy-sms/index.html"); });
    AddButtonClickEvent("third_terms_button", [this] {
        // A user without a number in `UserNo` is passed as an empty `user_no`.
        OpenConsentPage(QueryHelper::EscapeURL("/agree/v2/user-thirdparty-sms/index.html",
                                               {{"user_no", InquiringUser().UserNo.value_or("")}}));
    });
}

void InquireUI::BindConfirmation() {
    AddButtonClickEvent("bottom_popup_inquire_button", [this] { OnClickSend(); });
    AddButtonClickEvent("bottom_popup_close_button", [this] {
        parts->analytics.ConfirmationClicked(false);
        parts->bottomPopup->SetActive(false);
        ShowHoDetailWebView();
    });
    AddButtonClickEvent("change_phone_number", [this] { OnClickChangeNumber(); });
    AddButtonClickEvent("terms_button", [this] { UICollection().Open<TermsAndPoliciesPopup>(); });
    AddButtonClickEvent("help_button", [this] { SetActive("tool_tip_help", !IsActive("tool_tip_help")); });

    // The completion popup may still be waiting for the listing's detail at this point. `Show`
    // leaves the headline alone, so the success set here is kept when it opens.
    parts->sender.accepted.Add([this](std::optional<int> id) {
        parts->analytics.Accepted(id);
        parts->completion.SetAccepted(true);
    });
    parts->sender.failed.Add(this, &InquireUI::OnSendFailed);
    parts->sender.finished.Add([this](const std::string& number) {
        if (const auto sheet = FindVisible<HoDetailWebView>(UICollection()))
            sheet->SendPhoneNumberToWebView(number);
        // Also ends `IsSending`, which reads this button.
        parts->sendButton->SetInteractable(true);
    });
}

void InquireUI::BindCompletion() {
    AddButtonClickEvent("sys_ok_btn", [this] { OnCloseCompletePopupClick(false); });
    AddButtonClickEvent("close_btn", [this] { OnCloseCompletePopupClick(true); });
    AddButtonClickEvent("sys_change_number", [this] { OnClickChangeNumber(); });
    AddButtonClickEvent("send_inquire_btn", [this] { parts->handler->OnClickInquireButtonByChangePhoneNumber(); });
    AddButtonClickEvent("inquire_cancel_btn", [this] {
        parts->analytics.CancelAnswered(true);
        HideCompletePopup();
    });
}

void InquireUI::Begin(const UIParam& param) {
    const auto& inquiry = param.Require<InquireUIParam>();
    ScreenUI::Begin(param);
    TakeSubject(inquiry);

    UiState& state = UiHelper::State();
    // Clears the folded state of an earlier visit; otherwise `ShowListing` would keep the new card
    // closed.
    parts->cards.Hide();
    state.OpenAgentCard();
    // The listing's card needs the detail, because its agent comes from there. A tradable item
    // without detail falls through to the complex's agent, and with neither of them no card is
    // shown.
    if (inquiry.Item && inquiry.Item->IsTradable() && inquiry.ItemDetailData)
        FillListingCard(*inquiry.ItemDetailData);
    else if (inquiry.PartnersAgent)
        parts->cards.ShowPartner(parts->subject);
    parts->analytics.CardShown();

    // These subscriptions are removed in `Close` under the same owner.
    state.OnRetryPhoneVerification.AddOnce(this, &InquireUI::OpenPhoneAuth);
    state.OnUpdatePhoneVerification.AddOnce(this, &InquireUI::UpdatePhoneNumber);
    parts->handler->Begin();

    const std::string& hostsNumber = InquiringUser().PhoneNumber;
    // A logged-in user gets the host's number. Otherwise the number stored on an earlier occasion
    // is preferred, with the host's as the fallback.
    UpdatePhoneNumber(IsLogin() ? hostsNumber : StoredPhoneNumber().value_or(hostsNumber));
    parts->phonePopup.Hide();
    parts->bottomPopup->SetActive(false);
    HideCompletePopup();
}

void InquireUI::Do() {
    parts->phonePopup.AvoidKeyboard();
}

void InquireUI::Close() {
    ScreenUI::Close();
    // Also stops an opening that is still waiting for the detail, which could otherwise show the
    // popup on a closed screen.
    HideCompletePopup();
    parts->sender.Cancel();
    parts->handler->Close();
    UiHelper::State().OnRetryPhoneVerification.RemoveAll(this);
    UiHelper::State().OnUpdatePhoneVerification.RemoveAll(this);
}

void InquireUI::TakeSubject(const InquireUIParam& param) {
    // The whole subject is replaced. `listingAgent` is not named here and so returns to its
    // default, which keeps the agent of the last visit out of this one; `FillListingCard` sets it
    // afterwards.
    parts->subject = {.danjiId = services->danji.DanjiId(),
                      .serviceType = services->danji.ServiceType(),
                      .dong = analytics::SelectedDongName(*services),
                      .ho = analytics::SelectedHoName(*services),
                      .fromHoDetailView = param.FromHoDetailView,
                      .item = param.Item,
                      .listingAgentProfile = param.PartnerAgent,
                      .partner = param.PartnersAgent};
}

void InquireUI::FillListingCard(const ItemDetailData& detail) {
    // The agent has to be in the subject before `ShowListing`, which reads it from there. A detail
    // without an agent changes nothing: in `Begin` no card appears, and in a later refresh the
    // agent already held remains.
    if (const ItemAgent* agent = detail.GetDisplaytAgent()) {
        parts->subject.listingAgent = *agent;
        parts->cards.ShowListing(parts->subject, detail.item ? detail.item->description : "");
    }
}

void InquireUI::OnClickAgentImage() {
    parts->analytics.AgentClicked();
    services->manager.Pages().OpenAgentProfileWebView(parts->subject.AgentId());
}

// The plain number is kept for sending; the hyphenated form goes to the confirmation's input field
// and the completion popup alike.
void InquireUI::UpdatePhoneNumber(const std::string& number) {
    parts->phoneNumber = number;
    const std::string shown = GetPhoneNumberWithHypen(number);
    Find<TextField>("bottom_phone_input")->SetText(shown);
    SetText("sys_phone_number", LiteralText(shown));
}

void InquireUI::ShowPhoneInputPopup() {
    parts->phonePopup.Show();
}

void InquireUI::OnConfirmNumber() {
    const std::string number = parts->phonePopup.Number();
    // The popup stays open after the message, so the entry can be corrected.
    if (!IsPhoneNumber(number))
        return ShowToast("핸드폰 번호를 확인해주세요.");

    parts->phonePopup.Hide();
    UpdatePhoneNumber(number);
    ShowBottomPopup();
}

void InquireUI::OnClickChangeNumber() {
    parts->analytics.ChangeNumberClicked();
    // Logged-in users change their number by verifying it, and the confirmation stays open
    // meanwhile. Others type it in, so the confirmation is closed here and opened again by
    // `OnConfirmNumber`.
    if (IsLogin())
        return VerifyPhone();

    ShowPhoneInputPopup();
    parts->bottomPopup->SetActive(false);
}

void InquireUI::VerifyPhone() {
    if (parts->subject.fromHoDetailView)
        UiHelper::State().ShowPhoneVerification();
    else
        OpenPhoneAuth();
}

void InquireUI::ShowBottomPopup() {
    // The help may have been left open the last time.
    SetActive("tool_tip_help", false);
    parts->bottomPopup->SetActive(true);
    parts->bottomPopup->SetAsLastSibling();
}

bool InquireUI::IsShowBottomPopup() const {
    return parts->bottomPopup->ActiveSelf();
}

// The send button doubles as the flag: `OnClickSend` disables it for an inquiry about a listing,
// and the sender's `finished` enables it again. An inquiry to the complex's agent leaves it
// enabled and does not count as sending.
bool InquireUI::IsSending() const {
    return !parts->sendButton->Interactable();
}

void InquireUI::OnClickSend() {
    if (parts->phoneNumber.empty())
        return;
    // With nobody to send to, the press ends like a failed send: a message, and the popups closed.
    const std::optional<InquiryTarget> target = PreferredTarget(parts->subject);
    if (!target)
        return OnSendFailed(UnknownInquiryError);

    // An inquiry to the complex's agent leaves the button usable, so an earlier one may still be
    // under way when the next is sent.
    parts->sender.Cancel();
    if (target == InquiryTarget::Listing) {
        parts->analytics.ConfirmationClicked(true);
        parts->sendButton->SetInteractable(false);
        NativeAPI::SendFirebaseLogEvent("purchase_apt");
    }

    // Before the send, which may fail at once and then takes the popup back.
    parts->completion.SetAccepted(false);
    // An opening left from an earlier press would otherwise show the popup a second time.
    parts->completionOpening.StopAll();
    parts->completionOpening.Run(ShowCompletePopup());
    const AWSPinpointSetting& user = InquiringUser();
    parts->sender.Send(user.Hauth, InquiryBody(parts->subject, *target, user, parts->phoneNumber,
                                               DataProvider().Options().IsHestara()));
}

void InquireUI::OnSendFailed(const std::string& reason) {
    ShowToast(reason);
    // Covers a popup that is already open as well as one still waiting to open.
    HideCompletePopup();
    // Has to be tested before the two popups are hidden below, or the listing's page would not
    // come back.
    if (parts->phonePopup.IsShown() || IsShowBottomPopup())
        ShowHoDetailWebView();
    parts->phonePopup.Hide();
    parts->bottomPopup->SetActive(false);
}

// For a tradable listing the detail is fetched again first, so that the popup shows the agent's
// present status; other subjects open it without a wait. The send does not depend on this and goes
// on meanwhile.
Task<> InquireUI::ShowCompletePopup() {
    // A copy, because its address is handed to a call that is awaited, and the subject can be
    // assigned anew in that time.
    if (const std::optional<ItemData> item = parts->subject.item; item && item->IsTradable()) {
        try {
            if (const auto detail = co_await services->manager.Details().GetSelectedItemDetail(true, &*item))
                FillListingCard(*detail);
        } catch (const std::exception&) {
            // The refresh only brings the agent's status up to date; the one held will do.
        }
    }
    parts->completion.Show(parts->subject);
}

bool InquireUI::IsShowCompletePopup() const {
    return parts->completion.IsShown();
}

void InquireUI::HideCompletePopup() {
    // Stopped before hiding, so that a waiting `ShowCompletePopup` cannot bring the popup back.
    parts->completionOpening.StopAll();
    parts->completion.Hide();
}

void InquireUI::OnCloseCompletePopupClick(bool isCloseClick) {
    HideCompletePopup();
    parts->bottomPopup->SetActive(false);
    ShowHoDetailWebView();
    parts->analytics.CompletionClosed(isCloseClick);
}

void InquireUI::OpenPhoneAuth() {
    UICollection().Open<PhoneAuthWebView>(PhoneAuthWebView::PhoneAuthWebViewParam{.Hauth = InquiringUser().Hauth});
}

void InquireUI::OpenConsentPage(std::string_view path) {
    // The paths start with a slash and are appended directly to the configured host.
    const std::string url = Settings::Current().Text("hosts.terms.consent").append(path);
    UICollection().Open<TermsWebView>(TermsWebView::TermsWebViewParam{.Url = url});
}

void InquireUI::ShowToast(std::string_view message) {
    UICollection().Open<ToastMessage>(
        ToastMessage::CreateUiParam(LiteralText(message), ToastMessage::ToastPosition::Center, false));
}

void InquireUI::ShowHoDetailWebView() {
    // Does nothing when no such sheet is visible, so callers need not know where the inquiry was
    // started.
    if (const auto sheet = FindVisible<HoDetailWebView>(UICollection()))
        sheet->ShowWebview();
}

}  // namespace plinth::danji
