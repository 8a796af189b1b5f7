#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/popups/DialogPopup.h"

#include <functional>
#include <string_view>
#include <vector>

namespace plinth::inline ui {
class IUICollection;
}

namespace plinth::modelhouse {

class ModelhousePlayerController;

/// A guide's scripted conversation, played in the dialog popup. Its lines are scene data, one a line: the key, the
/// command ("selector" for a choice, "go" for a jump, anything else for a text) and then the values, separated by
/// commas outside double quotes.
class NpcDialogController : public Component {
public:
    /// `player` walks the avatar that the guide turns to; none in a scene without one.
    void Construct(const Ref<ModelhousePlayerController>& player, IUICollection& ui) {
        playerController = player;
        uiCollection = &ui;
    }
    void Describe(Fields& fields) override;

    /// Turns the guide to the visitor, when it is told to, and opens the conversation; `onEnd` runs when it closes.
    void PlayDialog(std::function<void()> onEnd = {});

    /// A line with fewer than two fields, or whose key is no number, is left out; empty values are dropped.
    static std::vector<Dialog> GenerateDialogSet(std::string_view lines);

    /// The conversation's lines.
    std::string dialogData;
    /// Whether `npc` turns to the visitor first.
    bool lookPlayer = false;
    Ref<SceneObject> npc;

private:
    Ref<ModelhousePlayerController> playerController;
    IUICollection* uiCollection = nullptr;
};

}  // namespace plinth::modelhouse
