#include "engine/render/pipeline/StackRenderer.h"

#include "engine/render/Light.h"
#include "engine/render/PlanarReflection.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Volume.h"
#include "engine/render/pipeline/Mirror.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/system/Log.h"

#include <climits>

namespace plinth::inline engine {
namespace {

using Stage = RenderFeature::Stage;

const PropertyId Picture{"picture"}, ShadowMapId{"shadowMap"}, MirrorMap{"mirrorMap"};
const PropertyId ReflectionBlur{"_ReflectionBlur"};
const PropertyId Zenith{"zenith"}, Glow{"glow"}, SunDirection{"sunDirection"}, Stars{"stars"};

// Marks the materials that show a planar reflection.
constexpr std::string_view MirrorKeyword = "_PLANARREFLECTION";

// How far the surfaces that show a mirror image blur it, in its texels, unless they say; and the texels read beyond
// that, one for filtering and one for rounding.
constexpr float DefaultMirrorBlur = 1.5f, MirrorMargin = 2;

// Of the rectangles round the surfaces that show the mirror image, at most this many are kept apart.
constexpr std::size_t MostMirrorParts = 16;

constexpr Rect WholeScreen{Vec2(-1), Vec2(1)};

// On a software rasteriser, solid things lay their depth first once they would cover the picture this many times over,
// each one that covers at least this many pixels for each of its triangles: a finer one costs more to lay than the
// shading it could spare behind it.
constexpr float LeastOverdraw = 2, LeastPixelsPerTriangle = 4;

// The near plane moves up to this share of the way to the nearest thing in view.
constexpr float NearPlaneShare = 0.9f;

constexpr RenderState SkyState{.cull = Cull::Off, .depthWrite = false};

bool CanDraw(const Camera& camera) {
    const Mat4 matrix = camera.CurrentView().ViewProjection();
    if (std::isfinite(glm::determinant(matrix)))
        return true;

    Log::ErrorOnce(fmt::format("{} does not draw: its placement or lens is not finite", camera.Object().Path()));
    return false;
}

/// The share of the picture's height below which every ray points downwards.
float HorizonOf(const View& view) {
    const auto rise = [&](float y) {
        const auto at = [&](float x) { return view.PointAt({x, y}, 1).y - view.PointAt({x, y}, 0).y; };
        return std::max(at(0), at(1));
    };
    return rise(0) > 0 ? 0 : rise(1) <= 0 ? 1 : InverseLerp(rise(0), rise(1), 0);
}

/// Whether they differ in nothing but their far planes.
bool SeeAlike(View a, const View& b) {
    a.lens.farClip = b.lens.farClip;
    return a.ViewProjection() == b.ViewProjection();
}

/// Whether nothing shows through its front faces.
bool IsSolid(const Renderer& renderer) {
    return renderer.shadowMode != ShadowMode::ShadowsOnly && !renderer.IsHiddenByDetail() &&
           std::ranges::all_of(renderer.materials, [](const MaterialPtr& material) {
               return !material || (material->state.blend == Blend::Opaque && material->state.colorWrite &&
                                    material->state.cull != Cull::Front && !material->HasHoles());
           });
}

/// At most the share of the picture that `bounds` covers: that of the rectangle round its corners on the screen.
float ShareOfPicture(const Mat4& viewProjection, const Bounds& bounds) {
    Vec2 low(1), high(-1);
    for (const Vec3& corner : bounds.Corners()) {
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        if (clip.w <= 0)
            return 1;
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    const Vec2 size = glm::max(glm::min(high, Vec2(1)) - glm::max(low, Vec2(-1)), Vec2(0));
    return size.x * size.y / 4;
}

/// At least `ShareOfPicture`, at a fraction of its cost. The corners' clip coordinates lie within the centre's give or
/// take the extents' reach, and their rectangle on the screen within the one through the extremes of that range.
class ShareBound {
public:
    explicit ShareBound(const Mat4& viewProjection) : matrix(viewProjection) {
        for (int column = 0; column < 4; ++column)
            reach[column] = glm::abs(viewProjection[column]);
    }

    float Of(const Bounds& bounds) const {
        const Vec4 center = matrix * Vec4(bounds.Center(), 1);
        const Vec4 spread = reach * Vec4(bounds.Extents(), 0);
        const float nearest = center.w - spread.w, farthest = center.w + spread.w;
        if (nearest <= 0)
            return 1;
        const Vec2 low = Vec2(center) - Vec2(spread), high = Vec2(center) + Vec2(spread);
        const Vec2 lowest = glm::min(low / nearest, low / farthest),
                   highest = glm::max(high / nearest, high / farthest);
        const Vec2 size = glm::max(glm::min(highest, Vec2(1)) - glm::max(lowest, Vec2(-1)), Vec2(0));
        return size.x * size.y / 4;
    }

private:
    Mat4 matrix;
    Mat4 reach;
};

// What the bound may fall short of the exact share by, in rounding.
constexpr float BoundRounding = 0.99f;

/// Whether it leaves its depth behind, as its depth laid first would.
bool WritesDepth(const Renderer& renderer) {
    return std::ranges::all_of(renderer.materials, [](const MaterialPtr& material) {
        return !material || (material->state.depthWrite && material->state.depthTest);
    });
}

const VolumeProfile* ProfileFor(const Camera& camera) {
    const VolumeProfile* profile = nullptr;
    for (const Volume* volume : Service<RenderScene>().volumes.All()) {
        if (volume->profile && camera.volumeMask.Contains(volume->Object().Layer()))
            profile = volume->profile.get();
    }
    return profile;
}

}  // namespace

void StackRenderer::BeginFrame() {
    std::erase_if(shadowMaps, [](const auto& entry) { return !entry.first || !entry.first->IsActiveAndEnabled(); });
    survey.PlaceDrawables();
    sun = FindBrightest(LightType::Directional);
}

void StackRenderer::Draw(Camera& base, RenderTexture& output) {
    if (!CanDraw(base))
        return;

    // A picture whose edges are not smoothed, nor its samples resolved, is drawn where it goes if that has depth.
    const AntiAliasing antiAliasing = system.pipeline->antiAliasing;
    const bool inPlace = antiAliasing == AntiAliasing::None && output.Format() == TargetFormat::ColorAndDepth;
    const bool multisampled = antiAliasing == AntiAliasing::Msaa;
    RenderTexture& picture = inPlace ? output
                                     : tools.targets.Get(Picture, output.Size(),
                                                         multisampled ? TargetFormat::MultisampledColorAndDepth
                                                                      : TargetFormat::ColorAndDepth,
                                                         output.Depth());
    ListStack(base);
    View view = base.CurrentView();
    survey.Gather(view, system.lodBias);

    bool shown = false;
    for (const Camera* camera : cameras) {
        view = Survey(*camera, view);
        if (camera == &base)
            CastShadows(base, view);
        shown = DrawCamera(*camera, view, picture, output);
    }
    if (!shown && !inPlace)
        tools.gpu.Copy(picture, output);
}

void StackRenderer::ListStack(Camera& base) {
    cameras.assign({&base});
    for (const Ref<Camera>& camera : base.stack) {
        if (camera && camera->overlay && camera->IsActiveAndEnabled() && CanDraw(*camera))
            cameras.push_back(camera.Get());
    }
}

// Returns the camera's view with the near plane moved up to what is in sight: that is what makes 24 bits of depth
// enough for millimetres at hundreds of metres.
View StackRenderer::Survey(const Camera& camera, const View& previous) {
    LayerMask stackLayers;
    for (const Camera* member : cameras)
        stackLayers = stackLayers | member->cullingMask;

    View view = camera.CurrentView();
    view.pixels = previous.pixels;
    survey.Cull(view, camera.cullingMask, stackLayers);

    Lens& lens = view.lens;
    if (camera.overlay && camera.clear == ClearMode::Nothing) {
        lens.nearClip = previous.lens.nearClip;
        lens.farClip = previous.lens.farClip;
    } else if (!lens.orthographic) {
        lens.nearClip = std::max(lens.nearClip, NearPlaneShare * std::min(survey.nearestDepth, lens.farClip));
    }
    return view;
}

void StackRenderer::CastShadows(Camera& base, const View& view) {
    const ShadowSettings& settings = system.pipeline->shadows;
    shadows.reset();
    if (!settings.enabled || !base.shadows || !sun || sun->shadowStrength <= 0)
        return;

    ShadowMap& map = shadowMaps[base];
    shadows = map.Update({view, settings, survey.entries, base.cullingMask, -sun->Object().Forward(),
                          Clamp01(sun->shadowStrength), survey.lowestHeight},
                         tools.gpu, tools.painter);
    shadowTexture = shadows ? &map.Map() : nullptr;
}

// Returns whether the picture has gone into `output` already.
bool StackRenderer::DrawCamera(const Camera& camera, const View& fitted, RenderTexture& picture,
                               RenderTexture& output) {
    DrawList& list = survey.list;
    const bool showsSky = !camera.overlay && camera.clear == ClearMode::Sky;
    CameraPass pass{tools, picture, fitted, system.environment, showsSky, survey.visible, list};
    const DrawView drawView{camera, fitted.ViewProjection(), fitted.pixels};

    if (!camera.overlay)
        DrawMirror(camera, fitted);
    SetUpLight(camera, fitted, list);
    RunFeatures(camera, Stage::BeforeScene, pass);
    list.Sort();

    Clear(camera, picture, output);
    if (!camera.overlay)
        LayDepthFirst(camera, fitted);
    tools.painter.Draw(list.Queues(INT_MIN, render_queue::LastOpaque), &drawView);
    if (showsSky)
        DrawSky(fitted);
    tools.painter.Draw(list.Queues(render_queue::LastOpaque + 1, render_queue::Transparent - 1), &drawView);
    RunFeatures(camera, Stage::BeforeTransparents, pass);
    tools.painter.Draw(list.Queues(render_queue::Transparent, INT_MAX), &drawView);
    RunFeatures(camera, Stage::AfterScene, pass);

    const bool shown = Finish(camera, pass, output);
    tools.painter.WithdrawTextures();
    return shown;
}

void StackRenderer::SetUpLight(const Camera& camera, const View& fitted, DrawList& list,
                               const std::optional<Mat4>& viewProjection) {
    View view = fitted;
    view.lens = camera.lens;

    FrameUniforms frame;
    frame.SetView(view, fitted);
    if (viewProjection)
        frame.viewProjection = frame.unfittedViewProjection = *viewProjection;
    frame.SetEnvironment(system.environment);
    if (sun) {
        frame.toSun = {-sun->Object().Forward(), 0};
        frame.sunLight = Radiance(*sun);
    }
    if (const Light* fill = FindBrightest(LightType::Fill)) {
        frame.toFill = {-fill->Object().Forward(), 0};
        frame.fillShare = fill->color.Linear() * fill->intensity;
    }

    // A mirror image, drawn with a view projection of its own, is faint and blurred where it shows, and its shadows
    // change next to nothing there, so it is lit without them.
    if (shadows && camera.shadows && !viewProjection) {
        frame.shadows = *shadows;
        tools.painter.Publish(ShadowMapId, *shadowTexture);
        const std::uint32_t cascades = system.pipeline->shadows.split > 0 ? 0 : ShaderOption::OneCascade;
        for (DrawItem& item : list.Items()) {
            if (item.entry && item.entry->renderer->receiveShadows)
                item.options |= ShaderOption::Shadows | cascades;
        }
    }

    tools.gpu.SetBlock(UniformBlock::Frame, std::as_bytes(std::span(&frame, 1)));
    lamps.Apply(view, list.Items(), tools.painter);
}

// The mirror image is drawn only while a reflection is switched on and something in view shows it, from below the
// plane, at a fraction of the picture's size, and only where those things lie on the screen: with only what stands
// above the plane and can show there.
void StackRenderer::DrawMirror(const Camera& camera, const View& fitted) {
    const auto reflections = Service<RenderScene>().reflections.All();
    if (reflections.empty())
        return;

    const PlanarReflection& reflection = *reflections.front();
    const Mat4 seen = fitted.ViewProjection();
    mirrorParts.clear();
    float blur = 0;
    for (DrawItem& item : survey.list.Items()) {
        if (!item.material || !item.material->HasKeyword(MirrorKeyword))
            continue;
        item.options |= ShaderOption::PlanarReflection;
        blur = std::max(blur, std::abs(item.material->FindVector(ReflectionBlur).value_or(Vec4(DefaultMirrorBlur)).x));
        if (item.entry)
            AddScreenRects(seen, item, mirrorParts);
        else
            mirrorParts.push_back(WholeScreen);
    }
    const Plane plane = reflection.MirrorPlane();
    View view = MirroredView(fitted, plane);
    view.lens.nearClip = camera.lens.nearClip;
    const Plane clip{plane.normal, plane.offset - reflection.clipOffset};
    const std::optional<Mat4> viewProjection = mirrorParts.empty() ? std::nullopt : ObliqueViewProjection(view, clip);
    if (!viewProjection) {
        for (DrawItem& item : survey.list.Items())
            item.options &= ~std::uint32_t(ShaderOption::PlanarReflection);
        return;
    }

    // The image is read flipped from side to side, and blurred.
    view.pixels = glm::max(IVec2(glm::round(Vec2(fitted.pixels) * Clamp01(reflection.resolutionScale))), 1);
    const Vec2 margin = 2 * (blur + MirrorMargin) / Vec2(view.pixels);
    Rect drawn{WholeScreen.max, WholeScreen.min};
    for (Rect& part : mirrorParts) {
        part = {glm::max(Vec2(-part.max.x, part.min.y) - margin, WholeScreen.min),
                glm::min(Vec2(-part.min.x, part.max.y) + margin, WholeScreen.max)};
        drawn.Encapsulate(part);
    }
    JoinRects(mirrorParts, MostMirrorParts);
    mirrorFrusta.clear();
    for (const Rect& part : mirrorParts)
        mirrorFrusta.push_back(FrustumThrough(*viewProjection, part));
    const Frustum around = FrustumThrough(*viewProjection, drawn);

    const LayerMask layers = camera.cullingMask & reflection.layers;
    const auto canShow = [&](const Bounds& bounds) {
        return std::ranges::any_of(mirrorFrusta, [&](const Frustum& frustum) { return frustum.Intersects(bounds); });
    };
    // Of a large mesh, only the pieces that can show are drawn.
    mirrored.Clear();
    for (const SceneEntry& entry : survey.entries) {
        const Renderer& renderer = *entry.renderer;
        if (layers.Contains(entry.layer) && renderer.shadowMode != ShadowMode::ShadowsOnly &&
            !renderer.IsHiddenByDetail() && canShow(entry.bounds) &&
            std::ranges::none_of(renderer.materials, [](const MaterialPtr& material) {
                return material && material->HasKeyword(MirrorKeyword);
            })) {
            whole.Clear();
            whole.Add(entry, around, view.position);
            for (const DrawItem& item : whole.Items())
                ForEachShownRun(item, canShow, [&](const DrawItem& run) { mirrored.Add(run); });
        }
    }
    mirrored.Sort();

    const Vec2 pixels(view.pixels);
    const Rect scissor{glm::floor((drawn.min * 0.5f + 0.5f) * pixels), glm::ceil((drawn.max * 0.5f + 0.5f) * pixels)};
    RenderTexture& image = tools.targets.Get(MirrorMap, view.pixels, TargetFormat::ColorAndDepth);
    SetUpLight(camera, view, mirrored, viewProjection);
    tools.gpu.SetTarget(image);
    tools.gpu.SetScissor(scissor);
    const bool showsSky = camera.clear == ClearMode::Sky;
    tools.gpu.Clear(showsSky ? system.environment.horizon : camera.background, true);
    tools.painter.Draw(mirrored.Queues(INT_MIN, render_queue::LastOpaque));
    if (showsSky)
        DrawSky(view, scissor);
    tools.painter.Draw(mirrored.Queues(render_queue::LastOpaque + 1, INT_MAX));
    tools.gpu.SetScissor({});
    tools.painter.Publish(MirrorMap, image);
}

void StackRenderer::Clear(const Camera& camera, RenderTexture& picture, RenderTexture& output) {
    Gpu& gpu = tools.gpu;
    gpu.SetTarget(picture);

    if (camera.overlay) {
        if (camera.clear != ClearMode::Nothing)
            gpu.Clear({}, true);
    } else if (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color) {
        gpu.Clear(camera.clear == ClearMode::Sky ? system.environment.horizon : camera.background, true);
    } else {
        gpu.Clear({}, true);
        if (&picture != &output)
            tools.Show(output);
    }
}

// What an overlay with fresh depth will paint over need not be shaded first, unless post-processing would show the
// gap. A software rasteriser shades every fragment that passes the depth test, so there the camera's own solid things
// lay their depth first too where the pipeline asks, and each pixel is shaded once; hardware finds the hidden ones by
// itself.
void StackRenderer::LayDepthFirst(const Camera& base, const View& fitted) {
    LayerMask painted;
    if (!base.postProcessing) {
        for (const Camera* camera : cameras) {
            if (camera->overlay && camera->clear != ClearMode::Nothing &&
                SeeAlike(camera->CurrentView(), base.CurrentView()))
                painted = painted | camera->cullingMask;
        }
    }
    LayerMask own = tools.gpu.IsSoftware() && system.pipeline->layDepthFirst ? base.cullingMask : LayerMask();

    const Mat4 viewProjection = fitted.ViewProjection();
    const Frustum frustum = Frustum::From(viewProjection);
    const float pixels = float(fitted.pixels.x) * float(fitted.pixels.y);
    const auto coarse = [&](const SceneEntry& entry, float share) {
        return share * pixels >= LeastPixelsPerTriangle * float(entry.pose->mesh->TriangleCount());
    };
    const auto layable = [&](const SceneEntry& entry) {
        return frustum.Intersects(entry.bounds) && IsSolid(*entry.renderer) &&
               (painted.Contains(entry.layer) || (own.Contains(entry.layer) && WritesDepth(*entry.renderer) &&
                                                  coarse(entry, ShareOfPicture(viewProjection, entry.bounds))));
    };
    // The survey has found what the camera sees on its own layers. Its near plane moved up only to what is
    // depth-tested, so the fitted frustum holds all of that which writes depth.
    const auto overdraw = [&](const auto& shareOf) {
        float sum = 0;
        for (const SceneEntry* entry : survey.visible) {
            if (sum >= LeastOverdraw)
                break;
            if (painted.Contains(entry->layer) || !IsSolid(*entry->renderer) || !WritesDepth(*entry->renderer))
                continue;
            if (const float share = shareOf(entry->bounds); coarse(*entry, share))
                sum += share;
        }
        return sum;
    };
    // Most views from afar would lay nothing, which a bound on each share tells far sooner.
    const ShareBound bound(viewProjection);
    if (own != LayerMask() &&
        (overdraw([&](const Bounds& bounds) { return bound.Of(bounds); }) < BoundRounding * LeastOverdraw ||
         overdraw([&](const Bounds& bounds) { return ShareOfPicture(viewProjection, bounds); }) < LeastOverdraw))
        own = LayerMask();
    // Most views from afar lay nothing, and need not look at every thing again to find that out.
    if (own == LayerMask() && painted == LayerMask())
        return;

    blockers.Clear();
    for (const SceneEntry& entry : survey.entries) {
        if (!layable(entry))
            continue;
        if (painted.Contains(entry.layer))
            blockers.AddDepth(entry, INT_MIN, INT_MAX, &frustum);
        else
            blockers.AddDepth(entry, INT_MIN, render_queue::LastOpaque, &frustum);
    }
    blockers.Sort();
    tools.painter.DrawDepth(blockers.Items(), {.colorWrite = false});
}

void StackRenderer::DrawSky(const View& view, const std::optional<Rect>& within) {
    // Below the horizon the sky is the colour that the picture was cleared to.
    const float horizon = HorizonOf(view);
    if (horizon >= 1)
        return;

    const Vec2 pixels = view.pixels;
    const Rect below{{0, horizon * pixels.y - 1}, pixels};
    tools.gpu.SetScissor(within ? Intersection(below, *within) : below);
    const Environment& environment = system.environment;
    sky.SetColor(Zenith, environment.zenith);
    sky.SetColor(Glow, environment.glow);
    sky.SetVector(SunDirection, {environment.sunDirection, 0});
    sky.SetFloat(Stars, environment.stars);
    sky.SetKeyword("STARS", environment.stars > 0);
    tools.Fill(sky, SkyState, nullptr);
    tools.gpu.SetScissor(within);
}

void StackRenderer::RunFeatures(const Camera& camera, Stage stage, CameraPass& pass) {
    const auto& renderers = system.pipeline->renderers;
    if (renderers.empty())
        return;

    const auto index = std::size_t(camera.rendererIndex);
    if (const RendererDataPtr& data = renderers[index < renderers.size() ? index : 0]) {
        for (const auto& feature : data->features) {
            if (feature->active && feature->When() == stage)
                feature->Draw(pass);
        }
    }
}

bool StackRenderer::Finish(const Camera& camera, CameraPass& pass, RenderTexture& output) {
    // Edges are smoothed once, after the last camera with post-processing, so text in later overlays stays sharp.
    // Smoothing the last camera's picture puts it into the output on the way.
    const auto last = std::find_if(cameras.rbegin(), cameras.rend() - 1, [](auto* c) { return c->postProcessing; });
    const bool smoothEdges = *last == &camera && system.pipeline->antiAliasing == AntiAliasing::Fxaa;
    return post.Apply(camera.postProcessing ? ProfileFor(camera) : nullptr, smoothEdges, pass,
                      &camera == cameras.back() ? &output : nullptr);
}

}  // namespace plinth::inline engine
