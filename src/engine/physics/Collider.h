#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/scene/Component.h"

namespace plinth::inline engine {

class CollisionMesh;

/// A shape that the queries of `Physics` can hit while it is enabled and its object is active. It follows its object's
/// placement and layer at once, and has nothing to do with whether the object is drawn.
class Collider : public Component {
public:
    ~Collider() override;

    /// Also while disabled. A point at the object's position when there is no shape.
    Bounds WorldBounds();

protected:
    /// Triangles, and where they lie in the object's space.
    struct LocalShape {
        std::shared_ptr<const CollisionMesh> mesh;
        Mat4 placement{1};
        /// Whether the inside of the mesh's bounds counts in overlap tests.
        bool filled = false;
    };

    virtual LocalShape Shape() = 0;
    void Invalidate();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Invalidate(); }
    void OnLayerChanged() override { Invalidate(); }

private:
    friend class CollisionWorld;
};

/// The front faces of a mesh, as the mesh was when it was given: after editing it, give it again.
/// Without a mesh of its own, it takes that of the object's `MeshRenderer`.
class MeshCollider : public Collider {
public:
    void Construct(MeshPtr value) { SetMesh(std::move(value)); }
    void Describe(Fields& fields) override;

    const MeshPtr& GetMesh() const { return mesh; }
    void SetMesh(MeshPtr value);

private:
    void OnCreate() override { Shape(); }
    LocalShape Shape() override;

    MeshPtr mesh;
    std::shared_ptr<const CollisionMesh> triangles;
};

/// A solid box in the object's space; a unit cube until it is set.
class BoxCollider : public Collider {
public:
    void Construct(const Bounds& box) { SetBox(box); }
    void Describe(Fields& fields) override;

    Bounds Box() const { return Bounds::FromCenter(center, size); }
    void SetBox(const Bounds& box);

private:
    LocalShape Shape() override;

    Vec3 center;
    Vec3 size{1};
};

void RegisterPhysicsComponents();

}  // namespace plinth::inline engine
