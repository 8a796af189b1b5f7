#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/screens/inquiry/IInquireUIHandler.h"
#include "danji/screens/inquiry/InquiryAnalytics.h"
#include "engine/async/TaskScope.h"

namespace plinth::danji {

class InquireUI;

/// Runs inquiries inside the module, by way of login and phone verification. Only a video call goes to the host, and
/// ends the visit.
class InquireUIHandlerV1 final : public IInquireUIHandler, public Tracked {
public:
    InquireUIHandlerV1(InquireUI& parent, const InquirySubject& subject, const InquiryAnalytics& analytics,
                       const DanjiServices& services)
        : parent(parent), subject(subject), analytics(analytics), services(services) {}

    void Begin() override;
    void Close() override;
    void OnClickInquireButton() override;
    void OnClickInquireButtonForInquirable() override;
    void OnClickInquireButtonByChangePhoneNumber() override;

private:
    /// A video call can always be asked for; a message not while another is being sent.
    bool CanInquire() const;
    /// Goes on with whatever this user still has to do.
    void Proceed();
    Task<> HideSheetAndShow(void (InquireUI::*showPopup)());
    void RequestDirectInquire();
    void OnCompletePhoneVerification();
    void OnInquiryInWebView();

    InquireUI& parent;
    const InquirySubject& subject;
    const InquiryAnalytics& analytics;
    const DanjiServices& services;
    TaskScope tasks;
};

}  // namespace plinth::danji
