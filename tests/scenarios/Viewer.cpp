/*
 * Launches the module in a host driver against the sample service, and turns what the host and the
 * service received into lists that a test can compare. Launch writes the settings file, builds the
 * driver and then starts collecting logged errors. Heard reads the driver's events and so needs a
 * launch first, while RecordedEvents reads the requests that the service has kept.
 */
#include "tests/scenarios/Viewer.h"

#include "engine/assets/Json.h"
#include "engine/system/Log.h"

namespace plinth {

Viewer::~Viewer() {
    // The module goes before the check, so that the check comes after its teardown and not before
    // it.
    driver.reset();
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

void Viewer::Launch(const LaunchSpec& spec) {
    host::LaunchPlan plan{
        .settingsFile = folder.Path() / "settings.json",
        .stateDir = folder.Path() / "state",
        .memoryMb = spec.memoryMb,
        .operatingSystem = spec.operatingSystem,
        .options = spec.options,
        .extras = spec.extras,
    };
    // Inserting leaves keys that are already there, so a "stage" given in spec.options wins over
    // spec.stage.
    plan.options.insert({
        {"danji_id", spec.danjiId},
        {"mode", spec.mode},
        {"stage", spec.stage},
        {"webViewExtraQueryString", Json{{"theme", spec.theme}, {"appVersion", "1.0.0"}}.dump()},
    });
    Json settings = service.Settings();
    if (!spec.webHost.empty())
        for (Json& host : settings["hosts"]["web"])
            host = spec.webHost;
    settings["developmentBuild"] = spec.developmentBuild;
    settings["log"]["generateFile"] = spec.writesLogFile;
    WriteFileAtomically(plan.settingsFile, settings.dump());
    display.Resize(spec.size);

    // The settings file must be written by now, since the plan only names it. Emplacing destroys
    // the driver of an earlier launch before the new one is built.
    driver.emplace(display, std::move(plan));
    driver->drawsEveryFrame = false;
    Log::Written().Add([this](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error)
            loggedErrors.emplace_back(text);
    });
    Frames(1);
}

std::vector<std::string> Viewer::Heard() {
    std::vector<std::string> names;
    // An event with a body is a message and goes by the body's type; one without, such as the
    // "quit" event, goes by its own name.
    for (const Json& event : Drive().Events())
        names.push_back(event.contains("body") ? event.at("body").at("type") : event.at("event"));
    return names;
}

std::string Viewer::AnonymousAnalytics() {
    return Json{{"hauth", ""},
                {"region", "us-east-1"},
                {"appId", "app"},
                {"identityPoolId", "pool"},
                {"identityPoolRegion", "us-east-1"}}
        .dump();
}

void Viewer::Look(std::string_view name) {
    if (const char* pictures = std::getenv("PLINTH_PICTURES"))
        WriteFileAtomically(std::filesystem::path(pictures) / fmt::format("{}.png", name), Screenshot().EncodePng());
}

std::vector<std::pair<std::string, Viewer::Attributes>> Viewer::RecordedEvents() const {
    constexpr std::string_view Device[] = {
        "adId",  "uuid",         "user_no",         "appVersion",        "platform", "business_type", "make",
        "model", "modelVersion", "platformVersion", "plinth_build_guid", "deviceIP", "timezone",      "hsid"};
    std::vector<std::pair<std::string, Attributes>> found;
    for (const sample::Request& request : service.Requests("/events")) {
        const Json body = Json::parse(request.body);
        // Events lie two levels down, grouped by visit and then by id, and one request may carry
        // several of both.
        for (const auto& [visit, batch] : body["BatchItem"].items())
            for (const auto& [id, event] : batch["Events"].items()) {
                Attributes attributes;
                for (const auto& [key, value] : event["Attributes"].items())
                    if (value.is_string() && !std::ranges::count(Device, key))
                        attributes[key] = value;
                found.emplace_back(event["EventType"], std::move(attributes));
            }
    }
    return found;
}

}  // namespace plinth
