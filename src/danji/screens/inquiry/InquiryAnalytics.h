#pragma once

#include "danji/screens/inquiry/InquirySubject.h"

#include <string>

namespace plinth::danji {

/// The usage events of an inquiry.
class InquiryAnalytics {
public:
    explicit InquiryAnalytics(const InquirySubject& subject) : subject(subject) {}

    void CardShown() const;
    void AgentClicked() const;
    /// `direct` for a video call.
    void InquireClicked(bool direct) const;

    void ConfirmationShown() const;
    /// `send` is false for the popup's cancel button.
    void ConfirmationClicked(bool send) const;
    /// Later events name this inquiry.
    void Accepted(std::optional<int> id);

    void CompletionShown() const;
    void CompletionClosed(bool isCloseClick) const;

    void ChangeNumberClicked() const;
    void NumberChanged() const;
    void ChangedNumberConfirmed() const;

    /// Also that the question which follows is shown.
    void CancelClicked() const;
    void CancelAnswered(bool confirmed) const;

private:
    const InquirySubject& subject;
    std::string inquiryId;
};

}  // namespace plinth::danji
