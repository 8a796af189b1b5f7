/*
 * Chooses the next step of an inquiry from three facts: login, verified number and whether direct
 * consulting is available. The button methods check `CanInquire`, log the press and end in
 * `Proceed`, which opens a popup, asks for verification or hands over to the host. Requests from
 * the web page and finished verifications arrive through subscriptions held between `Begin` and
 * `Close`.
 */
#include "danji/screens/inquiry/InquireUIHandlerV1.h"

#include "danji/core/Messages.h"
#include "danji/screens/inquiry/InquireUI.h"
#include "danji/screens/inquiry/InquiryMessages.h"
#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/WebScreens.h"
#include "engine/async/Waits.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "framework/messaging/NativeAPI.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

void InquireUIHandlerV1::Begin() {
    UiHelper::State().OnCompletePhoneVerification.AddOnce(this, &InquireUIHandlerV1::OnCompletePhoneVerification);
    Dispatcher::Get<MessageInquiryInWebView>().AddOnce(this, &InquireUIHandlerV1::OnInquiryInWebView);
}

void InquireUIHandlerV1::Close() {
    UiHelper::State().OnCompletePhoneVerification.RemoveAll(this);
    Dispatcher::Get<MessageInquiryInWebView>().RemoveAll(this);
    // This can cut `HideSheetAndShow` off between disabling the button and enabling it, hence the
    // next line.
    tasks.StopAll();
    parent.SetButtonInteractable("inquire_button", true);
}

void InquireUIHandlerV1::OnClickInquireButton() {
    const bool direct = subject.IsAvailableDirectConsulting();
    // A message about a listing needs its agent; a direct consultation goes on without one.
    if (!CanInquire() || (!direct && !subject.listingAgent))
        return;

    analytics.InquireClicked(direct);
    if (!direct && IsLogin())
        analytics.ConfirmationShown();
    Proceed();
}

void InquireUIHandlerV1::OnClickInquireButtonForInquirable() {
    if (!CanInquire())
        return;
    analytics.InquireClicked(subject.IsAvailableDirectConsulting());
    Proceed();
}

void InquireUIHandlerV1::OnClickInquireButtonByChangePhoneNumber() {
    analytics.ChangedNumberConfirmed();
    // The popup closes even when another send blocks the inquiry.
    parent.SetActive("change_phone_number_result_popup", false);
    if (!CanInquire())
        return;
    Proceed();
    parent.HideCompletePopup();
}

bool InquireUIHandlerV1::CanInquire() const {
    return subject.IsAvailableDirectConsulting() || !parent.IsSending();
}

// The order of the tests matters. A logged-out user with a message types a number and skips
// verification, but for a direct consultation the same user needs a verified one. The confirmation
// is reached by messages from logged-in, verified users.
void InquireUIHandlerV1::Proceed() {
    const bool direct = subject.IsAvailableDirectConsulting();
    if (!direct && !IsLogin())
        tasks.Run(HideSheetAndShow(&InquireUI::ShowPhoneInputPopup));
    else if (!InquiringUser().VerifiedPhone)
        parent.VerifyPhone();
    else if (direct)
        RequestDirectInquire();
    else
        tasks.Run(HideSheetAndShow(&InquireUI::ShowBottomPopup));
}

Task<> InquireUIHandlerV1::HideSheetAndShow(void (InquireUI::*showPopup)()) {
    // Holds its own reference to the screen and its own copy of the method pointer, since the
    // sheet may call it after this coroutine has been stopped.
    const auto show = [screen = Ref<InquireUI>(parent), showPopup] { ((*screen).*showPopup)(); };
    const Ref<HoDetailWebView> sheet = FindVisible<HoDetailWebView>(services.ui);
    if (!sheet) {
        show();
        co_return;
    }

    // Keeps a second press from starting the same step again while the sheet moves away.
    parent.SetButtonInteractable("inquire_button", false);
    sheet->HideWebview(show);
    // Not in the completion, which never comes when another movement takes over.
    co_await WaitUntil([sheet] { return sheet->Moving() != UnitSheet::Movement::Hide; });
    parent.SetButtonInteractable("inquire_button", true);
}

void InquireUIHandlerV1::RequestDirectInquire() {
    if (const std::optional<InquiryTarget> target = PreferredTarget(subject)) {
        if (target == InquiryTarget::Listing)
            NativeAPI::SendFirebaseLogEvent("purchase_apt");
        NativeAPI::SendMessageToReact(DirectConsultingMessage(subject, *target));
    }
    // Reached without a target too: the visit then ends with no message sent.
    services.framework.Quit();
}

void InquireUIHandlerV1::OnCompletePhoneVerification() {
    parent.UpdatePhoneNumber(InquiringUser().PhoneNumber);
    // A direct consultation continues by itself once the number is verified; a message waits for
    // another press.
    if (subject.IsAvailableDirectConsulting())
        RequestDirectInquire();
    else
        analytics.NumberChanged();
}

void InquireUIHandlerV1::OnInquiryInWebView() {
    // A press in the web page is treated like one on the matching card. `HasListingWithAgent`
    // comes first because the item is read right after it.
    if (subject.HasListingWithAgent() && subject.item->IsTradable())
        OnClickInquireButton();
    else
        OnClickInquireButtonForInquirable();
}

}  // namespace plinth::danji
