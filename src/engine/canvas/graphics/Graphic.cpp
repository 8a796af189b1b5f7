/*
 * Builds a graphic's mesh when it is asked for and reuses it until a field, the rectangle or the
 * atlas generation changes. The subclass fills the mesh in Build, and the fill amount is cut out
 * of the result afterwards, so subclasses need not know about it.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasWork.h"

namespace plinth::inline engine {

const CanvasMesh& Graphic::CurrentMesh(unsigned atlasGeneration) {
    const Rect rect = Transform().LocalRect();
    // Version 0 marks an invalid mesh; the counter below is raised before use, so a built mesh
    // doesn't get 0 from it.
    if (meshVersion != 0 && rect == meshRect && atlasGeneration == meshAtlasGeneration)
        return mesh;

    mesh.vertices.clear();
    mesh.texture = nullptr;
    Build(mesh, rect);
    if (fillAmount < 1)
        CutToFillAmount(rect);

    meshVersion = ++Service<CanvasWork>().meshes;
    meshRect = rect;
    meshAtlasGeneration = atlasGeneration;
    return mesh;
}

// The normal points to the side that is kept. With x from 0 to 200 and an amount of 0.25, a
// horizontal fill keeps what lies left of 50; a radial one keeps 90 degrees.
void Graphic::CutToFillAmount(const Rect& rect) {
    const Vec2 edge = Lerp(rect.min, rect.max, fillAmount);
    if (fillAmount <= 0)
        mesh.vertices.clear();
    else if (fillMethod == FillMethod::Radial)
        mesh.KeepSector(rect.Center(), 0, 360 * fillAmount);
    else
        mesh.KeepSide(edge, fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
}

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("touchable", touchable);
    fields("fillAmount", fillAmount);
    fields("fillMethod", fillMethod);
}

}  // namespace plinth::inline engine
