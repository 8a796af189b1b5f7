/*
 * Recolours the resort's material instances through two tables keyed by material pointer: the
 * authored colours held by the resort and the normal colours recorded here. An ease first collects
 * its steps, each with a start and an end colour, and `Run` then mixes them frame by frame.
 * `BackupColors` has to run before a night ease or a highlight, because materials without a normal
 * colour are left out of the dimming. Windows are handled apart from this, by switching emission
 * per group and hour.
 */
#include "modelhouse/viewers/ResortColoring.h"

#include "engine/async/Waits.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Time.h"
#include "modelhouse/viewers/ModelhouseResort.h"

namespace plinth::modelhouse {

namespace {

constexpr std::string_view Emission = "_EMISSION", Premultiplied = "_ALPHAPREMULTIPLY_ON";
constexpr std::string_view TreeMaterialMark = "Tree";

void SetColor(Material& material, Color color) {
    material.SetColor(ResortColorProperty(material), color);
}

}  // namespace

ResortColoring::ResortColoring(ModelhouseResort& resort)
    : resort(resort), resortObjectRenderers(resort.OffsetRenderers()) {}

void ResortColoring::RestoreColors() {
    for (const Ref<MeshRenderer>& renderer : resortObjectRenderers)
        if (renderer)
            for (const MaterialPtr& material : renderer->InstanceMaterials())
                if (const auto base = resort.baseColors.find(material.get()); base != resort.baseColors.end())
                    SetColor(*material, base->second);
    for (const Ref<MeshRenderer>& window : resort.WindowRenderers)
        if (window)
            for (const MaterialPtr& material : window->InstanceMaterials())
                material->SetKeyword(Emission, false);
}

// Overwrites the entries of materials met before and adds new ones; nothing is removed. It reads
// whatever is on screen, so a call in the middle of an ease would record half-mixed colours.
void ResortColoring::BackupColors() {
    for (const Ref<MeshRenderer>& renderer : resortObjectRenderers)
        if (renderer)
            for (const MaterialPtr& material : renderer->InstanceMaterials())
                currentNormalColors[material.get()] = material->GetColor(ResortColorProperty(*material));
}

// The steps are gathered in this call and `Run` does the waiting, so the start and end colours are
// fixed before the first frame.
Task<> ResortColoring::ChangeMaterialNightColors(std::vector<Ref<MeshRenderer>> renderers, Color target, Color glass,
                                                 float seconds) {
    std::vector<Step> steps;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer)
            continue;
        for (const MaterialPtr& material : renderer->InstanceMaterials()) {
            const auto normal = currentNormalColors.find(material.get());
            if (material->name.find(TreeMaterialMark) != std::string::npos || normal == currentNormalColors.end())
                continue;
            Color to = material->HasKeyword(Premultiplied) ? glass : target;
            // Only red, green and blue move: a pane with normal alpha 0.4 ends at 0.4 whatever
            // alpha `glass` has.
            to.a = normal->second.a;
            // Starts from the normal colour, not the one on screen, so a material showing another
            // colour jumps towards its normal one on the first frame.
            steps.push_back({renderer, material.get(), ResortColorProperty(*material), normal->second, to});
        }
    }
    return Run(std::move(steps), seconds, true);
}

Task<> ResortColoring::EaseTo(bool toBase, float seconds) {
    const auto& targets = toBase ? resort.baseColors : currentNormalColors;
    std::vector<Step> steps;
    // Asks the resort for its renderers again instead of using the list taken at construction.
    // Each step starts from the colour on screen, so an interrupted ease is picked up without a
    // jump.
    for (const Ref<MeshRenderer>& renderer : resort.OffsetRenderers())
        for (const MaterialPtr& material : renderer->InstanceMaterials())
            if (const auto target = targets.find(material.get()); target != targets.end()) {
                const PropertyId property = ResortColorProperty(*material);
                steps.push_back({renderer, material.get(), property, material->GetColor(property), target->second});
            }
    return Run(std::move(steps), seconds, false);
}

// The night ease runs one frame past its time and leaves out what has gone inactive meanwhile; the others end exactly
// on their time.
Task<> ResortColoring::Run(std::vector<Step> steps, float seconds, bool skipInactive) {
    float elapsed = 0;
    // With 1.5 seconds and frames of 0.5, the night ease draws at 0.5, 1.0, 1.5 and 2.0, the last
    // clamped to the end colour; the others draw three times and finish at 1.5.
    while (skipInactive ? elapsed <= seconds : elapsed < seconds) {
        elapsed = skipInactive ? elapsed + Time::Delta() : std::min(elapsed + Time::Delta(), seconds);
        // Avoids dividing by zero: a night ease of zero seconds still enters the loop and sets the
        // end colours at once.
        const float t = seconds > 0 ? Clamp(elapsed / seconds, 0.f, 1.f) : 1;
        for (const Step& step : steps) {
            const MeshRenderer* renderer = step.renderer.Get();
            // The renderer is checked before its raw material pointer is touched, as the object
            // may go away between frames.
            if (renderer && (!skipInactive || renderer->Object().ActiveInHierarchy()))
                step.material->SetColor(step.property, Lerp(step.from, step.to, t));
        }
        co_await NextFrame();
    }
}

Task<> ResortColoring::HighlightSelectedObject(int area, float seconds) {
    const auto& highlights = resort.highlightObjects;
    // The sign is tested first because a negative area would turn into a huge index when cast.
    if (area < 0 || std::size_t(area) >= highlights.size() || !highlights[std::size_t(area)])
        co_return;
    std::vector<Ref<MeshRenderer>> selected = highlights[std::size_t(area)]->GetComponentsInChildren<MeshRenderer>();
    if (area == int(ResortAreaNames::SkyLounge) || area == int(ResortAreaNames::InfinityPool))
        co_return;
    // Only the renderer on each of the two objects themselves is added here, not those of their
    // children.
    if (area == int(ResortAreaNames::Tower))
        for (const ResortAreaNames lit : {ResortAreaNames::SkyLounge, ResortAreaNames::InfinityPool})
            if (std::size_t(lit) < highlights.size() && highlights[std::size_t(lit)])
                if (const Ref<MeshRenderer> own = highlights[std::size_t(lit)]->GetComponent<MeshRenderer>())
                    selected.push_back(own);

    // Compared by renderer, so that nothing selected is also dimmed by the ease below.
    std::unordered_set<const MeshRenderer*> chosen;
    for (const Ref<MeshRenderer>& renderer : selected)
        chosen.insert(renderer.Get());
    std::vector<Ref<MeshRenderer>> others;
    for (const Ref<MeshRenderer>& renderer : resortObjectRenderers)
        if (renderer && !chosen.contains(renderer.Get()))
            others.push_back(renderer);

    // Takes the authored colours even when night colours are the normal ones, which makes the area
    // stand out at night too. `BackToBackupColors` undoes this.
    for (const Ref<MeshRenderer>& renderer : selected)
        for (const MaterialPtr& material : renderer->InstanceMaterials())
            if (const auto base = resort.baseColors.find(material.get()); base != resort.baseColors.end())
                SetColor(*material, base->second);
    co_await ChangeMaterialNightColors(std::move(others), resort_look::NightColor, resort_look::GlassColor, seconds);
}

// Has to run before `ShowHour`, which finds empty groups otherwise. Clearing first keeps a
// repeated call from listing a material twice; materials whose name gives no group are never
// switched by the hour.
void ResortColoring::SortWindows() {
    for (auto& group : windowGroups)
        group.clear();
    for (const Ref<MeshRenderer>& window : resort.WindowRenderers)
        if (window)
            for (const MaterialPtr& material : window->InstanceMaterials())
                if (const auto group = resort_look::WindowGroupOf(material->name))
                    windowGroups[std::size_t(*group)].push_back(material.get());
}

void ResortColoring::ShowHour(int hour) {
    for (std::size_t group = 0; group < windowGroups.size(); ++group) {
        const bool lit = resort_look::IsLit(resort_look::WindowGroup(group), hour);
        for (Material* material : windowGroups[group]) {
            material->SetKeyword(Emission, lit);
            // The lights are reached through the group's materials, so with no material sorted
            // into D they stay as they are.
            if (resort_look::WindowGroup(group) == resort_look::WindowGroup::D)
                for (const Ref<SceneObject>& light : resort.spotLights)
                    if (light)
                        light->SetActive(lit);
        }
    }
}

}  // namespace plinth::modelhouse
