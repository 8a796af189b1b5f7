#pragma once

#include "content/kit/Shape.h"

namespace plinth::content {

/// Shapes sorted by material: one mesh, with a sub-mesh for each material in order of first use (or for each of its
/// squares, see `InSquares`).
class Model {
public:
    Model() = default;
    Model(const std::string& material, Shape shape) { Add(material, std::move(shape)); }

    /// `material` is the path of a material file in the bundle.
    Model& Add(const std::string& material, Shape shape);
    Model& Add(const Model& other, const Mat4& placement = Mat4(1));
    /// Cuts every material's shapes along a grid of squares of `size` on the ground, with a sub-mesh for each square
    /// that holds some, so that the parts of a model spread over many rooms can be culled and lit by themselves. The
    /// materials then repeat, one for each of their squares.
    Model& InSquares(float size);

    const std::vector<std::string>& Materials() const { return materials; }
    MeshPtr ToMesh() const;

private:
    std::vector<std::string> materials;
    std::vector<std::vector<Shape>> shapesByMaterial;
};

}  // namespace plinth::content
