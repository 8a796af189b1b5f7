#include "framework/diagnostics/DiagnosticManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/DiagnosticPanel.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/lifecycle/LaunchOptions.h"

namespace plinth::inline framework {

namespace {

constexpr int FramesPerPanelRefresh = 10;
const std::string ItemsContext = "diagnosticItems";

/// The login token and the phone number are left out.
OrderedMap<std::string, std::string> ItemsOf(const AWSPinpointSetting& user) {
    const std::pair<const char*, std::optional<std::string>> values[] = {
        {"region", user.Region},
        {"appId", user.AppId},
        {"identityPoolId", user.IdentityPoolId},
        {"identityPoolRegion", user.IdentityPoolRegion},
        {"adId", user.AdId},
        {"uuid", user.Uuid},
        {"userNo", user.UserNo},
        {"appVersion", user.AppVersion},
        {"platform", user.Platform},
        {"business_type", user.BusinessType},
        {"make", user.Make},
        {"model", user.Model},
        {"model_version", user.ModelVersion},
        {"platform_version", user.PlatformVersion},
        {"deviceIP", user.DeviceIP},
        {"timezone", user.Timezone},
        {"hsid", user.Hsid},
    };
    OrderedMap<std::string, std::string> items;
    for (const auto& [key, value] : values)
        items.Add(fmt::format("pinpoint_{}", key), value && !value->empty() ? *value : "null");
    return items;
}

}  // namespace

DiagnosticManager::DiagnosticManager(const LaunchOptions& options, Ref<DiagnosticPanel> panel)
    : items(ItemsOf(options.pinpointSettings ? *options.pinpointSettings : AWSPinpointManager::CreateDebugSettings())),
      panel(options.stage == PlinthStage::Dev() || options.stage == PlinthStage::Preview() ? panel : nullptr) {}

DiagnosticManager::~DiagnosticManager() {
    if (ErrorReporter* reporter = FindService<ErrorReporter>())
        reporter->FixContext(ItemsContext, this);
}

void DiagnosticManager::AddDiagnosticData(std::string_view key, std::string_view data) {
    const std::string_view value = data.empty() ? "null" : data;
    std::string& item = items[std::string(key)];
    // The throttle's value comes every frame, and seldom changes.
    if (item == value)
        return;

    item = value;
    PublishItems();
}

void DiagnosticManager::SetUserMetadata(std::string_view key, std::string_view value) {
    GetLogger().WriteDebug("SetUserMetadata: key: {} value: {}", key, value);
    Service<ErrorReporter>().SetTag(fmt::format("plinth.{}", key), value);
}

void DiagnosticManager::LeaveBreadcrumb(std::string_view text) {
    Service<ErrorReporter>().AddBreadcrumb(ReportLevel::Info, "plinth", text);
}

void DiagnosticManager::ResetFPS() {
    framesPassed = 0;
    fpsTotal = 0;
}

void DiagnosticManager::Begin() {
    PublishItems();
    panelTick = Random::Range(0, FramesPerPanelRefresh);
    begun = true;
}

void DiagnosticManager::Do() {
    if (panel && shakeDetector.Detect(Service<Input>().Acceleration(), Time::Unscaled()))
        panel->Toggle();

    if (Time::UnscaledDelta() > 0) {
        fpsTotal += 1 / Time::UnscaledDelta();
        ++framesPassed;
    }
}

void DiagnosticManager::LastDo() {
    panelTick = (panelTick + 1) % FramesPerPanelRefresh;
    if (panelTick == 0 && panel && panel->Object().ActiveSelf())
        panel->UpdateWithItems(items);
}

void DiagnosticManager::PublishItems() const {
    Service<ErrorReporter>().SetContextSource(ItemsContext, this, [this] {
        Json context = Json::object();
        for (const auto& [key, value] : items)
            context[key] = value;
        return context;
    });
}

}  // namespace plinth::inline framework
