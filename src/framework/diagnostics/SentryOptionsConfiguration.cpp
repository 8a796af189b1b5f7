/*
 * Derives the reporter's options, tags, app context and user from the launch options, the settings
 * and the project configuration. Configure comes first, so a malformed address throws before any
 * tag or user is set. With an empty address the rest is still stored, but nothing is sent.
 */
#include "framework/diagnostics/SentryOptionsConfiguration.h"

#include "engine/Engine.h"
#include "engine/system/Settings.h"
#include "framework/diagnostics/AWSPinpointManager.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/lifecycle/LaunchOptions.h"
#include "framework/lifecycle/ProjectConfig.h"
#include "framework/util/Text.h"

namespace plinth::inline framework {

namespace {

// A non-blank AdId wins; otherwise the Uuid is used, and idSource tells which. With neither, the
// id is empty and idSource still says "uuid".
Json UserOf(const AWSPinpointSetting& user) {
    const bool hasAdId = !Trim(user.AdId).empty();
    return {{"id", hasAdId ? user.AdId : user.Uuid.value_or("")},
            {"data", {{"userNo", user.UserNo.value_or("")}, {"idSource", hasAdId ? "adid" : "uuid"}}}};
}

}  // namespace

void ConfigureErrorReports(const LaunchOptions& options) {
    const Settings& settings = Settings::Current();
    const ProjectConfig project = ProjectConfig::Current();
    // A launch without its own settings falls back to the debug ones, so the tags and the user
    // below have a source either way.
    const AWSPinpointSetting user =
        options.pinpointSettings ? *options.pinpointSettings : AWSPinpointManager::CreateDebugSettings();
    const bool isProd = options.stage == PlinthStage::Prod();

    ErrorReporter& reporter = Service<ErrorReporter>();
    // Tracing and debouncing are both off in production and both on in other stages. The ignored
    // message from the settings may be empty, as CaptureException skips such entries.
    reporter.Configure({
        .dsn = settings.Text("errorReports.dsn"),
        .environment = "app." + options.stage.StageString,
        .release = fmt::format("{}@{}", ProjectConfig::ProductName, project.Version),
        .tracing = !isProd,
        .debounceLogs = !isProd,
        .ignoredMessages = {"Unexpected node type.", settings.Text("errorReports.ignoredMessage")},
    });

    // An empty value makes SetTag remove the tag, so an app that is not embedded reports no app
    // version.
    reporter.SetTag("app.version", options.embededApp ? project.AppVersion : "");
    reporter.SetTag("plinth.mode", ToString(options.mode));
    reporter.SetTag("plinth.stage", options.stage.StageString);
    reporter.SetTag("plinth.adid", user.AdId);
    reporter.SetTag("build", project.BuildGuid);
    reporter.SetTag("dist", options.dist);
    reporter.SetTag("package", options.package);
    reporter.SetContext("app", {{"app_build", options.dist},
                                {"app_name", ProjectConfig::ProductName},
                                {"app_identifier", options.applicationId}});
    reporter.SetUser(UserOf(user));
}

}  // namespace plinth::inline framework
