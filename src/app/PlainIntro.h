#pragma once

#include "framework/lifecycle/LoadingIntroPlayer.h"

namespace plinth::app {

/// A still intro with a "Close" button, for a mode that has none of its own.
class PlainIntro : public LoadingIntroPlayer {
public:
    Task<> FadeOut() override { co_return; }

private:
    void OnCreate() override;
};

}  // namespace plinth::app
