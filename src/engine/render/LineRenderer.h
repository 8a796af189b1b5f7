#pragma once

#include "engine/render/Renderer.h"

namespace plinth::inline engine {

/// Draws a line through points as a thin tube, which looks the same from every side and takes any material.
class LineRenderer : public Renderer {
public:
    LineRenderer() { shadowMode = ShadowMode::Off; }

    void Describe(Fields& fields) override;

    std::vector<Vec3> points;
    /// In metres, whatever the object's scale.
    float width = 0.1f;
    bool loop = false;
    /// Otherwise the points are in the object's own space.
    bool worldSpace = false;

private:
    const Mesh* CurrentMesh() const override;
    Mat4 MeshToWorld() const override { return Mat4(1); }

    mutable Mesh tube;
    mutable std::vector<Vec3> path, builtPath;
    mutable float builtWidth = 0;
};

}  // namespace plinth::inline engine
