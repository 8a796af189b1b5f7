/*
 * Runs the module on an offscreen display and steers it with the driver's script commands, the way
 * an automated session would. The fixture puts its own buttons over the launcher screen and
 * records the names of those clicked, so a test can tell which one a tap really reached. Other
 * tests look at which texts count as visible, how the display turns with the device, and how long
 * a wait lasts. Script lines and direct calls work on the same driver and display, so they can be
 * mixed freely.
 */
#include "hosts/driver/Driver.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Panel.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/web/WebView.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "hosts/driver/Script.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace plinth::host {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Children listed later are drawn over earlier ones, so Cover hides Under. Cover is the larger by
// 100, which leaves a strip above Under where only the panel lies. "Go" is also the beginning of
// "Go on", which makes the search for a text ambiguous on purpose.
constexpr const char* Buttons = R"({"Canvas": {"order": 30000}, "children": [
    {"name": "Long", "RectTransform": {"anchor": "topLeft", "size": 200}, "Text": {"text": "Go on"}, "Button": {}},
    {"name": "Short", "RectTransform": {"anchor": "topRight", "size": 200}, "Text": {"text": "Go"}, "Button": {}},
    {"name": "Under", "RectTransform": {"anchor": "bottom", "size": 200}, "Text": {"text": "Hid"}, "Button": {}},
    {"name": "Cover", "RectTransform": {"anchor": "bottom", "size": 300}, "Panel": {}}
]})";

/// The module on its launcher screen, with buttons of the test's own on top.
struct Driving : testing::Test {
    Driving() {
        driver.drawsEveryFrame = false;
        // Short patience keeps the tests that expect a failed tap quick. It is also the limit
        // which the slow reply in the last test exceeds.
        driver.patienceSeconds = 0.5;
        driver.Frames(2);

        Service<MemorySource>().files["buttons.json"] = Buttons;
        SceneObject& canvas = Instantiate(Service<MemorySource>().Template("buttons.json"));
        for (const Ref<Button>& button : canvas.GetComponentsInChildren<Button>())
            button->clicked.Add([this, name = button->Object().Name()] { clicked.push_back(name); });
    }

    void Run(std::string_view script) {
        Script(script).Run(driver, [](const Json&) {});
    }

    // The driver comes last and is therefore destroyed first, while the folder, the display and
    // the list that the click handlers write to still exist.
    TemporaryDirectory folder;
    OffscreenDisplay display{{540, 960}};
    std::vector<std::string> clicked;
    Driver driver{display, {.stateDir = folder.Path(), .options = {{"mode", "None"}}}};
};

TEST_F(Driving, TapsReachButtonsAsRealTouches) {
    // A full match wins over a partial one: "Go" reaches Short although "Go on" comes first, while
    // "Go o" matches only a part of Long's text. A tap at 100 100 counts from the top left and
    // lands inside Long's 200 square.
    Run("tap-text Go\ntap-text Go o\ntap-object Short\ntap 100 100");
    EXPECT_THAT(clicked, ElementsAre("Short", "Long", "Short", "Long"));
}

TEST_F(Driving, ACoveredButtonFailsWithTheLineAndTheVisibleTexts) {
    // Finding the button by text or by name makes no difference; in both cases Cover takes the
    // tap, and the error lists what can be seen instead.
    for (const std::string line : {"tap-text Hid", "tap-object Under"})
        EXPECT_THAT([&] { Run(line); }, ThrowsMessage<DriverError>(AllOf(HasSubstr(line), HasSubstr("Go on"))));
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(Driving, ASceneObjectIsCoveredOnlyWhereATapWouldMeetAButton) {
    // Only the test's buttons over a scene of its own.
    for (const Ref<Canvas>& canvas : Service<Scenes>().FindComponents<Canvas>())
        if (!canvas->Object().FindChild("Cover"))
            canvas->SetEnabled(false);
    for (const Ref<Camera>& other : Service<Scenes>().FindComponents<Camera>())
        other->SetEnabled(false);
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& post = SceneObject::Create("Post");
    // Puts the object 10 units along the camera's ray through the given point, so it appears at
    // exactly that place on the screen.
    const auto placeAt = [&](Vec2 screen) {
        const Ray ray = camera.ScreenRay(screen);
        post.SetPosition(ray.origin + ray.direction * 10.f);
    };

    // Over the plain panel alone, as over a full-screen pad that passes its taps on to the scene.
    placeAt({270, 250});
    Run("tap-object Post");
    // Here y counts from the bottom. At 250 the point was above Under, which reaches up to 200,
    // and within Cover, which reaches up to 300; at 100 it lies over the button as well.
    placeAt({270, 100});
    EXPECT_THAT([&] { Run("tap-object Post"); }, ThrowsMessage<DriverError>(HasSubstr("tap-object Post")));
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(Driving, ATextBehindAnOpaquePanelOrAPageIsNotVisible) {
    EXPECT_THAT(driver.VisibleTexts(), AllOf(Contains("Go"), Not(Contains("Hid"))));

    // A panel that lets something through no longer hides the text behind it.
    Service<Scenes>().Find("Cover")->Require<Panel>().SetAlpha(0.5f);
    EXPECT_THAT(driver.VisibleTexts(), Contains("Hid"));

    WebView& page = SceneObject::Create("Page").AddComponent<WebView>();
    // The page leaves the upper 480 of 960 free, so it hides the text at the bottom although the
    // panel no longer does, and the ones at the top stay visible.
    page.SetMargins({.top = 480});
    page.SetVisible(true);
    EXPECT_THAT(driver.VisibleTexts(), AllOf(Contains("Go"), Not(Contains("Hid"))));
}

TEST_F(Driving, AScriptTurnsTheDeviceAndAutomaticRotationTurnsTheScreenWithIt) {
    Run("turn landscape-left");
    EXPECT_EQ(display.Size(), IVec2(540, 960)) << "held upright while rotation is not automatic";
    Screen::SetAutoRotation();
    // The device's earlier turn is still known, and the display follows it within one frame once
    // rotation is automatic.
    driver.Frames(1);
    EXPECT_EQ(display.Size(), IVec2(960, 540));
    EXPECT_EQ(Screen::Size(), Vec2(960, 540));
    Run("turn portrait");
    EXPECT_EQ(display.Size(), IVec2(540, 960));
    EXPECT_THAT([&] { Run("turn sideways"); }, ThrowsMessage<DriverError>(HasSubstr("sideways")));
}

TEST_F(Driving, TimeSpentOnATransferDoesNotCountAgainstAWait) {
    LoopbackServer server;
    // The reply takes 1 second and the driver's patience is 0.5, so the wait would fail if the
    // time of the transfer were counted.
    server.On("/", LoopbackServer::Reply{.delay = 1s});
    const Task<HttpResponse> transfer = SendHttp({.url = server.Url("/")});
    EXPECT_NO_THROW(driver.WaitUntil([&] { return transfer.IsDone(); }, "the reply"));
}

}  // namespace
}  // namespace plinth::host
