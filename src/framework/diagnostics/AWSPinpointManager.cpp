#include "framework/diagnostics/AWSPinpointManager.h"

#include "engine/Engine.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/diagnostics/Logger.h"
#include "framework/diagnostics/PinpointClient.h"
#include "framework/lifecycle/ProjectConfig.h"
#include "framework/util/Guid.h"
#include "framework/util/LooseJson.h"
#include "framework/util/TimeText.h"

namespace plinth::inline framework {

/// An event as it is sent.
struct PinpointEvent {
    std::string_view type;
    Json attributes;
};

namespace {

const Logger AnalyticsLogger("AWSPinpointManager");

Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json FixedAttributes(const AWSPinpointSetting& user, ScreenType screen) {
    return {
        {"adId", user.AdId},
        {"uuid", OrNull(user.Uuid)},
        {"user_no", OrNull(user.UserNo)},
        {"appVersion", OrNull(user.AppVersion)},
        {"platform", OrNull(user.Platform)},
        {"business_type", OrNull(user.BusinessType)},
        {"screen_name", GetStringValue(screen)},
        {"make", OrNull(user.Make)},
        {"model", OrNull(user.Model)},
        {"modelVersion", OrNull(user.ModelVersion)},
        {"platformVersion", OrNull(user.PlatformVersion)},
        {"plinth_build_guid", ProjectConfig::Current().BuildGuid},
        {"deviceIP", OrNull(user.DeviceIP)},
        {"timezone", OrNull(user.Timezone)},
        {"hsid", OrNull(user.Hsid)},
    };
}

void AddAttributes(Json& to, const EventAttributes& attributes, const std::string& campaignId) {
    constexpr const char* CampaignKey = "ad_code";
    if (!campaignId.empty())
        to[CampaignKey] = campaignId;

    for (const auto& [key, value] : attributes)
        if (!to.emplace(key, value).second)
            throw std::invalid_argument(fmt::format("The event has the attribute \"{}\" twice", key));
}

std::string StatusName(int status) {
    constexpr std::pair<int, const char*> Names[] = {{400, "BadRequest"},
                                                     {403, "Forbidden"},
                                                     {404, "NotFound"},
                                                     {405, "MethodNotAllowed"},
                                                     {413, "RequestEntityTooLarge"},
                                                     {429, "TooManyRequests"}};
    const auto known = std::ranges::find(Names, status, &std::pair<int, const char*>::first);
    return known == std::end(Names) ? std::to_string(status) : known->second;
}

std::string DescribeRefusal(const HttpResponse& response) {
    std::string request, metadata;
    for (const auto& [name, value] : response.headers) {
        if (name == "x-amzn-requestid")
            request = fmt::format("RequestId: {}\n", value);
        else if (name.starts_with("x-amzn-"))
            metadata += fmt::format("Metadata key: {},\tvalue: {}\n", name, value);
    }
    return fmt::format("=== Pinpoint response HttpStatusCode: {}\n{}{}", StatusName(response.status), request,
                       metadata);
}

}  // namespace

AWSPinpointSetting AWSPinpointManager::CreateDebugSettings() {
    AnalyticsLogger.WriteDebug("CreateDebugSettings");
    const engine::Settings& configured = engine::Settings::Current();
    return {
        .Region = "us-east-1",
        .AppId = configured.Text("analytics.debugAppId", "c0ffee1bad2f4e5aa7d6b3c9e8f10d24"),
        .IdentityPoolId =
            configured.Text("analytics.debugIdentityPoolId", "us-east-1:5a1c9e02-8b4f-4c6d-b1e3-7f20a9c4d58e"),
        .IdentityPoolRegion = "us-east-1",
        .AdId = NewGuid(),
        .Uuid = NewGuid(),
        .UserNo = NewGuid(),
        .AppVersion = ProjectConfig::Current().AppVersion,
        .Platform = "Android",
        .BusinessType = "plinth",
    };
}

void AWSPinpointManager::Init(AWSPinpointSetting newSettings) {
    released = false;
    visitId = NewGuid();
    visitStart = FormatUtc(Time::Utc());
    AnalyticsLogger.WriteDebug("Session Created {}", visitId);
    SetSettings(std::move(newSettings));
}

void AWSPinpointManager::Release() {
    sends.StopAll();
    released = bool(client);
    client.reset();
}

void AWSPinpointManager::SetSettings(AWSPinpointSetting newSettings) {
    settings = std::move(newSettings);
    if (!visitId.empty() && PinpointClient::IsConfigured())
        client = std::make_shared<PinpointClient>(settings);
}

void AWSPinpointManager::SetTestHauth(std::string value) {
    if (UseDebugSettings)
        settings.Uuid = std::move(value);
}

void AWSPinpointManager::RecordEvent(PinpointEventType type, ScreenType screen, const EventAttributes& attributes) {
    // Before analytics has begun an event is no one's loss; after its end it is one to tell of.
    if (released)
        return ReportFailure(PinpointEvent{GetStringValue(type)}, std::logic_error("Analytics has been released"));
    if (!client)
        return;

    PinpointEvent event{GetStringValue(type)};
    try {
        event.attributes = FixedAttributes(settings, screen);
        AddAttributes(event.attributes, attributes, settings.campaignId);
    } catch (const std::exception& error) {
        return ReportFailure(event, error);
    }
    sends.Run(Send(client, std::move(event)));
}

Task<> AWSPinpointManager::Send(std::shared_ptr<PinpointClient> sender, PinpointEvent event) {
    Json body;
    Json& batch = body["BatchItem"][visitId];
    batch["Endpoint"] = Json::object();
    batch["Events"][NewGuid()] = {{"EventType", event.type},
                                  {"Timestamp", FormatUtc(Time::Utc())},
                                  {"Session", {{"Id", visitId}, {"StartTimestamp", visitStart}}},
                                  {"Attributes", event.attributes}};
    try {
        const HttpResponse response = co_await sender->PutEvents(JsonText(body));
        if (response.status == 0 || response.status >= 500)
            throw std::runtime_error(response.error);
        if (response.status != 200 && response.status != 202)
            Service<ErrorReporter>().CaptureMessage(ReportLevel::Debug, DescribeRefusal(response));
    } catch (const std::exception& error) {
        ReportFailure(event, error);
    }
}

void AWSPinpointManager::ReportFailure(const PinpointEvent& event, const std::exception& error) {
    AnalyticsLogger.WriteDebug("=== Print Pinpoint event");
    AnalyticsLogger.WriteDebug("EventType: {}", event.type);
    for (const auto& attribute : event.attributes.items())
        AnalyticsLogger.WriteDebug("Attribute key: {},\tvalue: {}", attribute.key(),
                                   ScalarText(attribute.value()).value_or(""));
    AnalyticsLogger.WriteDebug(error.what());
    Guarded([&] { RecordExceptionHandler.Raise(error); });
}

void RecordEvent(PinpointEventType type, ScreenType screen, const EventAttributes& attributes) {
    Service<AWSPinpointManager>().RecordEvent(type, screen, attributes);
}

}  // namespace plinth::inline framework
