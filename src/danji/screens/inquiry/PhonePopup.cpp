#include "danji/screens/inquiry/PhonePopup.h"

#include "danji/screens/inquiry/PhoneNumber.h"
#include "engine/canvas/Canvas.h"
#include "engine/system/Screen.h"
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
    return sinceMidnight >= 8h && sinceMidnight < 23h;
}

}  // namespace

PhonePopup::PhonePopup(ScreenUI& screen)
    : screen(screen),
      popup(screen.Find<RectTransform>("phone_input_popup")->Object()),
      card(screen.Find<RectTransform>("popup_bg")),
      field(screen.Find<TextField>("phone_input")),
      allTerms(screen.Find<Toggle>("all_terms_toggle")),
      privateTerms(screen.Find<Toggle>("private_terms_toggle")),
      thirdTerms(screen.Find<Toggle>("third_terms_toggle")) {
    field->valueChanged.Add(this, [this](const std::string&) { Refresh(); });
    allTerms->valueChanged.Add(this, &PhonePopup::SetConsents);
    for (const Ref<Toggle>& consent : {privateTerms, thirdTerms})
        consent->valueChanged.Add(this, [this](bool) { Refresh(); });

    screen.AddButtonClickEvent("open_terms_button", [this] { ExpandTerms(true); });
    screen.AddButtonClickEvent("close_terms_button", [this] { ExpandTerms(false); });
}

void PhonePopup::Show() {
    const std::optional<std::string> stored = StoredPhoneNumber();
    screen.SetActive("popup_alert", !IsBusinessHours());
    field->SetText(stored.value_or(""));
    SetConsents(true);
    ExpandTerms(false);

    popup->SetActive(true);
    popup->SetAsLastSibling();
    if (!stored)
        field->Focus();
}

void PhonePopup::AvoidKeyboard() {
    if (!IsShown())
        return;

    float rise = 0;
    if (const int keyboard = Screen::Metrics().keyboardHeight; keyboard > LeastKeyboardHeight) {
        const float scale = popup->GetComponentInParent<Canvas>()->ScaleFactor();
        rise = card->Height() / 2 - (Screen::Size().y / 2 - keyboard) / scale + GapAboveKeyboard;
    }
    card->SetAnchoredY(rise);
}

void PhonePopup::SetConsents(bool given) {
    privateTerms->SetOnWithoutNotify(given);
    thirdTerms->SetOnWithoutNotify(given);
    Refresh();
}

void PhonePopup::Refresh() {
    allTerms->SetOnWithoutNotify(privateTerms->IsOn() && thirdTerms->IsOn());
    screen.SetButtonInteractable("popup_confirm_button", allTerms->IsOn() && IsPhoneNumber(Number()));
}

void PhonePopup::ExpandTerms(bool expand) {
    for (const Ref<Toggle>& consent : {privateTerms, thirdTerms})
        consent->Object().Parent()->SetActive(expand);
    screen.SetActive("divider", expand);
    screen.SetActive("close_terms_button", expand);
    screen.SetActive("open_terms_button", !expand);
}

}  // namespace plinth::danji
