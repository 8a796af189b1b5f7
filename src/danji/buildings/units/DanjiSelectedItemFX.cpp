/*
 * Draws a glowing copy of a unit's shell whose alpha and _TimeFactor follow the clock. Construct
 * and Update both go through SetStrength, so the two values stay equal.
 */
#include "danji/buildings/units/DanjiSelectedItemFX.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

namespace {

constexpr float Widening = 0.003f, Lowering = 0.25f;
constexpr double PulsesPerSecond = 0.8;
constexpr float Strongest = 0.5f;
constexpr float EmissionShare = 0.5f;

const PropertyId Emission("_Emission"), TimeFactor("_TimeFactor");

float StrengthNow() {
    // A triangle wave between 0 and 0.5 that repeats every 1.25 seconds: 0.5 at time 0, 0 at
    // 0.625, and 0.5 again at 1.25.
    return std::abs(Strongest - float(std::fmod(Time::Now() * PulsesPerSecond, 1)));
}

}  // namespace

Polygon HighlightShape(Polygon shell) {
    const Vec3 center = Average(shell);
    for (Vec3& point : shell) {
        // Points move sideways away from the centre and those above it drop, so the glow's walls
        // lie just outside the shell and its top below the shell's.
        point += Normalized(ProjectXZ(point - center)) * Widening;
        if (point.y > center.y)
            point.y -= Lowering;
    }
    return shell;
}

void DanjiSelectedItemFX::Construct(const Polygon& shell, const Material& glow, Color color) {
    // A copy, since each glow writes its own colour and strength into it.
    material = glow.Clone();
    material->SetColor(color);
    material->SetColor(Emission, color * EmissionShare);
    SetStrength(StrengthNow());

    const auto mesh = std::make_shared<Mesh>(Mesh::FromTriangleList(HighlightShape(shell)));
    Object().AddComponent<MeshRenderer>(mesh, material).shadowMode = ShadowMode::Off;
}

void DanjiSelectedItemFX::HoldFXMax(bool hold) {
    held = hold;
    pulsing = false;
    if (hold)
        SetStrength(Strongest);
}

void DanjiSelectedItemFX::Update() {
    if (pulsing)
        SetStrength(StrengthNow());
}

void DanjiSelectedItemFX::SetStrength(float strength) {
    material->SetColor(material->GetColor().WithAlpha(strength));
    material->SetFloat(TimeFactor, strength);
}

}  // namespace plinth::danji
