/*
 * Picks a level of detail by the model's share of the picture's height and marks the renderers of
 * the other levels as hidden and shadowless. The marks live on the renderers, so each call of
 * ShowLevelFor replaces the choice made for the view before. The bounds are measured at first need
 * and kept in the object's own space, so moving the object does not outdate them.
 */
#include "engine/render/LodGroup.h"

#include "engine/assets/Fields.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/RenderScene.h"

namespace plinth::inline engine {

std::size_t LodGroup::LevelFor(const View& view, float bias) {
    if (forcedLevel >= 0 && !levels.empty())
        return std::min(std::size_t(forcedLevel), levels.size() - 1);

    if (!bounds)
        bounds = Measure();
    const Mat4& matrix = Object().LocalToWorld();
    const Vec3 size = bounds->Size() * Vec3(Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2])));
    const float distance = Distance(MultiplyPoint(matrix, bounds->Center()), view.position);
    // A model 2 m across, 10 m away under 60 degrees, covers 2 / (2 * 5.77) = 0.17 of the height
    // at bias 1. With thresholds of 0.5 and 0.1, that is level 1.
    const float height = bias * std::max({size.x, size.y, size.z}) / (2 * view.lens.Extents(distance, 1).y);

    return std::ranges::find_if(levels, [=](const Level& level) { return height >= level.screenHeight; }) -
           levels.begin();
}

void LodGroup::ShowLevelFor(const View& view, float bias) {
    // All first, because levels may share renderers.
    for (const Level& level : levels)
        SetAll(level, true);

    const std::size_t shown = LevelFor(view, bias);
    if (shown >= levels.size())
        return;

    // With level 0 forced and 2 as the shadow level, 0 is drawn and 2 casts; unless both are set,
    // the shown level casts its own shadow.
    const bool isFixed = forcedLevel >= 0 && forcedShadowLevel >= 0;
    Set(levels[shown], &Renderer::hiddenByDetail, false);
    Set(levels[isFixed ? std::min(std::size_t(forcedShadowLevel), levels.size() - 1) : shown],
        &Renderer::shadowlessByDetail, false);
}

Bounds LodGroup::Measure() const {
    const Mat4 toLocal = Object().WorldToLocal();
    std::optional<Bounds> all;
    for (const Level& level : levels) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            const Mesh* mesh = renderer ? renderer->CurrentMesh() : nullptr;
            if (!mesh)
                continue;

            const Bounds part = mesh->LocalBounds().Transformed(toLocal * renderer->MeshToWorld());
            // The first part starts the bounds, so that no default box is mixed in.
            all = all.value_or(part);
            all->Encapsulate(part);
        }
    }
    return all.value_or(Bounds{});
}

void LodGroup::SetAll(const Level& level, bool value) {
    Set(level, &Renderer::hiddenByDetail, value);
    Set(level, &Renderer::shadowlessByDetail, value);
}

void LodGroup::Set(const Level& level, bool Renderer::*flag, bool value) {
    for (const Ref<Renderer>& renderer : level.renderers) {
        if (renderer)
            (*renderer).*flag = value;
    }
}

void LodGroup::Level::Describe(Fields& fields) {
    fields("screenHeight", screenHeight);
    fields("renderers", renderers);
}

void LodGroup::Describe(Fields& fields) {
    fields("levels", levels);
    fields("forcedLevel", forcedLevel);
    fields("forcedShadowLevel", forcedShadowLevel);
}

void LodGroup::OnEnable() {
    Service<RenderScene>().lodGroups.Add(*this);
}

void LodGroup::OnDisable() {
    Service<RenderScene>().lodGroups.Remove(*this);
    // Marks left behind would keep those levels hidden that the last view did not need.
    for (const Level& level : levels)
        SetAll(level, false);
}

}  // namespace plinth::inline engine
