#include "engine/system/Log.h"
#include "framework/util/Text.h"
#include "tests/scenarios/endurance/Endurance.h"

namespace plinth::danji {
namespace {

using namespace testing;
using sample::Fault;

constexpr const char* Secret = "s3cretK3y";

/// The parameter tells a development build, which logs to the console, from one that sends error reports.
class Secrets : public Endurance, public WithParamInterface<bool> {
protected:
    // The log file and the browser's profile then land where they are searched.
    Secrets() {
        setenv("TMPDIR", folder.Path().c_str(), true);
        internal::CaptureStderr();
    }

    ~Secrets() override { setenv("TMPDIR", usualTemporaryFolder.c_str(), true); }

    void TearDown() override {
        DestroyModule();
        TakeErrors();
        EXPECT_THAT(internal::GetCapturedStderr(), Not(HasSubstr(Secret)));
        ExpectNoFileToTell();
    }

    void ExpectNoFileToTell() {
        // The browser's files come and go meanwhile.
        std::error_code gone;
        for (std::filesystem::recursive_directory_iterator entry(folder.Path()), end; entry != end;
             entry.increment(gone))
            if (entry->is_regular_file(gone))
                EXPECT_EQ(ReadFile(entry->path()).value_or("").find(Secret), std::string::npos) << entry->path();
    }

    /// Has an error reported, with all its breadcrumbs, and ends the run.
    void ReportAndExit() {
        Log::Error("Something to report");
        Seconds(1);
        Send("unity", "exit");
        WaitExit();
    }

    /// The last parts of the paths of the requests so far that carry `secret` anywhere, in either case.
    std::set<std::string> PathsTelling(std::string_view secret) const {
        std::set<std::string> told;
        for (const sample::Request& request : service.Requests()) {
            if (ToLower(request.target + request.body + Json(request.headers).dump()).find(ToLower(secret)) ==
                std::string::npos)
                continue;
            std::string path = request.path;
            while (path.size() > 1 && path.back() == '/')
                path.pop_back();
            told.insert(path.substr(path.rfind('/')));
        }
        return told;
    }

    void ExpectOnlyTheseToBeTold(const std::set<std::string>& paths) {
        ExpectNoFileToTell();
        ReportAndExit();
        EXPECT_EQ(PathsTelling(Secret), paths);
        EXPECT_THAT(Json(Drive().Events()).dump(), Not(HasSubstr(Secret)));
        if (!GetParam())
            EXPECT_THAT(service.Requests("/envelope/"), Not(IsEmpty()));
    }

    LaunchSpec Spec(LaunchSpec spec) {
        spec.stage = "dev";
        spec.developmentBuild = GetParam();
        spec.writesLogFile = true;
        return spec;
    }

private:
    std::filesystem::path usualTemporaryFolder = std::filesystem::temp_directory_path();
};

TEST_P(Secrets, TheTokenGoesWithAnInquiryAndNowhereElse) {
    VisitListing(Spec({.options = {{"pinpoint", User(Secret, true)}}}));
    service.Inject("/messages", Fault::Truncate());
    TapObject("inquire_button");
    TapText("문의 보내기");
    WaitText("알 수 없는 오류");
    ExpectOnlyTheseToBeTold({"/messages"});
}

TEST_P(Secrets, TheTokenGoesToThePhonePageAndNowhereElse) {
    Visit(Spec({.options = {{"ho_id", "301호"}, {"pinpoint", User(Secret, false)}}}));
    service.Inject("/phoneVerification", Fault::Status(204).Times(1));
    TapObject("inquire_button_for_inquirable");
    TapText("재시도");
    AskPage("PhoneAuthWebView", "document.readyState == 'complete' && !!document.querySelector('#phone')");
    Seconds(IsSoak() ? 40 : 0);  // A browser writes its history and its session at leisure.
    ExpectOnlyTheseToBeTold({"/phoneVerification"});
}

TEST_P(Secrets, TheWebhookIsNamedOnlyToItself) {
    service.Inject("/webhook", Fault::Truncate());
    Launch(Spec({.danjiId = "",
                 .mode = "None",
                 .extras = {{"snapshot_mode", "true"},
                            {"stage", "dev"},
                            {"danji_id", "1003"},
                            {"slack_url", fmt::format("{}/webhook?key={}", service.Address(), Secret)}}}));
    WaitMessage("plinthLoaded");
    Log::Error("Something for the webhook");
    ExpectOnlyTheseToBeTold({"/webhook"});
}

// Reports tell devices apart by a digest of the machine's identifier, which is not to be given away as it stands.
TEST_P(Secrets, TheMachineIdentifierNeverLeavesTheDevice) {
    const std::string machine(Trim(ReadFile("/etc/machine-id").value_or("")));
    if (machine.empty())
        GTEST_SKIP() << "This machine has no identifier";

    VisitListing(Spec({.options = {{"pinpoint", AnonymousAnalytics()}}}));
    ReportAndExit();
    EXPECT_THAT(PathsTelling(machine), IsEmpty());
    EXPECT_THAT(RecordedEvents(), Not(IsEmpty()));
    if (!GetParam())
        EXPECT_THAT(service.Requests("/envelope/"),
                    Contains(Field(&sample::Request::body, HasSubstr("device_unique_identifier"))));
}

INSTANTIATE_TEST_SUITE_P(Endurance, Secrets, ValuesIn(IsSoak() ? std::vector{false, true} : std::vector{false}),
                         [](const auto& info) { return info.param ? "Development" : "Field"; });

}  // namespace
}  // namespace plinth::danji
