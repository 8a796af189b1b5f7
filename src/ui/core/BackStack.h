#pragma once

#include "engine/scene/Ref.h"
#include "ui/core/IBackButtonEventReceiver.h"

#include <vector>

namespace plinth::inline ui {

/// Who gets the back button. A press is noted during the frame and delivered, once, at its end.
class BackStack {
public:
    /// False when nothing changed: it is on top already, or the stack has been dropped.
    bool Push(IBackButtonEventReceiver& receiver);
    /// Takes it out wherever it is but at the bottom, together with a press that was meant for it.
    bool Remove(IBackButtonEventReceiver& receiver);
    /// Empties the stack for good.
    void Drop();

    void Press();
    void Deliver();

private:
    std::vector<Ref<IBackButtonEventReceiver>> receivers;
    Ref<IBackButtonEventReceiver> chosen;
    bool dropped = false;
};

}  // namespace plinth::inline ui
