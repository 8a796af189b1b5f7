/*
 * Computes a wave each frame and maps it to the group's alpha.
 */
#include "ui/widgets/CanvasPingpong.h"

#include "engine/assets/Fields.h"
#include "engine/system/Time.h"

namespace plinth::inline ui {

void CanvasPingpong::Describe(Fields& fields) {
    fields("speed", Speed);
    fields("minAlpha", MinAlpha);
    fields("reverse", reverse);
    fields("useEngineTime", useEngineTime);
}

void CanvasPingpong::Update() {
    elapsed += Time::Delta() * Speed;
    // Engine time alone decides the first form: a fraction of 0 gives 1, 0.25 gives 0.5, and 0.5
    // gives 0.
    const float wave =
        useEngineTime ? 2 * std::abs(0.5f - float(std::fmod(Time::Now() * Speed, 1))) : PingPong(elapsed, 1);
    group.Set(Lerp(MinAlpha, 1, reverse ? 1 - wave : wave));
}

}  // namespace plinth::inline ui
