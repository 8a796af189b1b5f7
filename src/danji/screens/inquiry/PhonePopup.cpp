/*
 * Runs the popup that collects a phone number and consents. Edits and toggles lead to Refresh,
 * which enables the confirm button only while all consents are given and the number passes
 * IsPhoneNumber. Show resets the popup each time, and AvoidKeyboard then places the card frame by
 * frame.
 */
#include "danji/screens/inquiry/PhonePopup.h"

#include "danji/screens/inquiry/PhoneNumber.h"
#include "engine/system/Time.h"

namespace plinth::danji {
namespace {

/// Hosts report a few pixels even without a keyboard.
constexpr int LeastKeyboardHeight = 10;
constexpr float GapAboveKeyboard = 124;

bool IsBusinessHours() {
    using namespace std::chrono;
    const WallTime now = Time::Local();
    const auto sinceMidnight = now - floor<days>(now);
    // The start is included and the end is not: the alert is hidden at 08:00 and 22:59, and shown
    // at 23:00.
    return sinceMidnight >= 8h && sinceMidnight < 23h;
}

}  // namespace

PhonePopup::PhonePopup(ScreenUI& screen)
    : screen(screen),
      popup(screen.Find<RectTransform>("phone_input_popup")->Object()),
      card(screen.Find<RectTransform>("popup_bg")),
      form(screen.Object(), {"private_terms_toggle", "third_terms_toggle"}) {
    form.Field().valueChanged.Add(this, [this](const std::string&) { Refresh(); });
    form.Listen(
        this, [this](bool given) { SetConsents(given); }, [this] { Refresh(); });

    screen.AddButtonClickEvent("open_terms_button", [this] { ExpandTerms(true); });
    screen.AddButtonClickEvent("close_terms_button", [this] { ExpandTerms(false); });
}

void PhonePopup::Show() {
    const std::optional<std::string> stored = StoredPhoneNumber();
    screen.SetActive("popup_alert", !IsBusinessHours());
    form.Field().SetText(stored.value_or(""));
    SetConsents(true);
    ExpandTerms(false);

    popup->SetActive(true);
    popup->SetAsLastSibling();
    if (!stored)
        form.Field().Focus();
}

void PhonePopup::AvoidKeyboard() {
    if (!IsShown())
        return;

    float rise = 0;
    // Measured from the screen's centre. With a screen of 2000, a keyboard of 800 and a card of
    // 600, the rise is 300 - 200 + 124 = 224: the card's lower edge lies at -76, which is 124
    // above the keyboard's top at -200. Without a keyboard the card returns to 0.
    if (const float keyboard = form.KeyboardHeight(LeastKeyboardHeight); keyboard > 0)
        rise = card->Height() / 2 - (form.ScreenHeight() / 2 - keyboard) + GapAboveKeyboard;
    card->SetAnchoredY(rise);
}

void PhonePopup::SetConsents(bool given) {
    // The toggles change silently here, so Refresh has to be called by hand to update the confirm
    // button.
    form.SetConsentsWithoutNotify(given);
    Refresh();
}

void PhonePopup::Refresh() {
    form.ShowAllGiven();
    screen.SetButtonInteractable("popup_confirm_button", form.All().IsOn() && IsPhoneNumber(Number()));
}

void PhonePopup::ExpandTerms(bool expand) {
    form.ExpandTerms(expand);
    screen.SetActive("divider", expand);
}

}  // namespace plinth::danji
