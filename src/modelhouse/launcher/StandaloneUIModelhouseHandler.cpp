/*
 * Turns the launcher's typed id and chosen stage into launch options for the model house. The
 * stage arrives separately through `OnStageChanged` and is kept until `Try` uses it.
 */
#include "modelhouse/launcher/StandaloneUIModelhouseHandler.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/widgets/TextField.h"
#include "framework/util/Text.h"

namespace plinth::modelhouse {

void StandaloneUIModelhouseHandler::Describe(Fields& fields) {
    fields("modelhouseIdInput", modelhouseIdInput);
}

void StandaloneUIModelhouseHandler::OnStageChanged(const PlinthStage& stage) {
    if (stage != currenStage)
        currenStage = stage;
}

std::optional<LaunchOptions> StandaloneUIModelhouseHandler::Try(LaunchOptions base) {
    const std::string& id = modelhouseIdInput->GetText();
    // Parsing serves only as a test: "007" passes and is handed on as "007". A failed parse yields
    // no options.
    if (!ParseNumber<std::int32_t>(id))
        return std::nullopt;

    // `base` is the method's own copy; its fields not set here pass through unchanged.
    base.mode = PlinthMode::Modelhouse;
    base.stage = currenStage;
    base.modelhouseId = id;
    return base;
}

}  // namespace plinth::modelhouse
