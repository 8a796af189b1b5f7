/*
 * Builds the four known deployments from a few keys into the host settings, and finds one of them
 * by name.
 */
#include "framework/lifecycle/PlinthStage.h"

#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/util/Text.h"

namespace plinth::inline framework {

namespace {

std::string HostSetting(std::string_view kind, std::string_view name) {
    std::string host = Settings::Current().Text(fmt::format("hosts.{}.{}", kind, name));
    // Paths such as "/apt" are appended later, so a slash kept here would be doubled.
    while (host.ends_with('/'))
        host.pop_back();
    return host;
}

PlinthStage MakeStage(const char* name, const char* cdn, const char* api) {
    // The web host goes by the stage's own name, while CDN and API keys may be shared: release
    // takes the staging CDN with the prod API.
    const std::string apiHost = HostSetting("api", api);
    return {name, HostSetting("cdn", cdn), HostSetting("web", name), apiHost + "/apt", apiHost + "/v2"};
}

}  // namespace

PlinthStage PlinthStage::Dev() {
    return MakeStage("dev", "dev", "dev");
}

PlinthStage PlinthStage::Preview() {
    return MakeStage("preview", "staging", "preview");
}

PlinthStage PlinthStage::Release() {
    return MakeStage("release", "staging", "prod");
}

PlinthStage PlinthStage::Prod() {
    return MakeStage("prod", "prod", "prod");
}

std::array<PlinthStage, 4> PlinthStage::List() {
    return {Dev(), Preview(), Release(), Prod()};
}

PlinthStage PlinthStage::From(std::string_view name) {
    for (const PlinthStage& stage : List())
        if (EqualsIgnoreCase(stage.StageString, name))
            return stage;

    Log::Warning("Set to 'Prod' because an unknown 'stage' inputed.");
    return Prod();
}

}  // namespace plinth::inline framework
