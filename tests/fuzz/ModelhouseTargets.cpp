/*
 * Drives the model house and its sign-up request with input from outside, against a sample service
 * that runs in the same process. One target chooses the reply to a request, one the options with
 * which the module starts, and one the messages from its web pages. The first keeps a bare engine,
 * the second starts a fresh driver for each input, and the third keeps its driver and launches
 * again only after the module has ended. Loops over frames have a limit, so that no input can wait
 * forever.
 */
#include "data/rest/NetworkManager.h"
#include "engine/async/Mailbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "engine/web/WebView.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "hosts/driver/ScreenProbe.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/screens/ModelhouseChatbotWebViewUI.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseWebViewUI.h"
#include "sample/service/SampleService.h"
#include "tests/fuzz/BareEngine.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/RunningComplex.h"

namespace plinth::fuzz {
namespace {

using sample::Fault;

/// `{"status": 400, "body": ...}`, where a body that is no text is sent as JSON; any other input is the body of an
/// accepted request.
class PreConsultingTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        return {
            R"({"status": 200, "body": {"success": true, "code": 200, "data": {"campaignOfferId": 7001}}})",
            R"({"status": 400, "body": {"name": "Duplicate", "code": 400, "message": "이미 신청하신 번호입니다"}})",
            R"({"status": 400, "body": "<html>"})",
            R"({"status": 200, "body": {"data": {"campaignOfferId": 1e40, "name": null, "message": ["$deep"]}}})",
            R"({"status": 500, "body": {}})",
        };
    }

    void Run(std::string_view input) override {
        constexpr int MostFrames = 300;
        const Json given = Json::parse(input, nullptr, false);
        int status = 200;
        std::string body(input);
        // Without a whole number as its status, even a JSON object is taken as the body itself and
        // sent with status 200.
        if (given.is_object() && given.contains("status") && given["status"].is_number_integer()) {
            // Statuses that mean something else to HTTP itself, such as 1xx, are not replies.
            status = std::clamp(given["status"].get<int>(), 200, 599);
            // A text goes out without quotes, so that a body such as <html> need not be JSON. A
            // missing body becomes null and is sent as that word.
            const Json& content = given.value("body", Json());
            body = content.is_string() ? content.get<std::string>() : Expanded(content);
        }
        // The service keeps every request it is sent, which over a long run would pass for the module's growth.
        service.ForgetRequests();
        // The service is kept between inputs, so the fault of the one before is cleared before the
        // new one goes in.
        service.Heal();
        service.Inject("/pre_consulting", Fault::Status(status, body));

        Refusable([&] {
            Task task =
                network.DanjiAPIV2.PostCampaignPreConsulting({.campaign_id = 5001, .user_phone = "01012345678"});
            // The reply comes in from outside the frame loop, so each round first waits up to 10
            // ms for mail and then lets a frame carry the task on. 300 rounds make about 3 seconds
            // of waiting at most.
            for (int frame = 0; frame < MostFrames && !task.IsDone(); ++frame) {
                Engine::Current().Mail().Wait(std::chrono::milliseconds(10));
                engine.RunFrame(false);
            }
            // What the form shows of it.
            const auto reply = task.Result();
            // A reply may lack its data. If it has some, both texts are read and the sum is
            // dropped.
            if (reply.data)
                (void)(reply.data->message.size() + reply.data->name.size());
        });
    }

private:
    // Declared first because the network settings below take their addresses from it, and members
    // are built in the order of declaration.
    sample::SampleService service;
    BareEngine engine;
    const NetworkManager network{{.API = service.Address() + "/apt", .APIV2 = service.Address() + "/v2"}};
};

/// `{"modelhouse_id": ..., "campaign_id": ..., "mkt_source": ...}`, the texts with which the host starts the model
/// house; the module runs until its character choice or until it has had time to fetch and to give up.
class LaunchOptionsTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        // Besides a sound start, these try an id too large for 32 bits, a sign with a hexadecimal
        // number, paths that climb upwards, control characters and quotes, and an empty id.
        return {
            R"({"modelhouse_id": "101", "campaign_id": "5001", "mkt_source": "app"})",
            R"({"modelhouse_id": "101", "campaign_id": "99999999999", "mkt_source": ""})",
            R"({"modelhouse_id": "../101", "campaign_id": "-0x1f"})",
            R"({"modelhouse_id": "101/../../state", "mkt_source": "\u0000'\"<"})",
            R"({"modelhouse_id": "", "mode": "2"})",
        };
    }

    void Run(std::string_view input) override {
        constexpr int MostFrames = 240;
        const Json given = Json::parse(input, nullptr, false);
        if (!given.is_object())
            return;

        service.ForgetRequests();
        host::LaunchPlan plan{.settingsFile = settings, .stateDir = folder.Path() / "state", .memoryMb = 4000};
        // Set before the loop so that the input can replace it. The other options have no default:
        // one that is missing or is no text is simply not passed on.
        plan.options["mode"] = "Modelhouse";
        for (const char* key : {"mode", "modelhouse_id", "campaign_id", "mkt_source"})
            if (given.contains(key) && given[key].is_string())
                plan.options[key] = given[key].get<std::string>();

        // Local to the run, so the module starts and ends with each input, while the service, the
        // folder and the display are kept. The state directory is the same each time and is not
        // emptied here.
        host::Driver driver(display, std::move(plan));
        driver.drawsEveryFrame = false;
        Service<RenderSystem>().drawing = RenderSystem::Drawing::Nothing;
        driver.outsideWorkSeconds = 0.02;
        // Ends early once the module has an exit code.
        for (int frame = 0; frame < MostFrames && !driver.App().ExitCode(); ++frame)
            driver.Frames(1);
        // Sent even if the module has ended by itself. The two frames let it act on the message
        // before the driver is destroyed.
        driver.Send("unity", "exit");
        driver.Frames(2);
    }

private:
    sample::SampleService service;
    TemporaryDirectory folder;
    // Has to follow the service and the folder, since the file is written into the one and made
    // from the other while the members are being built.
    const std::filesystem::path settings = WriteSettingsWithASilentBrowser(service, folder.Path());
    host::OffscreenDisplay display{{270, 480}};
};

/// Page messages to the chatbot and to the surroundings page of a model house at its character choice, which is kept
/// from one input to the next. A JSON list is a series of messages, and anything else one message as it stands.
class ModelhousePagesTarget final : public FuzzTarget {
public:
    ModelhousePagesTarget() { Launch(); }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds = {R"({"target": "react", "data": "closeWebview"})", "closeWebview"};
        for (const char* command : {"closeWebview", "BACK", "openModal", "lockToLandscape"})
            seeds.push_back(Json::array({{{"target", "unity"}, {"data", command}}}).dump());
        seeds.push_back(Json::array({{{"target", "react"}, {"data", "closeWebview"}}, "$deep"}).dump());
        return seeds;
    }

    void Run(std::string_view input) override {
        constexpr std::size_t MostMessages = 8;
        // Drops any input with this word in it, since ending the module would cost a new launch. A
        // module that ended in some other way is launched again below.
        if (input.find("exit") != input.npos)
            return;
        if (driver->App().ExitCode())
            Launch();

        Json list = Json::parse(input, nullptr, false);
        std::vector<std::string> messages;
        if (!list.is_array())
            messages.emplace_back(input);
        else
            for (const Json& message : list)
                if (messages.size() < MostMessages)
                    messages.push_back(message.is_string() ? message.get<std::string>() : Expanded(message));

        for (const std::string& message : messages) {
            // The pages are looked up again for each message, because the one before may have
            // closed them. Both pages get the same text twice, as a message and as an alert.
            for (const Ref<WebView>& page : OpenPages()) {
                page->messageReceived.Raise(message, service.Address());
                page->alerted.Raise(message);
            }
            Frames(2);
        }
    }

private:
    void Launch() {
        host::LaunchPlan plan{.settingsFile = settings, .stateDir = folder.Path() / "state", .memoryMb = 4000};
        plan.options["mode"] = "Modelhouse";
        plan.options["modelhouse_id"] = "101";
        plan.options["mkt_source"] = "app";
        // The old driver has to go before the new one is built, since only one engine may exist at
        // a time.
        driver.reset();
        driver.emplace(display, std::move(plan));
        driver->drawsEveryFrame = false;
        // The main screen does not exist while the module is still loading, so the condition
        // checks for it before asking for the state.
        driver->WaitUntil(
            [] {
                const auto hud = Service<Scenes>().FindComponent<modelhouse::ModelhouseMainUI>();
                return hud && hud->Manager().state() == modelhouse::ModelhouseState::CharacterSelect;
            },
            "the character choice");
        Service<RenderSystem>().drawing = RenderSystem::Drawing::Nothing;
    }

    std::vector<Ref<WebView>> OpenPages() {
        using namespace modelhouse;
        // Counts on the main screen being in the scene, which Launch has waited for.
        IUICollection& screens = ScreensOf(*Service<Scenes>().FindComponent<ModelhouseMainUI>());
        std::vector<Ref<WebView>> pages;
        // The empty type_identity argument carries the type of the screen, so that the call can
        // deduce it. An active screen is reused, and any other is opened again with the given
        // parameters.
        const auto keepOpen = [&]<class Screen>(std::type_identity<Screen>, const UIParam& param) {
            Ref<Screen> screen = Service<Scenes>().FindComponent<Screen>();
            if (!screen || !screen->Object().ActiveInHierarchy())
                screen = &screens.Open<Screen>(param);
            pages.emplace_back(screen->Object().template Require<WebView>("WebViewImpl"));
        };
        keepOpen(std::type_identity<ModelhouseChatbotWebViewUI>(),
                 ModelhouseChatbotWebViewUI::ModelhouseChatbotParam{});
        keepOpen(
            std::type_identity<ModelhouseWebViewUI>(),
            ModelhouseWebViewUI::ModelhouseWebViewUIParam{.Url = service.Address() + "/around", .UseBackButton = true});
        return pages;
    }

    /// The collection that every screen is given, which the loader scene keeps to itself.
    static IUICollection& ScreensOf(const ScreenUI& screen) {
        struct Collection : ScreenUI {
            // Protected access requires the member to be named through the derived class. As the
            // member is inherited, the pointer still has the type of a ScreenUI member and works
            // on any screen, so no Collection is ever created.
            static IUICollection& Of(const ScreenUI& screen) { return (screen.*&Collection::UICollection)(); }
        };
        return Collection::Of(screen);
    }

    void Frames(int count) {
        // Stops as soon as the module has an exit code, so that no frame runs after its end.
        for (int frame = 0; frame < count && !driver->App().ExitCode(); ++frame)
            driver->App().RunFrame();
    }

    sample::SampleService service;
    TemporaryDirectory folder;
    const std::filesystem::path settings = WriteSettingsWithASilentBrowser(service, folder.Path());
    host::OffscreenDisplay display{{270, 480}};
    // Optional so that Launch can replace it. Being the last member, it is destroyed first, while
    // the display, the folder and the service it uses still exist.
    std::optional<host::Driver> driver;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeModelhousePagesTarget() {
    return std::make_unique<ModelhousePagesTarget>();
}

std::unique_ptr<FuzzTarget> MakePreConsultingTarget() {
    return std::make_unique<PreConsultingTarget>();
}

std::unique_ptr<FuzzTarget> MakeLaunchOptionsTarget() {
    return std::make_unique<LaunchOptionsTarget>();
}

}  // namespace plinth::fuzz
