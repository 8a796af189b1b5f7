#pragma once

#include "tests/scenarios/Viewer.h"

namespace plinth::inline engine {
class WebView;
}

namespace plinth::danji {

/// A visit to the units of complex 1002's 101동, and to the pages that the sheets show there.
class UnitVisit : public Viewer {
protected:
    /// Starts in the building view, or in the unit that `spec` names. Pages open in the module unless it says
    /// otherwise.
    void Visit(LaunchSpec spec);
    /// Starts at 402호's listing, whose agent takes messages, and puts its sheet away.
    void VisitListing(LaunchSpec spec);
    void Enter(std::string_view unitText);
    void Back() { Drive().PressKey("Escape"); }

    /// The launch option "pinpoint" of a user, who is logged out without a token.
    static std::string User(const std::string& token, bool verified);

    static WebView& PageOf(std::string_view sheet);
    static bool IsOpen(std::string_view sheet);
    void WaitClosed(std::string_view sheet);
    /// Until the page is on show and its sheet stands at that many pixels.
    void WaitHeight(std::string_view sheet, float pixels);

    /// Waits until the JavaScript expression is truthy in the page, and gives its value.
    Json AskPage(std::string_view sheet, std::string_view expression);
    void WaitPageText(std::string_view sheet, std::string_view text);
    /// Drags on the page, then waits until the page is done with the finger and the sheet has come to rest.
    void DragPage(std::string_view sheet, Vec2 from, Vec2 to);
    /// Touches the element once it is enabled and at rest.
    void TapInPage(std::string_view sheet, std::string_view id);
};

}  // namespace plinth::danji
