/*
 * Recolours a neighbouring complex by fading a private copy of its material, and puts the shared
 * material back on reset. Starting a fade or a reset stops the fade before it, so one routine at
 * most sets the colour.
 */
#include "danji/environment/surroundings/DanjiAroundDong.h"

#include "engine/Engine.h"
#include "engine/async/Waits.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/ThrottleHandler.h"

namespace plinth::danji {
namespace {

constexpr double FadeSeconds = 0.25;

}  // namespace

void DanjiAroundDong::OnCreate() {
    renderer = Object().Require<MeshRenderer>();
    initialMaterial = renderer->SharedMaterial();
}

std::span<const Vec3> DanjiAroundDong::GetBoundPoints() const {
    if (!boundPoints.empty())
        return boundPoints;

    const Mesh& mesh = *renderer->mesh;
    for (Vec3 point : mesh.Positions()) {
        // Rounding lets nearly equal corners fall together: at the same height, (10.3, 4.8) and
        // (9.9, 5.2) both become (10, 5) and are kept once. The height is not rounded, only
        // shifted by the ground height.
        const Vec3 rounded(RoundToInt(point.x), point.y + GroundHeight(), RoundToInt(point.z));
        if (Approximately(point.y, mesh.LocalBounds().min.y) && std::ranges::count(boundPoints, rounded) == 0)
            boundPoints.push_back(rounded);
    }
    return boundPoints;
}

float DanjiAroundDong::GroundHeight() const {
    return Object().LocalPosition().y;
}

void DanjiAroundDong::ChangeColor(Color target) {
    StopRoutines();
    StartRoutine(Fade(target));
}

void DanjiAroundDong::ResetColor() {
    StopRoutines();
    // `OnDisable` comes through here too, when the renderer may no longer exist.
    if (renderer)
        renderer->SetMaterial(initialMaterial);
}

Task<> DanjiAroundDong::Fade(Color target) {
    // The shared material may be in use on other objects, so the fade colours a clone.
    const MaterialPtr material = initialMaterial->Clone();
    renderer->SetMaterial(material);

    for (const double start = Time::Now(); Time::Now() < start + FadeSeconds; co_await NextFrame()) {
        material->SetColor(Lerp(initialMaterial->GetColor(), target, float((Time::Now() - start) / FadeSeconds)));
        Service<ThrottleHandler>().RequestFullThrottle("DanjiAroundDong:ChangeColorImpl");
    }
    // The loop ends without having drawn a factor of exactly 1, so the final colour is set here.
    material->SetColor(target);
}

}  // namespace plinth::danji
