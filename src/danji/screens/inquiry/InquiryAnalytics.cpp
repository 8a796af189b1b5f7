/*
 * Turns the steps of an inquiry into usage events. The methods build a fresh About from the
 * subject, pick attributes from it and pass them to Record, which leaves out those without a value
 * and hands the rest to RecordEvent in the order listed. Since the subject is read anew at each
 * call, an event describes it as it is at that moment. The one thing kept between calls is the
 * inquiry's id: Accepted stores it and NumberChanged reports it, so Accepted has to come first.
 */
#include "danji/screens/inquiry/InquiryAnalytics.h"

#include "framework/diagnostics/AWSPinpointManager.h"
#include "ui/helpers/UiHelper.h"

namespace plinth::danji {
namespace {

using enum PinpointEventType;
using enum ScreenType;

/// An attribute of an event; left out when it has no value.
struct Attribute {
    const char* key;
    std::optional<std::string> value;

    // An empty text counts as a value and is recorded under its key; this turns it into no value,
    // so that Record drops the key as well. "C12" passes unchanged, "" disappears.
    Attribute IfAny() const { return {key, value == "" ? std::nullopt : value}; }
};

const Attribute Category{"item_category", "아파트"};
const Attribute Supported{"screen_status", "지원"};

Attribute ButtonName(const char* name) {
    return {"button_name", name};
}

Attribute Dialog(const char* name) {
    return {"dialog_name", name};
}

// Any status but these three gives an empty text, which is still recorded unless the caller adds
// IfAny.
const char* StatusText(std::string_view status) {
    return status == "on" ? "즉시상담가능" : status == "off" ? "업무종료" : status == "working" ? "업무중" : "";
}

/// The attributes that follow from a subject.
struct About {
    // Must stay the first member: the defaults below read it, and members are initialised in the
    // order of their declaration.
    const InquirySubject& subject;

    ScreenType screen = subject.fromHoDetailView ? PLINTH_APT_ITEM : PLINTH_WINDOOW_VIEW;
    Attribute section = Attribute{"section_name", subject.fromHoDetailView ? "평면도뷰" : ""}.IfAny();
    Attribute danji{"area_danji_id", subject.danjiId};
    Attribute service{"서비스구분", subject.serviceType};
    Attribute dong{"dong", subject.dong};
    Attribute ho{"ho", subject.ho};
    Attribute agent{"agent_id", subject.AgentId()};
    Attribute agentStatus{"status", StatusText(subject.ConsultingStatus())};
    // Listing 12 gives "C12". Without a listing the text is empty: events that add IfAny then lose
    // the key, the others send it empty.
    Attribute item{"item_id", subject.item ? "C" + std::to_string(subject.item->id) : ""};
    Attribute itemStatus{"status_value",
                         subject.item ? UiHelper::ConvertItemDataStatusTypeString(subject.item->_statusType) : ""};
};

void Record(PinpointEventType type, ScreenType screen, std::initializer_list<Attribute> attributes) {
    EventAttributes present;
    for (const Attribute& attribute : attributes)
        if (attribute.value)
            present.emplace_back(attribute.key, *attribute.value);
    RecordEvent(type, screen, present);
}

// Reports PLINTH_WINDOOW_VIEW even when the subject comes from the detail view, unlike the
// confirmation and completion events, which use a.screen. An empty button name leaves out
// button_name.
void RecordDialogClick(const InquirySubject& subject, const char* button, const char* dialog) {
    const About a{subject};
    Record(HS_SCREEN_CLICK, PLINTH_WINDOOW_VIEW,
           {ButtonName(button).IfAny(), Dialog(dialog), Supported, a.service, a.danji, a.agent, a.agentStatus, a.dong,
            a.ho, a.item.IfAny()});
}

}  // namespace

void InquiryAnalytics::CardShown() const {
    // About is built before the test, which works because its members fall back to empty texts
    // when the listing or the agents are absent.
    if (const About a{subject}; !subject.fromHoDetailView && subject.HasListingWithAgent())
        Record(HS_SCREEN_VIEW, PLINTH_WINDOOW_VIEW,
               {a.danji, a.dong, a.ho, Category, a.service, a.agent, a.itemStatus});
}

void InquiryAnalytics::AgentClicked() const {
    const About a{subject};
    Record(HS_SCREEN_CLICK, PLINTH_WINDOOW_VIEW,
           {ButtonName("중개사"), Category, a.danji, a.dong, a.ho, a.service, a.agent, a.item.IfAny()});
}

void InquiryAnalytics::InquireClicked(bool direct) const {
    const About a{subject};
    Record(HS_SCREEN_CLICK, PLINTH_WINDOOW_VIEW,
           {ButtonName(direct ? "지금상담하기" : "문의하기"), Supported, Category, a.dong, a.ho, a.item.IfAny(),
            a.danji, a.agent});
}

void InquiryAnalytics::ConfirmationShown() const {
    if (const About a{subject}; subject.item)
        Record(HS_SCREEN_VIEW, a.screen,
               {a.section, Dialog("문의확인"), a.danji, a.dong, a.ho, Category, a.service, a.agent, a.itemStatus,
                a.item, Supported});
}

void InquiryAnalytics::ConfirmationClicked(bool send) const {
    if (const About a{subject}; subject.HasListingWithAgent())
        Record(HS_SCREEN_CLICK, a.screen,
               {ButtonName(send ? "문의하기" : "취소"), a.section, a.danji, a.dong, a.ho, Category, a.service, a.agent,
                Dialog("문의확인"), a.itemStatus, a.item, Supported});
}

void InquiryAnalytics::Accepted(std::optional<int> id) {
    // Stored before the event is built, so that this event carries the new id too. Without an id
    // the text becomes empty, which also replaces the id of an earlier inquiry.
    inquiryId = id ? std::to_string(*id) : "";
    const About a{subject};
    Record(ECOMMERCE_PURCHASE, PLINTH_WINDOOW_VIEW,
           {Category,
            {"content_type", "문자"},
            Supported,
            a.danji,
            a.service,
            a.dong,
            a.ho,
            a.item.IfAny(),
            a.agent,
            {"inquiry_id", inquiryId}});
}

void InquiryAnalytics::CompletionShown() const {
    // Asks for the listing's agent but not for the listing itself; without one, item_id and
    // status_value go out empty.
    if (const About a{subject}; subject.listingAgent)
        Record(HS_SCREEN_VIEW, a.screen,
               {a.section, Dialog("문의완료"), a.danji, a.dong, a.ho, Category, a.service, a.itemStatus, a.item,
                Supported, a.agent, a.agentStatus.IfAny()});
}

void InquiryAnalytics::CompletionClosed(bool isCloseClick) const {
    if (const About a{subject}; subject.listingAgent)
        Record(HS_SCREEN_CLICK, a.screen,
               {ButtonName(isCloseClick ? "닫기" : "네알겠습니다"), a.section, Dialog("문의완료"), a.danji, a.dong,
                a.ho, Category, a.service, a.agent, a.itemStatus, a.item, Supported, a.agentStatus.IfAny()});
}

void InquiryAnalytics::ChangeNumberClicked() const {
    RecordDialogClick(subject, "번호변경", "문의완료");
}

void InquiryAnalytics::NumberChanged() const {
    Record(HS_SCREEN_CLICK, PLINTH_WINDOOW_VIEW,
           {Dialog("변경번호문의"), {"inquiry_id", inquiryId}, About{subject}.agent});
}

void InquiryAnalytics::ChangedNumberConfirmed() const {
    Record(HS_SCREEN_CLICK, PLINTH_WINDOOW_VIEW, {ButtonName("확인"), Dialog("변경번호문의"), About{subject}.agent});
}

void InquiryAnalytics::CancelClicked() const {
    RecordDialogClick(subject, "상담취소", "문의완료");
    // No button belongs to this event: the empty name makes IfAny drop button_name, which tells it
    // apart from the clicks that CancelAnswered records for the same dialog.
    RecordDialogClick(subject, "", "상담취소확인");
}

void InquiryAnalytics::CancelAnswered(bool confirmed) const {
    RecordDialogClick(subject, confirmed ? "상담취소하기" : "닫기", "상담취소확인");
}

}  // namespace plinth::danji
