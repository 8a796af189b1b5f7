/*
 * Takes the form from opening to sending: Begin resets it and covers the tour, the field and
 * toggle handlers recheck the input and switch the confirm button, and confirming posts the
 * request in a task of its own. PhoneNumberText holds the number without hyphens and is what gets
 * checked and sent, while the field shows a formatted copy. The checks draw their own warnings as
 * they run, so the order in which a handler calls them decides which message the user sees. Close
 * stops both tasks and takes back the cover and the listeners that Begin set up.
 */
#include "modelhouse/screens/ModelhouseInquireUI.h"

#include "data/records/Polygon.h"
#include "data/rest/NetworkManager.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Panel.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/widgets/TextField.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/render/Texture.h"
#include "engine/system/Settings.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/net/WebRequestException.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/core/ModelhouseAudioController.h"
#include "modelhouse/core/TourAnalytics.h"
#include "modelhouse/screens/ModelhouseChatbotWebViewUI.h"
#include "modelhouse/screens/ModelhouseEventImage.h"
#include "modelhouse/screens/ModelhouseToastMessage.h"
#include "ui/helpers/PhoneNumber.h"
#include "ui/sheets/TermsWebView.h"

namespace plinth::modelhouse {
namespace {

constexpr Color WarningColor = Color::Hex(0xED0D00);
// Counted in digits, without hyphens. An entry of 12 digits is left in the field as it was typed.
constexpr std::size_t LongestNumber = 11;
// What the form counts as opened by the scene, which gives no place.
constexpr const char* SceneSection = "투어";
/// The form stands over the tour without its controls, the scene out of focus behind it.
constexpr TourCover Covered{.hud = true, .depthOfField = true};

// Either the system or the model is enough to count as iOS; everything else is reported as
// android.
std::string DeviceType() {
    const DeviceFacts& device = Engine::Current().Options().device;
    return device.operatingSystem.starts_with("iOS") || device.model.starts_with("iPhone") ? "ios" : "android";
}

}  // namespace

ModelhouseInquireUI::ModelhouseInquireUI() = default;

ModelhouseInquireUI::~ModelhouseInquireUI() = default;

void ModelhouseInquireUI::Initialize() {
    ScreenUI::Initialize();
    Loading = Object().Require("loading");
    EventImage = Object().Require<RawImage>("EventImage");
    // The names stand in the order of ConsentIndex, which picks the toggles below: Consent(Third)
    // is "third_terms_toggle". Changing one order without the other would check the wrong consent.
    form.emplace(Object(), std::initializer_list<std::string_view>{"private_terms_toggle", "third_terms_toggle",
                                                                   "recvinfo_terms_toggle"});
    InputField = form->Field();
    AllTermsToggle = form->All();
    PrivateTermsToggle = form->Consent(Private);
    ThirdTermsToggle = form->Consent(Third);
    RecvInfoTermsToggle = form->Consent(RecvInfo);
    PopupBg = Object().Require<RectTransform>("popup_bg");
    KeyboardOffset = Object().Require<RectTransform>("keyboard_offset");
    Toggles = Object().Require<RectTransform>("02_Toggles");
    Loading->SetActive(false);
    // Hyphens are let through because the field also shows formatted numbers; OnEndEdit takes them
    // out again.
    InputField->SetCharacterTest([](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'-'; });

    AddButtonClickEvent("popup_confirm_button", [this] { OnClickPopupConfirmButton(); });
    AddButtonClickEvent("close_button", [this] { OnClickPopupCloseButton(); });
    AddButtonClickEvent("close_button2", [this] { OnClickPopupCloseButton(); });
    AddButtonClickEvent("open_terms_button", [this] { OnClickOpenTermsButton(); });
    AddButtonClickEvent("close_terms_button", [this] { OnClickOpenTermsButton(); });
    AddButtonClickEvent("private_terms_button", [this] { OpenTerms("/terms/single/user-privacy-sales/"); });
    AddButtonClickEvent("third_terms_button", [this] { OpenTerms("/terms/single/user-thirdparty-consent/"); });
    AddButtonClickEvent("recvinfo_terms_button", [this] { OpenTerms("/terms/single/user-marketing-receive/"); });
    AddButtonClickEvent("event_notice_button", [this] { OpenTerms("/terms/single/user-event-precautions"); });
    AddButtonClickEvent("chatbot_button", [this] { OnClickChatbot(); });
    // A sent request only starts the closing animation, and this is what then closes the screen.
    AddAnimationEndEvent("background", "Close", [this] { Close(); });
}

void ModelhouseInquireUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    const auto* opening = param.As<ModelhouseInquireUIParam>();
    sectionName = opening ? opening->sectionName : SceneSection;
    open = true;
    // Close must uncover with the same value, once for each opening.
    modelhouseManager->Covering().CoverTour(Covered);
    RegisterEvent();
    ClearInputField();

    // Set silently, because the listeners are already registered and would record the reset as a
    // click.
    AllTermsToggle->SetOnWithoutNotify(false);
    form->SetConsents(false);
    SetConfirmable(false);
    ExpandTerms(false);

    // A picture kept from an earlier opening shows at once; only without one is a download
    // started.
    EventImage->Object().SetActive(EventImage->GetTexture() != nullptr);
    if (!EventImage->GetTexture())
        eventImageDownload.Run(LoadEventImage());

    ShowWarning({});
    for (const char* mark : {"ToggleWarning1", "ToggleWarning2", "ToggleWarning3"})
        SetActive(mark, false);
    Object().Require<Panel>("phone_frame").SetColor(colors::White);
    IsDirtyPhoneNumerInput = false;
    PhoneNumberText.clear();
    Object().Require<Animator>("background").SetTrigger("Open");
    // A view has no button to name, and it goes out without the campaign code.
    Record(PinpointEventType::HS_SCREEN_VIEW, nullptr, false);
}

void ModelhouseInquireUI::Do() {
    // The keyboard pushes the form up, as far as it covers the screen.
    const float keyboard = form->KeyboardHeight();
    KeyboardOffset->SetWidth(PopupBg->Width());
    KeyboardOffset->SetHeight(keyboard);
    // The picture makes way while the keyboard is up, so that the form still fits below the status bar.
    if (IsActive("event") != (keyboard == 0)) {
        // Reached only when the keyboard has come or gone, so the objects are not switched on
        // every frame.
        SetActive("event", keyboard == 0);
        SetActive("event_notice", keyboard == 0);
    }
}

void ModelhouseInquireUI::LastDo() {
    // The flag set by OnEndEdit makes this run once per edit, outside the field's own callback.
    // The exchange comes first, so the flag is cleared even for a number too long to format.
    if (!std::exchange(IsDirtyPhoneNumerInput, false) || PhoneNumberText.size() > LongestNumber)
        return;
    InputField->SetText(FormatPhoneNumber(PhoneNumberText));
    InputField->MoveCaretToEnd();
}

void ModelhouseInquireUI::Close() {
    ScreenUI::Close();
    // The screen can be closed by its button and again by the end of the animation. Only the first
    // call after Begin goes on, so the tour is not uncovered twice.
    if (!std::exchange(open, false))
        return;

    UnregisterEvent();
    // Leaving abandons a request still under way, so its answer neither opens the toast nor writes
    // a warning.
    request.StopAll();
    eventImageDownload.StopAll();
    // A stopped download never reaches its own line that hides this sign.
    Loading->SetActive(false);
    modelhouseManager->Covering().UncoverTour(Covered);
}

void ModelhouseInquireUI::RegisterEvent() {
    // Removing first leaves one set of listeners even if the form begins twice without closing.
    UnregisterEvent();
    InputField->editingStarted.Add(this, &ModelhouseInquireUI::OnSelectInput);
    InputField->editingEnded.Add(this, &ModelhouseInquireUI::OnEndEdit);
    form->Listen(
        this, [this](bool value) { OnChangeAllTermsToggle(value); }, [this] { OnChangeSubTermsToggle(); });
}

void ModelhouseInquireUI::UnregisterEvent() {
    InputField->editingStarted.RemoveAll(this);
    InputField->editingEnded.RemoveAll(this);
    form->StopListening(this);
}

void ModelhouseInquireUI::ClearInputField() {
    InputField->SetText("");
    PhoneNumberText.clear();
}

void ModelhouseInquireUI::ExpandTerms(bool expand) {
    form->ExpandTerms(expand);
    Toggles->RebuildLayout();
}

bool ModelhouseInquireUI::CheckPhoneNumber() {
    // Clears whatever message is up, one about the terms included, before judging the number.
    ShowWarning({});
    Panel& frame = Object().Require<Panel>("phone_frame");
    frame.SetColor(colors::White);
    if (IsPhoneNumber(PhoneNumberText))
        return true;
    frame.SetColor(WarningColor);
    ShowWarning("휴대전화 번호를 확인해주세요");
    return false;
}

bool ModelhouseInquireUI::CheckTermsToggle() {
    form->ShowAllGiven();
    for (const char* mark : {"ToggleWarning1", "ToggleWarning2", "ToggleWarning3"})
        SetActive(mark, false);
    // Only the first missing consent is marked: with both off, "ToggleWarning2" shows and
    // "ToggleWarning3" stays hidden. The optional consent is not asked about, so it never holds
    // back the button.
    const char* missing = !PrivateTermsToggle->IsOn() ? "ToggleWarning2"
                          : !ThirdTermsToggle->IsOn() ? "ToggleWarning3"
                                                      : nullptr;
    if (!missing)
        return true;
    // The wording depends on whether the single consents are unfolded. An older message is not
    // cleared when nothing is missing; the toggle handlers leave that to CheckPhoneNumber, which
    // they call next.
    ShowWarning(form->TermsExpanded() ? "필수 약관에 동의해주세요" : "약관에 동의해주세요");
    SetActive("ToggleWarning1", true);
    SetActive(missing, true);
    return false;
}

// An empty text hides the message, which is how the checks clear it.
void ModelhouseInquireUI::ShowWarning(std::string text) {
    SetActive("WarningMessage", !text.empty());
    SetText("WarningMessage", LiteralText(text));
}

void ModelhouseInquireUI::SetConfirmable(bool confirmable) {
    SetButtonInteractable("popup_confirm_button", confirmable);
}

void ModelhouseInquireUI::OnSelectInput(const std::string&) {
    // Editing starts from the bare digits, so the user does not have to delete around hyphens.
    InputField->SetText(PhoneNumberText);
    InputField->MoveCaretToEnd();
}

void ModelhouseInquireUI::OnEndEdit(const std::string& text) {
    PhoneNumberText = text;
    // "12-34" becomes "1234", the form that IsPhoneNumber, LastDo and the request are given.
    std::erase(PhoneNumberText, '-');
    // The number goes first, so that after an edit its own warning shows; the terms are looked at
    // only once it passes.
    SetConfirmable(CheckPhoneNumber() && CheckTermsToggle());
    IsDirtyPhoneNumerInput = true;
}

void ModelhouseInquireUI::OnChangeAllTermsToggle(bool value) {
    Record(PinpointEventType::HS_SCREEN_CLICK, "모두동의", true);
    // While a single consent is being handled, a change of this toggle follows from that consent.
    // Passing it on to all of them would overwrite what the user has just chosen.
    if (IsClickSubTermsToggle)
        return;
    form->SetConsents(value);
    // Here the terms go first, so a toggle is answered with the warning about consents before one
    // about the number.
    SetConfirmable(CheckTermsToggle() && CheckPhoneNumber());
}

void ModelhouseInquireUI::OnChangeSubTermsToggle() {
    // Raised around the check, because CheckTermsToggle has the form update itself and that may
    // call OnChangeAllTermsToggle in turn.
    IsClickSubTermsToggle = true;
    SetConfirmable(CheckTermsToggle() && CheckPhoneNumber());
    IsClickSubTermsToggle = false;
}

void ModelhouseInquireUI::OnClickOpenTermsButton() {
    modelhouseManager->AudioController().PlayUISFX();
    ExpandTerms(!form->TermsExpanded());
}

void ModelhouseInquireUI::OpenTerms(std::string_view path) {
    modelhouseManager->AudioController().PlayUISFX();
    UICollection().Open<TermsWebView>(
        TermsWebView::TermsWebViewParam{.Url = Settings::Current().Text("hosts.terms.sale").append(path)});
}

void ModelhouseInquireUI::OnClickChatbot() {
    modelhouseManager->AudioController().PlayUISFX();
    UICollection().Open<ModelhouseChatbotWebViewUI>(ModelhouseChatbotWebViewUI::ModelhouseChatbotParam{});
}

void ModelhouseInquireUI::OnClickPopupConfirmButton() {
    Record(PinpointEventType::HS_SCREEN_CLICK, "분양정보받기", true);
    modelhouseManager->AudioController().PlayUISFX();
    // A new press replaces a request still running, so at most one answer is awaited.
    request.StopAll();
    request.Run(RequestInquire(PhoneNumberText));
}

void ModelhouseInquireUI::OnClickPopupCloseButton() {
    modelhouseManager->AudioController().PlayUISFX();
    // Closes at once rather than waiting for the animation's end, unlike the path after a sent
    // request.
    Object().Require<Animator>("background").SetTrigger("Close");
    Close();
}

Task<> ModelhouseInquireUI::LoadEventImage() {
    Loading->SetActive(true);
    // Qualified, because the member of the same name hides the free function. Its answer is not
    // needed: without a texture, the next Begin tries again.
    co_await modelhouse::LoadEventImage(EventImage, DataProvider().Stage().AssetBundleEndPoint, "event_inquire.png");
    Loading->SetActive(false);
}

Task<> ModelhouseInquireUI::RequestInquire(std::string phoneNumber) {
    // Off from the moment of sending, so one press is not followed by another; the next passed
    // check of number and consents turns it on again.
    SetConfirmable(false);
    const CampaignPreConsultingRequestData body{
        .campaign_id = modelhouseManager->Campaign().CampaignId(),
        .area_danji_id = 0,
        .domain = "hestara_3d_vesk",
        .user_phone = std::move(phoneNumber),
        .device_type = DeviceType(),
        .marketing_source = modelhouseManager->Campaign().MktSource(),
        .marketing_approvement = RecvInfoTermsToggle->IsOn(),
    };

    constexpr const char* NotSent = "신청하지 못했어요. 잠시 후 다시 시도해주세요";
    BaseResponse<CampaignPreConsultingResponseData> reply;
    // A failed connection and an unreadable answer are treated alike: the cause goes to the log
    // and the user gets the general message.
    std::string failure;
    try {
        reply = co_await networkManager->DanjiAPIV2.PostCampaignPreConsulting(body);
    } catch (const WebRequestException& error) {
        failure = error.what();
    } catch (const MalformedData& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        Logger("ModelhouseInquireUI").WriteWarning("No answer to the request: {}", failure);
        ShowWarning(NotSent);
        co_return;
    }

    // An answer may come without data; the empty default then stands in, and its empty message
    // leads to the general text below.
    const CampaignPreConsultingResponseData answer = reply.data.value_or(CampaignPreConsultingResponseData{});
    if (!reply.success) {
        // A refusal without a reason would leave the user before a button that does nothing.
        ShowWarning(answer.message.empty() ? NotSent : answer.message);
        co_return;
    }

    // Only the animation is started here. Close would stop the request scope, in which this very
    // task is still running with the toast and the event ahead of it.
    Object().Require<Animator>("background").SetTrigger("Close");
    UICollection().Open<ModelhouseToastMessage>(ModelhouseToastMessage::CreateUiParam(
        "신청 완료", "안내를 위해 휴대폰 번호로 연락드릴 예정이오니 모르는 번호라도 꼭 받아주세요"));
    // Reached only after an accepted request, so failures and refusals are not counted as a
    // purchase event.
    EventAttributes after{{"section_name", sectionName}};
    modelhouseManager->Campaign().AddCampaignCode(after);
    after.emplace_back("campaign_offer_id", std::to_string(answer.campaignOfferId));
    RecordTourEvent(PinpointEventType::APART_PURCHASE, ScreenType::PLINTH_SALE3DTOUR, {{"button_name", "분양안내받기"}},
                    after);
}

void ModelhouseInquireUI::Record(PinpointEventType type, const char* buttonName, bool withCode) const {
    EventAttributes before;
    // A null name leaves the attribute out altogether.
    if (buttonName)
        before.emplace_back("button_name", buttonName);
    EventAttributes after{{"dialog_name", "분양정보받기신청"}, {"section_name", sectionName}};
    if (withCode)
        modelhouseManager->Campaign().AddCampaignCode(after);
    RecordTourEvent(type, ScreenType::PLINTH_SALE3DTOUR, std::move(before), after);
}

}  // namespace plinth::modelhouse
