/*
 * Files the mesh renderers under this object by the room type in their names, once at creation,
 * into one map for the units and one for the top view. Later calls look a type up in both maps and
 * change the renderers' enabled state. The top view is also switched as a whole through its root
 * objects, so one of its floors shows only while its root is active and its own renderer is
 * enabled.
 */
#include "modelhouse/viewers/ModelhouseResortTypeSelector.h"

#include "engine/render/MeshRenderer.h"
#include "framework/util/Text.h"

namespace plinth::modelhouse {
namespace {

bool EndsWith(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

}  // namespace

void ModelhouseResortTypeSelector::OnCreate() {
    std::vector<Ref<SceneObject>> typeParts;
    Object().ForEachDescendant([&](SceneObject& object) {
        if (EndsWith(object.Name(), "_Type"))
            typeParts.emplace_back(&object);
        else if (EndsWith(object.Name(), "_F"))
            TopViewRoots.emplace_back(&object);
    });
    for (const Ref<SceneObject>& part : typeParts) {
        part->SetActive(true);
        for (const Ref<MeshRenderer>& renderer : part->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            // "A_84" splits into two pieces and is filed under "84". A name with any other number
            // of pieces stays out of the map, so no switch by type reaches it.
            const auto pieces = Split(renderer->Object().Name(), '_');
            if (pieces.size() == 2)
                roomTypes[std::string(pieces[1])].push_back(renderer);
        }
    }
    for (const Ref<SceneObject>& part : TopViewRoots) {
        part->SetActive(false);
        // A floor without a type in its name belongs to none.
        for (const Ref<MeshRenderer>& renderer : part->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            // "A_2_84" is filed under "84"; pieces after the third are ignored.
            const auto pieces = Split(renderer->Object().Name(), '_');
            if (pieces.size() >= 3)
                topViewRoomTypes[std::string(pieces[2])].push_back(renderer);
        }
    }
    TopViewState = false;
}

void ModelhouseResortTypeSelector::ActiveAll() {
    for (const RendererMap* map : {&roomTypes, &topViewRoomTypes})
        for (const auto& [type, renderers] : *map)
            for (const Ref<MeshRenderer>& renderer : renderers)
                if (renderer)
                    renderer->SetEnabled(true);
}

// A type may be in one map only, so a miss goes on to the other map, and a type in neither changes
// nothing.
void ModelhouseResortTypeSelector::Switch(const std::string& roomType, bool (*change)(bool)) {
    for (RendererMap* map : {&roomTypes, &topViewRoomTypes}) {
        const auto found = map->find(roomType);
        if (found == map->end())
            continue;
        for (const Ref<MeshRenderer>& renderer : found->second)
            if (renderer)
                renderer->SetEnabled(change(renderer->Enabled()));
    }
}

void ModelhouseResortTypeSelector::SetActiveTopView(bool active) {
    TopViewState = active;
    for (const Ref<SceneObject>& root : TopViewRoots)
        if (root)
            root->SetActive(active);
}

}  // namespace plinth::modelhouse
