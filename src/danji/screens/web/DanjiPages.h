#pragma once

#include "danji/core/DanjiServices.h"

#include <string>

namespace plinth::inline framework {
class Logger;
}

namespace plinth::danji {

/// The addresses of the web pages about the selection, and the opening of them, here or in the host.
class DanjiPages {
public:
    /// Warns through `logger`.
    DanjiPages(const DanjiServices& services, const Logger& logger) : services(services), logger(logger) {}

    std::string GetWebHoInfoUrl(int hoId) const;
    /// Needs a selected unit.
    std::string GetSelectedHoWebHoInfoUrl() const;
    /// Holds the login token: keep it out of logs and reports.
    std::string GetPhoneVerfyWebViewUrl(std::string_view hauth, bool isUpdate) const;

    /// Warms up the browser with the first unit's page, if pages are shown here at all.
    void PreLoadListingPage() const;
    /// The short-video tour of the selected listing.
    void OpenHoShorts() const;
    void OpenAgentProfileWebView(const std::string& agentId) const;

    /// For the developer console: later pages come from this host.
    void SetSpHost(std::string host) { spHostOverride = std::move(host); }

private:
    std::string SpHost() const;
    std::string GetHomeTourUrl(bool withVr) const;
    std::string GetAgentProfileUrl(const std::string& agentId) const;

    const DanjiServices& services;
    const Logger& logger;
    std::string spHostOverride;
};

/// The seed by which the service orders a listing's agents, made if there is none.
std::string AgentSeed();
void RenewAgentSeed();

}  // namespace plinth::danji
