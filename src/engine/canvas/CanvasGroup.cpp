/*
 * Lists the group's fade and touch settings under the names by which `Fields` knows them.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/assets/Fields.h"

namespace plinth::inline engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

}  // namespace plinth::inline engine
