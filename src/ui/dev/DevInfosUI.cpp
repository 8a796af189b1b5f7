/*
 * Gathers facts from the analytics settings, the launch options, the engine and the stored
 * preferences, and shows each as a "name: value" line. `Begin` collects them anew and fills the
 * list, and `Close` empties it. The lines are a snapshot, so a value that changes while the screen
 * is open shows only after the next `Begin`.
 */
#include "ui/dev/DevInfosUI.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/canvas/text/RichText.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/lifecycle/ProjectConfig.h"
#include "ui/dev/TextList.h"

namespace plinth::inline ui {
namespace {

using Facts = std::vector<std::pair<std::string_view, std::optional<std::string>>>;

// Builds the list in the order in which it is shown. The names are views of string literals and
// need no owner, while the values are copies. A value may be missing; its line is still shown,
// with nothing after the colon.
Facts CollectFacts(const LaunchOptions& options) {
    const AWSPinpointSetting& user = Service<AWSPinpointManager>().Settings();
    const DeviceFacts& device = Engine::Current().Options().device;
    const Vec2 safeSize = Screen::Metrics().safeArea.Size();

    Facts facts = {{"adId", user.AdId},
                   {"uuid", user.Uuid},
                   {"user_no", user.UserNo},
                   {"appVersion", user.AppVersion},
                   {"platform", user.Platform},
                   {"business_type", user.BusinessType},
                   {"make", user.Make},
                   {"model", user.Model},
                   {"modelVersion", user.ModelVersion},
                   {"platformVersion", user.PlatformVersion},
                   {"deviceIP", user.DeviceIP},
                   {"timezone", user.Timezone},
                   {"hsid", user.Hsid},
                   {"_sp", options.webViewExtraData._sp}};
    // Left out altogether when empty, unlike the facts above, which keep their line.
    if (const std::string build = ProjectConfig::Current().BuildGuid; !build.empty())
        facts.emplace_back("plinth_build_guid", build);
    // Appended after the optional build line, so that line sits between "_sp" and "stage" when
    // there is one. The last entry puts the safe area before the whole screen, as in "(1080.00,
    // 2200.00) / (1080,2400)".
    facts.insert(facts.end(), {{"stage", options.stage.StageString},
                               {"domain", options.Domain()},
                               {"systemMemorySize", std::to_string(device.memoryMB)},
                               {"deviceModel", device.model},
                               {"deviceName", device.name},
                               {"graphicsDeviceType", device.graphicsApi},
                               {"safeArea size", fmt::format("({:.2f}, {:.2f}) / ({},{})", safeSize.x, safeSize.y,
                                                             Screen::Width(), Screen::Height())}});
    // The key is checked first, so a seed that was never stored gives no line instead of an empty
    // one.
    if (const auto& preferences = Service<Preferences>(); preferences.HasKey("itemAgentSeed"))
        facts.emplace_back("itemAgentSeed", preferences.GetString("itemAgentSeed"));
    return facts;
}

}  // namespace

void DevInfosUI::Initialize() {
    ScreenUI::Initialize();
    AddButtonClickEvent("CloseButton", [this] { UICollection().Close<DevInfosUI>(); });
}

void DevInfosUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    SceneObject& list = Object().Require("Content");
    // Clears what an earlier `Begin` may have left, so that the facts are not listed twice.
    TrimTextLines(list, 0);
    // The line is rich text, so `LiteralText` is there to show a value with angle brackets as
    // written and not as a tag.
    for (const auto& [name, value] : CollectFacts(DataProvider().Options()))
        AddTextLine(list, Object().Require("Line"), LiteralText(fmt::format("{}: {}", name, value.value_or(""))));
}

void DevInfosUI::Close() {
    // The lines go before the base class closes the screen, so a closed screen keeps no objects
    // for them.
    TrimTextLines(Object().Require("Content"), 0);
    ScreenUI::Close();
}

}  // namespace plinth::inline ui
