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

void DanjiAroundDong::ChangeColor(Color target) {
    StopRoutines();
    StartRoutine(Fade(target));
}

void DanjiAroundDong::ResetColor() {
    StopRoutines();
    if (renderer)
        renderer->SetMaterial(initialMaterial);
}

Task<> DanjiAroundDong::Fade(Color target) {
    const MaterialPtr material = initialMaterial->Clone();
    renderer->SetMaterial(material);

    for (const double start = Time::Now(); Time::Now() < start + FadeSeconds; co_await NextFrame()) {
        material->SetColor(Lerp(initialMaterial->GetColor(), target, float((Time::Now() - start) / FadeSeconds)));
        Service<ThrottleHandler>().RequestFullThrottle("DanjiAroundDong:ChangeColorImpl");
    }
    material->SetColor(target);
}

}  // namespace plinth::danji
