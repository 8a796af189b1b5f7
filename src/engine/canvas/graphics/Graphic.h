#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/draw/CanvasMesh.h"

namespace plinth::inline engine {

/// How a partly filled graphic grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
constexpr auto EnumNames(FillMethod) {
    return std::array{"horizontal", "vertical", "radial"};
}

/// Something that a canvas draws in an object's rectangle. An object may have several, drawn in the order they were
/// added. Its mesh is kept until its look or size changes.
class Graphic : public RectComponent {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { Change(fillAmount, Clamp01(amount)); }

    const CanvasMesh& CurrentMesh(unsigned atlasGeneration);
    /// Differs between any two meshes ever built.
    std::uint64_t MeshVersion() const { return meshVersion; }

    void Describe(Fields& fields) override;

    /// Multiplies all its colours, without a new mesh; widgets show their state with it.
    Color tint = colors::White;
    /// Whether its rectangle catches touches.
    bool touchable;

protected:
    explicit Graphic(bool touchable, Color color = colors::White) : touchable(touchable), color(color) {}

    void OnCreate() override { Transform().roles.graphics.emplace_back(this); }
    virtual void Build(CanvasMesh& mesh, const Rect& rect) = 0;

    void InvalidateMesh() { meshVersion = 0; }
    /// Sets a field that the mesh depends on. True if that changed it.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value)
            return false;
        field = value;
        InvalidateMesh();
        return true;
    }

private:
    void CutToFillAmount(const Rect& rect);

    Color color;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Radial;

    CanvasMesh mesh;
    std::uint64_t meshVersion = 0;
    Rect meshRect;
    unsigned meshAtlasGeneration = 0;
};

}  // namespace plinth::inline engine
