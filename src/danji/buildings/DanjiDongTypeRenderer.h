#pragma once

#include "engine/render/MeshRenderer.h"

namespace plinth::danji {

/// A plain likeness of a building, in one material and a little smaller, so that it fits inside the real one.
class DanjiDongTypeRenderer final : public Component {
public:
    /// How far it keeps from the walls and the roof, in metres.
    static constexpr float Padding = 0.75f;

    /// Replaces an earlier model. `dongMesh` stands on y = 0.
    void GenerateMeshFromData(const Mesh& dongMesh, MaterialPtr material);
    void End();

    bool IsOverlap() const { return overlap; }
    void Overlap() { SetOverlap(true); }
    void Unoverlap() { SetOverlap(false); }

    void Select();
    void Unselect();

private:
    void SetOverlap(bool value);

    Ref<MeshRenderer> renderer;
    bool overlap = false;
};

}  // namespace plinth::danji
