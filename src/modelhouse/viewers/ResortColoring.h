#pragma once

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/render/PropertyId.h"
#include "engine/scene/Ref.h"
#include "modelhouse/viewers/ResortLook.h"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace plinth::inline engine {
class Material;
class MeshRenderer;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ModelhouseResort;

/// The colours of the resort's material instances: the normal colours of the day or the night now shown, the eases
/// between them, the dimming around a highlighted area, and the windows and spot lights by the hour. An ease gathers
/// the materials it moves once, so that its frames only mix colours.
class ResortColoring {
public:
    /// Takes the renderers active under the model's "Offset" now.
    explicit ResortColoring(ModelhouseResort& resort);

    /// Every instance back to its authored colour, and the windows dark.
    void RestoreColors();
    /// The colours now shown become the normal ones.
    void BackupColors();

    /// Eases the renderers given, or all, from their normal colours to `target` (glass to `glass`), keeping alpha.
    /// Trees and materials without a normal colour keep theirs.
    Task<> ChangeMaterialNightColors(std::vector<Ref<MeshRenderer>> renderers, Color target, Color glass,
                                     float seconds);
    Task<> ChangeMaterialDayColors(float seconds) { return EaseTo(true, seconds); }
    Task<> BackToBackupColors(float seconds) { return EaseTo(false, seconds); }
    /// The area's renderers to their authored colours at once, and the rest dimmed over `seconds`. Area 0, the towers,
    /// keeps the sky lounge and the pool lit with it; those two are shown by a picture instead and nothing changes.
    Task<> HighlightSelectedObject(int area, float seconds);

    /// Sorts the window materials into their groups afresh.
    void SortWindows();
    /// Lights the groups' windows as the hour has them, and the spot lights with group "D".
    void ShowHour(int hour);

    const std::vector<Ref<MeshRenderer>>& Renderers() const { return resortObjectRenderers; }
    const std::unordered_map<const Material*, Color>& NormalColors() const { return currentNormalColors; }

private:
    struct Step {
        /// A material's instance lives as long as its renderer; one that goes is left out.
        Ref<MeshRenderer> renderer;
        Material* material;
        /// Looked up once, as the ease is gathered.
        PropertyId property;
        Color from, to;
    };

    Task<> EaseTo(bool toBase, float seconds);
    Task<> Run(std::vector<Step> steps, float seconds, bool skipInactive);

    ModelhouseResort& resort;
    std::vector<Ref<MeshRenderer>> resortObjectRenderers;
    std::unordered_map<const Material*, Color> currentNormalColors;
    std::array<std::vector<Material*>, 4> windowGroups;
};

}  // namespace plinth::modelhouse
