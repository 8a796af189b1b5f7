#pragma once

#include <array>

namespace plinth::inline engine {

/// How a fragment is combined with the picture. The last three leave the picture's alpha alone.
enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply, Screen };
constexpr auto EnumNames(Blend) {
    return std::array{"Opaque", "Alpha", "Premultiplied", "Additive", "Multiply", "Screen"};
}

/// Which faces are not drawn.
enum class Cull { Back, Front, Off };
constexpr auto EnumNames(Cull) {
    return std::array{"Back", "Front", "Off"};
}

/// The fixed-function state of a draw.
struct RenderState {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool colorWrite = true;
    /// Pulls the surface towards the camera by this many depth steps, so that it wins over one in the same plane.
    float depthBias = 0;

    /// For flat pictures laid over what is there.
    static constexpr RenderState Flat(Blend blend = Blend::Opaque) { return {blend, Cull::Off, false, false}; }

    bool operator==(const RenderState&) const = default;
};

/// Lower queues draw first. Up to `LastOpaque` draws are ordered for speed; after it they go from far to near.
namespace render_queue {
constexpr int Opaque = 2000, Cutout = 2450, LastOpaque = 2500, Transparent = 3000, Overlay = 4000;
}

}  // namespace plinth::inline engine
