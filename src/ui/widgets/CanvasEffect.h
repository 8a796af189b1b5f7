#pragma once

#include "engine/scene/Component.h"

namespace plinth::inline engine {
class CanvasGroup;
}

namespace plinth::inline ui {

/// Base of the effects that run once each time they are enabled, after a delay.
class DelayedEffect : public Component {
public:
    /// True while the delay runs.
    bool Pause() const { return remainDelay > 0; }
    bool Completed() const { return completed; }

    void Describe(Fields& fields) override;

    float Speed = 2;
    /// In seconds.
    float Delay = 0;

protected:
    void OnEnable() override;
    /// Each frame after the delay, until `completed` is set.
    virtual void Step(float deltaTime) = 0;

    bool completed = false;

private:
    void Update() final;

    float remainDelay = 0;
};

/// An effect's hold on the alpha of its object, through a `CanvasGroup` that it adds when there is none.
class GroupAlpha {
public:
    void Take(SceneObject& object, float alpha);
    /// An object that came without a group is opaque again.
    void Release();

    float Get() const;
    void Set(float alpha);

private:
    Ref<CanvasGroup> group;
    bool added = false;
};

}  // namespace plinth::inline ui
