#pragma once

#include "engine/canvas/widgets/TextField.h"
#include "engine/canvas/widgets/Toggle.h"

#include <functional>
#include <span>
#include <string_view>

namespace plinth::inline ui {

/// The widgets that the inquiry forms of both modes bind: the number field "phone_input", the single consents with
/// "all_terms_toggle" over them, their rows that "open_terms_button" and "close_terms_button" expand and collapse, and
/// how far the on-screen keyboard reaches up the form. What a form makes of them is its own.
class PhoneConsentForm {
public:
    /// Finds them below `root`. The rows are the parents of the consents, which are named in their order.
    PhoneConsentForm(SceneObject& root, std::initializer_list<std::string_view> consents);

    TextField& Field() const { return *field; }
    Toggle& All() const { return *all; }
    /// In the order they were named.
    Toggle& Consent(std::size_t index) const { return *consents.at(index); }

    /// Every single consent is given.
    bool AllGiven() const;
    /// The toggle over them shows whether they are all given, without raising its change.
    void ShowAllGiven();
    /// Each consent that this changes raises its change.
    void SetConsents(bool given);
    void SetConsentsWithoutNotify(bool given);

    /// Calls `allChanged` when the toggle over the consents changes, and `consentChanged` when one of them does, until
    /// `StopListening(owner)`.
    template <std::derived_from<Tracked> Owner>
    void Listen(Owner* owner, std::function<void(bool)> allChanged, std::function<void()> consentChanged) {
        all->valueChanged.Add(owner, std::move(allChanged));
        for (const Ref<Toggle>& consent : consents)
            consent->valueChanged.Add(owner, [consentChanged](bool) { consentChanged(); });
    }
    void StopListening(const Tracked* owner);

    /// Shows the rows of the consents and the button that collapses them, or only the one that expands them.
    void ExpandTerms(bool expand);
    bool TermsExpanded() const;

    /// How far the keyboard reaches up the form's canvas, in the canvas's units; 0 while it covers no more than
    /// `leastPixels` of the screen.
    float KeyboardHeight(int leastPixels = 0) const;
    /// The screen's height in the canvas's units.
    float ScreenHeight() const;

private:
    float CanvasScale() const;

    Ref<TextField> field;
    Ref<Toggle> all;
    std::vector<Ref<Toggle>> consents;
    Ref<SceneObject> openTerms, closeTerms;
};

}  // namespace plinth::inline ui
