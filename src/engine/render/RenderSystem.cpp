/*
 * Draws the frame when the engine reaches its Draw phase. OnDraw calls Draw, which lists the
 * cameras, uploads the textures sent ahead, and draws the cameras with a target of their own and
 * then the screen; OnDraw then shows the screen in the host's framebuffer. Capture goes through
 * the same Draw if the screen has not been drawn in this frame.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/PipelineSettings.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/render/pipeline/StackRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace plinth::inline engine {

struct RenderSystem::Parts : Tracked {
    explicit Parts(RenderSystem& system) : system(system) {}

    void OnDraw();
    void Draw(bool includeScreen);
    void ListCameras();
    void DrawScreen();

    RenderSystem& system;
    RenderScene& scene = Service<RenderScene>();
    Gpu& gpu = Service<Gpu>();
    // Must stand after gpu and before stacks, because members are built in order and each takes
    // the one before.
    PassTools tools{gpu};
    StackRenderer stacks{system, tools};
    std::vector<Ref<Camera>> cameras;
    std::unique_ptr<RenderTexture> screen;
    std::optional<std::uint64_t> screenFrame;
    DrawStats stats;
    std::vector<std::weak_ptr<Texture>> sentAhead;
};

void RenderSystem::Parts::OnDraw() {
    if (system.drawing == Drawing::Nothing)
        return;

    system.drawingBegins.Raise();
    try {
        const Gpu::Scope scope(gpu);
        Draw(system.drawing == Drawing::Everything);
        if (system.drawing == Drawing::Everything && gpu.SetHostTarget(screen->Size()))
            tools.Show(*screen);
    } catch (const GraphicsError& error) {
        Log::ErrorOnce(error.what());
    }
    // Follows drawingBegins even when a GraphicsError stops the drawing, because that error is
    // caught above.
    system.drawingEnded.Raise();
}

void RenderSystem::Parts::Draw(bool includeScreen) {
    ListCameras();
    gpu.stats = {};
    stacks.BeginFrame();
    // The list is emptied as it is taken, so each entry is sent once. The pointers are weak, so a
    // texture released in the meantime is skipped.
    for (const std::weak_ptr<Texture>& each : std::exchange(sentAhead, {})) {
        if (const TexturePtr texture = each.lock(); texture && !texture->IsDestroyed())
            gpu.Upload(*texture);
    }

    // Cameras with a target go first whatever their depth, so that the screen's cameras can show
    // those pictures in the same frame.
    for (const Ref<Camera>& camera : cameras) {
        if (camera->target)
            stacks.Draw(*camera, *camera->target);
    }
    // Without the screen, stats keep the numbers of the last full frame.
    if (includeScreen) {
        DrawScreen();
        tools.targets.EndFrame();
        stats = gpu.stats;
    }
    tools.painter.EndFrame();
}

void RenderSystem::Parts::ListCameras() {
    // Listeners may switch cameras on and off, so the list is made again after them.
    cameras.assign(scene.cameras.All().begin(), scene.cameras.All().end());
    // A listener may destroy a camera that is still to come, so each Ref is tested before use.
    for (const Ref<Camera>& camera : cameras)
        Guarded([&] { camera ? camera->beforeDrawing.Raise() : void(); });

    cameras.assign(scene.cameras.All().begin(), scene.cameras.All().end());
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->overlay; });
    // Cameras of equal depth keep their order in the scene: depths 1, 0, 0 draw as the two zeros,
    // then the 1.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
}

// The size is at least 1 on each side, as RenderTexture refuses less: a 0x600 screen gets a 1x600
// picture.
void RenderSystem::Parts::DrawScreen() {
    // Cameras draw straight into a screen with depth, unless their edges are smoothed on the way into it.
    const IVec2 size = glm::max(Screen::Metrics().size, 1);
    const TargetFormat format =
        system.pipeline->antiAliasing == AntiAliasing::None ? TargetFormat::ColorAndDepth : TargetFormat::Color;
    if (!screen || screen->Size() != size || screen->Format() != format)
        screen = std::make_unique<RenderTexture>(size, format);
    gpu.SetTarget(*screen);
    gpu.Clear(colors::Black, false);

    for (const Ref<Camera>& camera : cameras) {
        if (!camera->target && !scene.screenIsCovered)
            stacks.Draw(*camera, *screen);
    }
    for (ScreenOverlay* overlay : scene.overlays.All()) {
        // Bound again each time, since a camera or an earlier overlay may have left another target
        // set.
        gpu.SetTarget(*screen);
        overlay->DrawOverlay(gpu, size);
    }
    // Set last, so that a frame which failed on the way does not count as drawn for Capture.
    screenFrame = Time::Frame();
}

RenderSystem::RenderSystem() : pipeline(std::make_shared<PipelineSettings>()), parts(std::make_unique<Parts>(*this)) {
    Engine::Current().On(FramePhase::Draw).Add(parts.get(), &Parts::OnDraw);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(Drawable& drawable) {
    parts->scene.drawables.Add(drawable);
}

void RenderSystem::Remove(Drawable& drawable) {
    parts->scene.drawables.Remove(drawable);
}

void RenderSystem::Add(ScreenOverlay& overlay) {
    parts->scene.overlays.Add(overlay);
}

void RenderSystem::Remove(ScreenOverlay& overlay) {
    parts->scene.overlays.Remove(overlay);
}

Image RenderSystem::Capture() {
    const Gpu::Scope scope(parts->gpu);
    // Before the first frame screenFrame is empty, which also compares as different and makes this
    // draw.
    if (parts->screenFrame != Time::Frame())
        parts->Draw(true);
    return parts->gpu.Read(*parts->screen);
}

Image RenderSystem::Capture(RenderTexture& texture) {
    const Gpu::Scope scope(parts->gpu);
    return parts->gpu.Read(texture);
}

DrawStats RenderSystem::Stats() const {
    return parts->stats;
}

void RenderSystem::Blit(const Material& material, RenderTexture& target) {
    if (!HasGraphicsContext())
        return;

    const Gpu::Scope scope(parts->gpu);
    parts->gpu.SetTarget(target);
    // Only the blend comes from the material's state; culling and depth are off.
    parts->tools.Fill(material, RenderState::Flat(material.state.blend), nullptr);
}

void RenderSystem::SendAhead(TexturePtr texture) {
    parts->sentAhead.push_back(std::move(texture));
}

void RenderSystem::SetGlobalTexture(PropertyId id, TexturePtr texture) {
    parts->tools.painter.SetGlobalTexture(id, std::move(texture));
}

}  // namespace plinth::inline engine
