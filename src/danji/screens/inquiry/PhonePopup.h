#pragma once

#include "ui/core/ScreenUI.h"
#include "ui/helpers/PhoneConsentForm.h"

namespace plinth::danji {

/// The popup in which a user who is not logged in gives a phone number and two consents.
class PhonePopup : public Tracked {
public:
    explicit PhonePopup(ScreenUI& screen);

    /// With every consent given, and the number of the last inquiry.
    void Show();
    void Hide() { popup->SetActive(false); }
    bool IsShown() const { return popup->ActiveSelf(); }
    std::string Number() const { return form.Field().GetText(); }

    /// Keeps it above the on-screen keyboard; each frame.
    void AvoidKeyboard();

private:
    void SetConsents(bool given);
    void Refresh();
    void ExpandTerms(bool expand);

    ScreenUI& screen;
    Ref<SceneObject> popup;
    Ref<RectTransform> card;
    PhoneConsentForm form;
};

}  // namespace plinth::danji
