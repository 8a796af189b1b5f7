#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace plinth::inline engine {

class CollisionMesh;

/// A shape that the queries of `Physics` can hit while it is enabled and its object is active. It follows its object's
/// placement and layer at once, and has nothing to do with whether the object is drawn.
///
/// A trigger is a volume that reports what comes into it (see `Component::OnTriggerEnter`) and that queries pass
/// through unless they ask for triggers.
class Collider : public Component {
public:
    ~Collider() override;

    void Describe(Fields& fields) override;

    /// Also while disabled. A point at the object's position when there is no shape.
    Bounds WorldBounds();

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

protected:
    /// Triangles, and where they lie in the object's space.
    struct LocalShape {
        std::shared_ptr<const CollisionMesh> mesh;
        Mat4 placement{1};
        /// Whether the inside of the mesh's bounds counts in overlap tests.
        bool filled = false;
    };

    virtual LocalShape Shape() = 0;
    /// The volume that overlaps test, given where the shape lies in the world. By default a filled shape is the box of
    /// its mesh's bounds, and any other its surface.
    virtual Solid WorldSolid(const LocalShape& shape, const Mat4& shapeToWorld) const;
    void Invalidate();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Invalidate(); }
    void OnLayerChanged() override { Invalidate(); }

private:
    friend class CollisionWorld;

    bool trigger = false;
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

/// A solid box in the object's space. Until it is set it fits the mesh of the object's `MeshRenderer` as that mesh
/// stands when the collider is added, or loaded without a centre or size; without a mesh it is a unit cube, which fits
/// the first mesh that is there when the box is next used.
class BoxCollider : public Collider {
public:
    void Construct(const Bounds& box, bool isTrigger = false) {
        SetBox(box);
        SetTrigger(isTrigger);
    }
    void Describe(Fields& fields) override;

    Bounds Box() const;
    void SetBox(const Bounds& box);

private:
    void OnCreate() override { Fit(); }
    void OnFieldsSet() override { Fit(); }
    LocalShape Shape() override;
    /// The local bounds of the renderer's mesh, while the box is unset and there is one.
    std::optional<Bounds> MeshBox() const;
    void Fit();

    Vec3 center;
    Vec3 size{1};
    bool set = false;
};

/// A ball in the object's space; for triggers the largest of the object's scales applies to its radius, while rays
/// meet it stretched by the scale.
class SphereCollider : public Collider {
public:
    void Construct(Vec3 center, float radius, bool isTrigger = false);
    void Describe(Fields& fields) override;

    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    void Set(Vec3 newCenter, float newRadius);

private:
    LocalShape Shape() override;
    Solid WorldSolid(const LocalShape& shape, const Mat4& shapeToWorld) const override;

    Vec3 center;
    float radius = 0.5f;
};

enum class Axis { X, Y, Z };
constexpr auto EnumNames(Axis) {
    return std::array{"X", "Y", "Z"};
}

struct CapsuleShape {
    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

/// A cylinder with round ends in the object's space: `height` from end to end along `axis`, never less than twice the
/// radius. For triggers the larger of the two other scales applies to the radius, while rays meet it stretched.
class CapsuleCollider : public Collider {
public:
    void Construct(const CapsuleShape& shape, bool isTrigger = false);
    void Describe(Fields& fields) override;

    const CapsuleShape& Capsule() const { return capsule; }
    void SetCapsule(const CapsuleShape& value);

private:
    LocalShape Shape() override;
    Solid WorldSolid(const LocalShape& shape, const Mat4& shapeToWorld) const override;

    CapsuleShape capsule;
    std::shared_ptr<const CollisionMesh> mesh;
    /// The radius and half the length of the middle of the mesh.
    std::pair<float, float> meshShape;
};

/// Makes its object and the objects below it one body, whose colliders set off triggers. It moves only where it is
/// put; nothing is simulated.
class Rigidbody : public Component {
private:
    void OnEnable() override { Regroup(); }
    void OnDisable() override { Regroup(); }
    /// Which colliders are parts of one body decides what their triggers report, so the world looks at them again.
    void Regroup();
};

/// The body that a collider belongs to: an enabled `Rigidbody` on its object or the nearest ancestor that has one.
Rigidbody* BodyOf(const Collider& collider);

void RegisterPhysicsComponents();

}  // namespace plinth::inline engine
