/*
 * Binds the phone field, the consent toggles and the buttons that fold their rows, and keeps the
 * overall toggle in step with the single ones. Methods with "WithoutNotify" change what is shown
 * without waking the listeners that Listen has added; SetConsents does wake them. The keyboard and
 * screen heights are pixels converted through the scale of the canvas that holds the field.
 */
#include "ui/helpers/PhoneConsentForm.h"

#include "engine/canvas/Canvas.h"
#include "engine/system/Screen.h"

namespace plinth::inline ui {

PhoneConsentForm::PhoneConsentForm(SceneObject& root, std::initializer_list<std::string_view> consentNames)
    : field(root.Require<TextField>("phone_input")),
      all(root.Require<Toggle>("all_terms_toggle")),
      openTerms(root.Require("open_terms_button")),
      closeTerms(root.Require("close_terms_button")) {
    for (std::string_view name : consentNames)
        consents.emplace_back(root.Require<Toggle>(name));
}

bool PhoneConsentForm::AllGiven() const {
    return std::ranges::all_of(consents, [](const Ref<Toggle>& consent) { return consent->IsOn(); });
}

// Were this to notify, the `allChanged` listener would run as if the user had tapped the overall
// toggle, though only a single consent had changed.
void PhoneConsentForm::ShowAllGiven() {
    all->SetOnWithoutNotify(AllGiven());
}

void PhoneConsentForm::SetConsents(bool given) {
    for (const Ref<Toggle>& consent : consents)
        consent->SetOn(given);
}

void PhoneConsentForm::SetConsentsWithoutNotify(bool given) {
    for (const Ref<Toggle>& consent : consents)
        consent->SetOnWithoutNotify(given);
}

// Covers the same toggles as Listen, so a toggle added there has to be added here too.
void PhoneConsentForm::StopListening(const Tracked* owner) {
    all->valueChanged.RemoveAll(owner);
    for (const Ref<Toggle>& consent : consents)
        consent->valueChanged.RemoveAll(owner);
}

void PhoneConsentForm::ExpandTerms(bool expand) {
    for (const Ref<Toggle>& consent : consents)
        consent->Object().Parent()->SetActive(expand);
    openTerms->SetActive(!expand);
    closeTerms->SetActive(expand);
}

// The first row speaks for all of them, since ExpandTerms switches them together. The form
// therefore needs at least one consent name.
bool PhoneConsentForm::TermsExpanded() const {
    return consents.front()->Object().Parent()->ActiveSelf();
}

// The threshold is compared in raw screen pixels, before any scaling. A keyboard exactly
// `leastPixels` high still counts as absent, as does any keyboard when the field has no canvas and
// the scale is 0.
float PhoneConsentForm::KeyboardHeight(int leastPixels) const {
    const float scale = CanvasScale();
    return Screen::Metrics().keyboardHeight > leastPixels && scale > 0 ? TextField::KeyboardHeight(scale) : 0;
}

float PhoneConsentForm::ScreenHeight() const {
    return Screen::Size().y / CanvasScale();
}

float PhoneConsentForm::CanvasScale() const {
    const Ref<Canvas> canvas = field->Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 0;
}

}  // namespace plinth::inline ui
