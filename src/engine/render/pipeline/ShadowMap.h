#pragma once

#include "engine/render/pipeline/FrameUniforms.h"
#include "engine/render/pipeline/MeshPainter.h"

namespace plinth::inline engine {

struct ShadowSettings;
struct View;

/// The sun's shadows for one camera and its stack. A cascade is drawn again only when the light, the casters in it or
/// the square that it covers have changed. While the camera moves, it puts off what it can. Skinned casters move in
/// every frame, so the still ones around them are kept in a map of their own and copied under them.
class ShadowMap {
public:
    /// What to cast shadows for.
    struct Request {
        const View& view;
        const ShadowSettings& settings;
        std::span<const SceneEntry> scene;
        LayerMask casterLayers;
        Vec3 toSun;
        float strength = 1;
        /// The height of the lowest thing in view.
        float floor = 0;
    };

    /// None when no shadow falls in view. Changes the target and the `Frame` block.
    std::optional<ShadowUniforms> Update(const Request& request, Gpu& gpu, MeshPainter& painter);
    RenderTexture& Map() { return *map; }

private:
    struct Caster {
        const SceneEntry* entry;
        Rect footprint;
    };
    /// Casters as items to draw, sorted, and what those hash to.
    struct Items {
        /// Of the casters that they were made from, as `sources` is without the light.
        std::optional<std::size_t> from;
        DrawList list;
        std::size_t hash = 0;
    };
    struct Cascade {
        Rect square;
        /// Of what it holds; none while it is clear.
        std::optional<std::size_t> signature;
        /// Of what that was found from.
        std::optional<std::size_t> sources;
        /// Of the still casters in `still`, when it has skinned ones too.
        std::optional<std::size_t> stillSignature;
        /// Where the skinned casters were last drawn over the still ones, in texels of the map.
        std::optional<Rect> skinnedTexels;
        int framesUnchecked = 0;
        /// While the sun moves the casters mostly stay the same, and while skinned ones move the still ones do.
        Items still, skinned;
    };

    void Prepare(IVec2 size, const Mat4& worldToLight, Gpu& gpu);
    void FindCasters(const Request& request, const Mat4& rotation);
    std::optional<Rect> Wanted(const Request& request, Vec2 depths, const Mat4& rotation) const;
    /// Whether it has to be looked at in this frame.
    bool Fit(int index, const Rect& wanted, bool moving);
    void Redraw(std::size_t index, const Mat4& worldToLight, Gpu& gpu, MeshPainter& painter);
    /// Draws `items` into a cascade's part of `target`, on what is there unless `clear`.
    void Draw(RenderTexture& target, std::size_t index, std::span<DrawItem> items, bool clear, Gpu& gpu,
              MeshPainter& painter) const;

    std::unique_ptr<RenderTexture> map;
    /// The still casters of cascades that also hold skinned ones.
    std::unique_ptr<RenderTexture> still;
    std::optional<Mat4> drawnLight;
    Mat4 lastView{0};
    std::uint64_t lastFrame = 0;
    std::array<Cascade, 2> cascades;
    std::vector<Caster> casters;
    /// Around all casters, in light space.
    Bounds extent;
    float ceiling = 0;
    FrameUniforms frame;
};

}  // namespace plinth::inline engine
