/*
 * Takes the canvases through a frame: touches are dispatched in the pointer phase, sizes and
 * layouts are settled in the layout phase, and batches are filled when drawing asks for them.
 * `UpdateLayout` clears `prepared`, and the first `PrepareBatches` after it fills the batches and
 * the `overlays` list that `DrawOverlay` runs through. Two surveys are kept between frames, one of
 * all canvases for drawing and one for touches.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSurvey.h"
#include "engine/canvas/draw/CanvasBatch.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/system/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace plinth::inline engine {
namespace {

void AddToBatch(CanvasBatch& batch, const CanvasSurvey::Item& item, unsigned atlasGeneration) {
    for (const Ref<Graphic>& handle : item.rect->roles.graphics) {
        Graphic* graphic = handle.Get();
        if (!graphic || !graphic->Enabled())
            continue;
        const CanvasMesh& mesh = graphic->CurrentMesh(atlasGeneration);
        // The inherited alpha goes in with the tint and is not passed to the mesh, so a fading
        // group does not itself ask for new meshes.
        batch.Add(mesh, graphic->MeshVersion(), item.rect->Object().LocalToWorld(),
                  graphic->tint.WithAlpha(graphic->tint.a * item.alpha), item.clip);
    }
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Service<Input>();
    Service<RenderSystem>().Add(static_cast<ScreenOverlay&>(*this));
    Screen::Changed().Add(this, &CanvasSystem::FitToScreen);
    Engine::Current().On(FramePhase::Pointer).Add(this, [this] { pointers.Dispatch(Service<Input>().Touches()); });
    Engine::Current().On(FramePhase::Layout).Add(this, &CanvasSystem::UpdateLayout);
}

CanvasSystem::~CanvasSystem() {
    Service<RenderSystem>().Remove(static_cast<ScreenOverlay&>(*this));
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    // The drawing list lasts until the next fill, so a canvas that leaves must be taken out of it
    // here as well.
    std::erase(overlays, &canvas);
}

// By index: a listener to a change of size may enable or disable canvases.
void CanvasSystem::FitToScreen() {
    for (std::size_t i = 0; i < canvases.size(); ++i)
        canvases[i]->FitToScreen();
}

void CanvasSystem::UpdateLayout() {
    // Canvases get their size before the layouts that depend on it run. Clearing `prepared` comes
    // last, so that the next batches are made from the settled layout.
    FitToScreen();
    Service<Layout>().Flush();
    prepared = Service<RenderScene>().screenIsCovered = false;
}

void CanvasSystem::PrepareBatches() {
    // Sets the flag and tests its old value in one step, so further calls before the next
    // `UpdateLayout` return at once.
    if (std::exchange(prepared, true))
        return;

    // If the atlas ran full on the way, the glyphs of the meshes before that point are gone.
    const unsigned generation = Service<GlyphAtlas>().Generation();
    // The second fill starts every batch over and asks for the meshes with the new generation. It
    // is tried once, not in a loop.
    FillBatches();
    if (generation != Service<GlyphAtlas>().Generation())
        FillBatches();

    const auto coversScreen = [](Canvas* canvas) { return canvas->Batch().Covers({{0, 0}, Screen::Size()}); };
    Service<RenderScene>().screenIsCovered = std::ranges::any_of(overlays, coversScreen);
}

const CanvasSurvey& CanvasSystem::TouchableSurvey() {
    if (touchable)
        touchable->Update();
    else
        touchable = std::make_unique<CanvasSurvey>(CanvasSurvey::Scope::Touchable);
    return *touchable;
}

void CanvasSystem::FillBatches() {
    const unsigned generation = Service<GlyphAtlas>().Generation();
    if (drawn)
        drawn->Update();
    else
        drawn = std::make_unique<CanvasSurvey>();
    overlays.clear();
    // Every canvas begins and ends its batch, even one without a sheet of its own, so that such a
    // batch is left without items from an earlier fill.
    for (Canvas* canvas : canvases)
        canvas->Batch().Begin();

    for (const CanvasSurvey::Sheet& sheet : drawn->Sheets()) {
        // The sheets come sorted, so `overlays` ends up in drawing order without a sort of its
        // own.
        if (sheet.overlay)
            overlays.push_back(sheet.canvas);
        for (const CanvasSurvey::Item& item : sheet.items)
            if (item.alpha > 0)
                AddToBatch(sheet.canvas->Batch(), item, generation);
    }

    for (Canvas* canvas : canvases)
        canvas->Batch().End();
}

void CanvasSystem::DrawOverlay(Gpu& gpu, IVec2 pixels) {
    // Does nothing if the batches were already prepared in this frame; otherwise it fills
    // `overlays` before the loop below reads it.
    PrepareBatches();
    Mat4 pixelsToClip = glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y);
    pixelsToClip[2][2] = 0;  // Whatever its z, nothing on an overlay is clipped away.
    for (Canvas* canvas : overlays) {
        canvas->Batch().Draw(gpu, pixelsToClip, RenderState::Flat(Blend::Premultiplied));
        overlayDrawn.Raise(gpu, pixels, *canvas);
    }
}

}  // namespace plinth::inline engine
