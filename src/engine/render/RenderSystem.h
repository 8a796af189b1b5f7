#pragma once

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/gl/Gpu.h"

#include <memory>

namespace plinth::inline engine {

class Material;
struct PipelineSettings;

/// The service that draws each frame: every camera in order of depth, then the overlays. The picture is made off
/// screen and then shown in the framebuffer that the host had bound, if there is one.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();

    /// Each must be removed before it is destroyed. Overlays draw in the order they were added.
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(ScreenOverlay& overlay);
    void Remove(ScreenOverlay& overlay);

    /// The screen as last drawn; drawn now if the last frame was skipped. Throws `GraphicsError` without a context.
    Image Capture();
    Image Capture(RenderTexture& texture);
    /// Of the last frame that was drawn, shadows and effects included.
    DrawStats Stats() const;

    /// Fills `target` with `material`, whose shader includes "include/fullscreen.glsl". Without a context,
    /// where no one could see the result, it does nothing.
    void Blit(const Material& material, RenderTexture& target);
    /// For every material that does not set this texture itself.
    void SetGlobalTexture(PropertyId id, TexturePtr texture);
    /// Sends `texture` to the GPU with the next frame rather than when it is first drawn, so that a picture that
    /// keeps its file gives up its pixels by then.
    void SendAhead(TexturePtr texture);

    /// What frames draw. `Textures` leaves out the screen, but serves cameras with a target, whose pictures are kept.
    enum class Drawing { Everything, Textures, Nothing };
    /// Without a graphics context nothing is drawn, which is an error unless this is `Nothing`.
    Drawing drawing = Drawing::Everything;

    /// Raised around each frame's drawing, for those who time it.
    Event<> drawingBegins, drawingEnded;

    /// Never null.
    std::shared_ptr<PipelineSettings> pipeline;
    Environment environment;
    /// Above 1, detail groups keep their finer levels farther away.
    float lodBias = 1;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace plinth::inline engine
