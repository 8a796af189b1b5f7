/*
 * Binds three console commands to the listing pictures and to the web pages' host setting.
 */
#include "danji/DanjiCommands.h"

#include "danji/DanjiManager.h"
#include "danji/launcher/pictures/ListingPictures.h"
#include "danji/screens/web/DanjiPages.h"
#include "ui/dev/DevCommands.h"

namespace plinth::danji {

// The handlers hold references, so `manager` and `pictures` must live as long as the commands can
// run.
void AddDanjiCommands(DevCommands& commands, DanjiManager& manager, ListingPictures& pictures) {
    commands.Add("autoitemscreenshottest", [&pictures] { pictures.AutoScreenshotTest(); });
    commands.Add("itemscreenshot", [&pictures](const std::string& dongNumber, const std::string& hoNumber) {
        pictures.StartItemScreenShotProcess(dongNumber, hoNumber);
    });
    // `Keep` leaves the letter case of the typed domain alone.
    commands.Add(
        "sphost", [&manager](const std::string& domain) { manager.Pages().SetSpHost(domain); },
        DevCommands::ArgumentCase::Keep);
}

}  // namespace plinth::danji
