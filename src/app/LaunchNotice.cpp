/*
 * Puts up a message with a title, a text and a button that loads the exit scene, using engine
 * services alone, so it also works before a mode scene has brought its framework.
 */
#include "app/LaunchNotice.h"

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Scenes.h"
#include "framework/lifecycle/SceneNames.h"

namespace plinth::app {

void ShowLaunchNotice(std::string_view title, std::string_view message) {
    SceneObject& notice = Instantiate(BuiltInAssets().Template("scenes/LaunchNotice.json"));
    // The parts are found by name, so the template must keep "Title", "Message" and "Close".
    notice.Require<Text>("Title").SetText(title);
    notice.Require<Text>("Message").SetText(message);
    notice.Require<Button>("Close").clicked.Add([] { Service<Scenes>().Load(ExitSceneName); });
}

}  // namespace plinth::app
