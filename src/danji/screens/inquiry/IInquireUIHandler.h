#pragma once

namespace plinth::danji {

/// Decides what the inquiry buttons of an `InquireUI` lead to. It lives as long as the screen.
class IInquireUIHandler {
public:
    virtual ~IInquireUIHandler() = default;

    // The screen opens and closes; either may be repeated.

    virtual void Begin() {}
    virtual void Close() {}

    /// On the listing's card.
    virtual void OnClickInquireButton() = 0;
    /// On the card of the complex's agent.
    virtual void OnClickInquireButtonForInquirable() = 0;
    /// In the popup that reports a changed number.
    virtual void OnClickInquireButtonByChangePhoneNumber() {}
};

}  // namespace plinth::danji
