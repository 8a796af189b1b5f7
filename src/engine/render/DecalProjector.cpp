/*
 * Gathers the meshes that reach the object's box, has a DecalBuilder cut them, and shows the
 * outcome through a MeshRenderer on the same object. LateUpdate does this once per enabling,
 * unless Project was called before it and cleared the pending flag.
 */
#include "engine/render/DecalProjector.h"

#include "engine/assets/Fields.h"
#include "engine/render/DecalBuilder.h"
#include "engine/render/pipeline/RenderScene.h"

namespace plinth::inline engine {

MeshPtr DecalProjector::Project() {
    pending = false;

    DecalBuilder builder(Object().LocalToWorld(), maxAngle, offset);
    const auto add = [&](const Renderer& renderer) {
        const Renderer::Pose& pose = renderer.CurrentPose();
        if (pose.mesh && pose.finite && builder.Reaches(pose.bounds))
            builder.Add(*pose.mesh, pose.MeshToWorld());
    };
    if (target) {
        add(*target);
    } else {
        // Decals are skipped, this object's own earlier result among them, or each projection
        // would pile onto the last.
        for (const Renderer* renderer : Service<RenderScene>().renderers.All()) {
            if (layers.Contains(renderer->Object().Layer()) && !renderer->Object().TryGet<DecalProjector>())
                add(*renderer);
        }
    }

    // A new mesh each time, so one that a listener kept from an earlier projection is not
    // overwritten.
    auto mesh = std::make_shared<Mesh>(builder.Finish());
    MeshRenderer& renderer = Object().GetOrAddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.shadowMode = ShadowMode::Off;
    if (material)
        renderer.SetMaterial(material);

    finished.Raise(mesh);
    return mesh;
}

void DecalProjector::LateUpdate() {
    if (pending)
        Project();
}

void DecalProjector::Describe(Fields& fields) {
    fields("material", material);
    fields("target", target);
    fields("layers", layers);
    fields("maxAngle", maxAngle);
    fields("offset", offset);
}

}  // namespace plinth::inline engine
