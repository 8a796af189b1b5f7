#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace plinth::inline engine {

/// The navigation meshes of the loaded scenes. Agents walk on the one that came last.
class NavigationSystem {
public:
    /// Null when there is none.
    const std::shared_ptr<NavMesh>& Surface() const { return surfaces.empty() ? none : surfaces.back(); }

private:
    friend class NavMeshData;

    std::vector<std::shared_ptr<NavMesh>> surfaces;
    std::shared_ptr<NavMesh> none;
};

/// Offers a scene's navigation mesh to its agents while enabled. In a bundle, "data" names the file that the packer
/// baked from the scene's floors.
class NavMeshData : public Component {
public:
    void Construct(std::shared_ptr<NavMesh> mesh) { data = std::move(mesh); }
    void Describe(Fields& fields) override;

    std::shared_ptr<NavMesh> data;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<NavMesh> offered;
};

/// Makes navigation meshes and agents known to templates and bundles.
void RegisterNavigationComponents();

}  // namespace plinth::inline engine
