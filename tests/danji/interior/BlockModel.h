/*
 * Builds small level models for tests out of boxes, in the object layout that the level builder
 * reads. Each Add merges its pieces into one sub-mesh and records a material beside it, so parts
 * and materials must stay in step by index. Spawn turns what was gathered into scene objects and
 * leaves the gathered lists alone, so one BlockModel can be spawned several times.
 */
#pragma once

#include "data/loading/DanjiHoModelingMeta.h"
#include "engine/geometry/MeshExtensions.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// A level's model as room-type bundles hold it, put together from boxes.
class BlockModel {
public:
    /// One sub-mesh, whose material has that name.
    BlockModel& Add(const std::string& part, const std::vector<Mesh>& pieces) {
        std::vector<CombineInstance> instances;
        for (const Mesh& piece : pieces)
            instances.push_back({std::make_shared<Mesh>(piece)});
        parts.push_back({MeshExtensions::Combine(instances)});
        materials.emplace_back(std::make_shared<Material>())->name = part;
        return *this;
    }

    SceneObject& Spawn(std::string name = "1_Level0", std::vector<WindowPoint> windowPoints = {}) const {
        const MeshPtr mesh = MeshExtensions::CombineAsSubMeshes(parts);
        SceneObject& model = SceneObject::Create(std::move(name));
        model.AddComponent<DanjiHoModelingMeta>().WindowPoints = std::move(windowPoints);

        SceneObject& details = SceneObject::Create("LOD", model);
        for (const char* detail : {"Level1", "Level2", "Level3"}) {
            SceneObject& object = SceneObject::Create("Mesh", SceneObject::Create(detail, details));
            // Puts the middle of the mesh's bounds on the parent's origin, whatever coordinates
            // the blocks were given in.
            object.SetLocalPosition(-mesh->LocalBounds().Center());
            object.AddComponent<MeshRenderer>(mesh, materials);
        }
        return model;
    }

private:
    std::vector<CombineInstance> parts;
    std::vector<MaterialPtr> materials;
};

inline Mesh Block(Vec3 min, Vec3 max) {
    Mesh box = BoxMesh(max - min);
    // Corners (10, 20, 30) and (16, 24, 38) give a 6 by 4 by 8 box moved to (13, 22, 34).
    box.Transform(TRS((min + max) / 2.f));
    return box;
}

}  // namespace plinth::danji
