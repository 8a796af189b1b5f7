/*
 * Declares a handler that keeps only a reference to the subject, so each tap reads the subject's
 * current state and the subject must outlive the handler.
 */
#pragma once

#include "danji/screens/inquiry/IInquireUIHandler.h"
#include "danji/screens/inquiry/InquiryMessages.h"

namespace plinth::danji {

/// Leaves every inquiry to the host.
class InquireUIHandlerV2 final : public IInquireUIHandler {
public:
    explicit InquireUIHandlerV2(const InquirySubject& subject) : subject(subject) {}

    void OnClickInquireButton() override;
    void OnClickInquireButtonForInquirable() override;

private:
    void HandOff(InquiryTarget target) const;

    const InquirySubject& subject;
};

}  // namespace plinth::danji
