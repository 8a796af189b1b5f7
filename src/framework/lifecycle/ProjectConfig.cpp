/*
 * Reads the project settings anew on each call, with the compiled-in PLINTH_VERSION as the default
 * for both version texts.
 */
#include "framework/lifecycle/ProjectConfig.h"

#include "engine/system/Settings.h"

namespace plinth::inline framework {

ProjectConfig ProjectConfig::Current() {
    const Settings& settings = Settings::Current();
    return {settings.Text("project.version", PLINTH_VERSION), settings.Text("project.appVersion", PLINTH_VERSION),
            settings.Text("project.buildGuid")};
}

}  // namespace plinth::inline framework
