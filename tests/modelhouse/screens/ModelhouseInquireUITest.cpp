/*
 * Fills in the consultation form the way a visitor does and checks when it can be confirmed, what
 * is sent and what it warns of. The helpers look the widgets up by name at each call, so they show
 * the form as it is at that moment. A valid number together with the required consents opens the
 * confirm button, and the click sends a request to /pre_consulting. The form then either gives way
 * to a toast or stays open with a warning.
 */
#include "modelhouse/screens/ModelhouseInquireUI.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/TextField.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/system/Screen.h"
#include "modelhouse/screens/ModelhouseToastMessage.h"
#include "sample/service/Sinks.h"
#include "tests/modelhouse/screens/ModelhouseScreenTest.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;

class Inquire : public ModelhouseScreenTest {
protected:
    Inquire() {
        ui.Open<ModelhouseInquireUI>(ModelhouseInquireUI::ModelhouseInquireUIParam{"하단"});
        Settle();
    }

    Ref<ModelhouseInquireUI> Form() const { return ui.Find<ModelhouseInquireUI>(); }
    TextField& Field() const { return Form()->Object().Require<TextField>("phone_input"); }
    Toggle& Consent(std::string_view name) const { return Form()->Object().Require<Toggle>(name); }
    bool Confirmable() const { return Form()->Object().Require<Button>("popup_confirm_button").Interactable(); }
    // Empty when the line is switched off, so an empty result means that no warning is shown.
    std::string Warning() const {
        const Ref<SceneObject> line = Form()->Object().Require("WarningMessage");
        return line->ActiveSelf() ? line->Require<Text>().PlainText() : "";
    }

    // The field shows bare digits while it has the focus and puts the dashes in when it loses it.
    // The text is therefore set in between, and the frames let the form react to both changes.
    void EnterNumber(const std::string& digits) {
        Field().Focus();
        RunFrames();
        Field().SetText(digits);
        Field().Unfocus();
        RunFrames();
    }

    int Requests() const { return int(service.Requests("/pre_consulting").size()); }
};

TEST_F(Inquire, ANumberAndBothRequiredConsentsSendOneRequestAndShowTheToast) {
    EnterNumber("01012345678");
    EXPECT_EQ(Field().GetText(), "010-1234-5678");
    EXPECT_FALSE(Confirmable());

    Field().Focus();
    RunFrames();
    EXPECT_EQ(Field().GetText(), "01012345678");
    Field().Unfocus();
    RunFrames();

    Consent("all_terms_toggle").SetOn(true);
    EXPECT_TRUE(Consent("private_terms_toggle").IsOn() && Consent("recvinfo_terms_toggle").IsOn());
    ASSERT_TRUE(Confirmable());
    Form()->Click("popup_confirm_button");
    // Closed straight after the click, before an answer has come, so that a second tap cannot send
    // the request again.
    EXPECT_FALSE(Confirmable());
    RunUntil([&] { return ui.Find<ModelhouseToastMessage>() && !Form()->IsVisible(); });

    ASSERT_EQ(Requests(), 1);
    const Json body = Json::parse(service.Requests("/pre_consulting").at(0).body);
    // Sent as bare digits although the field shows dashes, and the campaign's id from the launch
    // options, the text "5001", goes out as a number.
    EXPECT_EQ(body["user_phone"], "01012345678");
    EXPECT_EQ(body["campaign_id"], 5001);
    EXPECT_EQ(body["marketing_approvement"], true);
    EXPECT_THAT(Texts(), Contains("신청 완료"));
}

TEST_F(Inquire, OnlyTheMarketingConsentLeavesTheFormClosedWithAWarningThatFitsTheRows) {
    // Ten digits are accepted as well as eleven: the warnings that follow are about the terms, and
    // the button later opens without another entry.
    EnterNumber("0101234567");
    Consent("recvinfo_terms_toggle").SetOn(true);
    EXPECT_FALSE(Confirmable());
    EXPECT_EQ(Warning(), "약관에 동의해주세요");
    EXPECT_FALSE(Consent("all_terms_toggle").IsOn());

    Form()->Click("open_terms_button");
    Consent("private_terms_toggle").SetOn(true);
    // One of the two required consents is still missing, and the warning now speaks of the
    // required terms, where before it spoke of the terms as a whole.
    EXPECT_EQ(Warning(), "필수 약관에 동의해주세요");
    Consent("third_terms_toggle").SetOn(true);
    EXPECT_TRUE(Confirmable());
    // The common toggle follows the three single ones: it goes on by itself with the last of them
    // and off again when one is taken back.
    EXPECT_TRUE(Consent("all_terms_toggle").IsOn());
    Consent("third_terms_toggle").SetOn(false);
    EXPECT_FALSE(Consent("all_terms_toggle").IsOn());

    // 020 is no mobile prefix. The third consent is off at this point too, so the warning about
    // the number goes before the one about the terms.
    EnterNumber("020-123-4567");
    EXPECT_EQ(Warning(), "휴대전화 번호를 확인해주세요");
    EXPECT_FALSE(Confirmable());
}

TEST_F(Inquire, ARefusalShowsItsReasonAndNothingLooksSent) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {sample::RefusedPhone, "이미 신청하신 번호입니다"},
        {sample::GarbledPhone, "알 수 없는 오류"},
        {sample::FailingPhone, "신청하지 못했어요. 잠시 후 다시 시도해주세요"},
    };
    Consent("all_terms_toggle").SetOn(true);
    // Replaces one answer with a body whose campaignOfferId is text where a number is expected.
    // The visitor sees the same words as for a failed request, and the cases below get the
    // service's own answers.
    service.Inject("/pre_consulting", sample::Fault::Body("{\"campaignOfferId\": \"many\"}").Times(1));
    EnterNumber("01012345678");
    Form()->Click("popup_confirm_button");
    RunUntil([&] { return !Warning().empty(); });
    EXPECT_EQ(Warning(), "신청하지 못했어요. 잠시 후 다시 시도해주세요");

    for (auto [phone, reason] : cases) {
        // Entering a number must also clear the last warning. If it stayed, the wait below would
        // end at once and the old reason would be compared.
        EnterNumber(std::string(phone));
        ASSERT_TRUE(Confirmable()) << phone;
        Form()->Click("popup_confirm_button");
        RunUntil([&] { return !Warning().empty(); });
        EXPECT_EQ(Warning(), reason);
        EXPECT_TRUE(Form()->IsVisible());
        // The refused number cannot be sent again as it stands. Entering the next one opens the
        // button, with the consents still given.
        EXPECT_FALSE(Confirmable());
        EXPECT_FALSE(ui.Find<ModelhouseToastMessage>());
    }
}

TEST_F(Inquire, TheKeyboardLiftsTheFormAndEveryOpeningStartsAfresh) {
    const auto bottom = [&] { return Form()->Object().Require<RectTransform>("popup_bg").WorldRect().min.y; };
    const float resting = bottom();
    Screen::Set({.size = {540, 960}, .safeArea = {{0, 0}, {540, 960}}, .keyboardHeight = 400});
    RunFrames(2);
    // The form rises by the full height of the keyboard, 400, so that its lower edge is not
    // covered.
    EXPECT_NEAR(bottom(), resting + 400, 1);
    Screen::Set({.size = {540, 960}, .safeArea = {{0, 0}, {540, 960}}});

    EnterNumber("01012345678");
    Consent("all_terms_toggle").SetOn(true);
    Form()->Click("close_button");
    RunFrames();
    // Opened without a parameter this time, unlike in the fixture, and with a number and consents
    // left over from before, none of which may show.
    ui.Open<ModelhouseInquireUI>();
    RunFrames();
    EXPECT_EQ(Field().GetText(), "");
    EXPECT_FALSE(Consent("private_terms_toggle").IsOn() || Consent("all_terms_toggle").IsOn());
    EXPECT_FALSE(Confirmable());
    EXPECT_EQ(Warning(), "");
}

}  // namespace
}  // namespace plinth::modelhouse
