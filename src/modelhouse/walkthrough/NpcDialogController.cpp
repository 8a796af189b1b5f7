/*
 * Parses a guide's scripted lines and opens them in the dialog popup. PlayDialog turns the guide
 * to the visitor if asked, then has GenerateDialogSet read dialogData afresh, so a change to the
 * text shows at the next call. Construct must have given the UI before that.
 */
#include "modelhouse/walkthrough/NpcDialogController.h"

#include "engine/assets/Fields.h"
#include "framework/util/Text.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"
#include "ui/core/IUICollection.h"

#include <regex>

namespace plinth::modelhouse {

void NpcDialogController::Describe(Fields& fields) {
    fields("dialogData", dialogData);
    fields("lookPlayer", lookPlayer);
    fields("npc", npc);
}

void NpcDialogController::PlayDialog(std::function<void()> onEnd) {
    const Ref<SceneObject> visitor = playerController ? playerController->GetPlayer() : nullptr;
    // When any of these is missing, or YawToward gives no facing, the guide stays as it is and the
    // conversation still opens.
    if (lookPlayer && npc && visitor)
        if (const std::optional<Quat> facing = YawToward(npc->Position(), visitor->Position()))
            npc->SetRotation(*facing);
    uiCollection->Open<DialogPopup>(DialogPopup::DialogPopupParam{.OnClickReturn =
                                                                      [onEnd = std::move(onEnd)] {
                                                                          // Calling an empty std::function throws, and onEnd
                                                                          // is empty by default.
                                                                          if (onEnd)
                                                                              onEnd();
                                                                      },
                                                                  .Dialogs = GenerateDialogSet(dialogData)});
}

std::vector<Dialog> NpcDialogController::GenerateDialogSet(std::string_view lines) {
    // A comma counts only where an even number of quotes follows it.
    static const std::regex Separator(R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
    std::vector<Dialog> dialogs;
    for (const std::string& line : SplitLines(lines)) {
        // The -1 asks for the pieces between the separators, not for the separators.
        const std::vector<std::string> fields(std::sregex_token_iterator(line.begin(), line.end(), Separator, -1),
                                              std::sregex_token_iterator());
        if (fields.size() < 2)
            continue;
        const std::optional<int> key = ParseNumber<int>(fields[0]);
        if (!key)
            continue;
        Dialog dialog{.Key = *key};
        const std::string command = ToLower(fields[1]);
        dialog.command = command == "selector" ? Dialog::Command::Selector
                         : command == "go"     ? Dialog::Command::Go
                                               : Dialog::Command::Text;
        // Dropping an empty value moves the later ones up, so a value's index need not match its
        // column.
        for (std::size_t i = 2; i < fields.size(); ++i)
            if (!fields[i].empty())
                dialog.Value.push_back(fields[i]);
        dialogs.push_back(std::move(dialog));
    }
    return dialogs;
}

}  // namespace plinth::modelhouse
