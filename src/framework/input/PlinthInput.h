#pragma once

#include "engine/input/Input.h"
#include "engine/util/OrderedMap.h"

#include <set>
#include <string>
#include <vector>

namespace plinth::inline framework {

/// The engine's touches and named buttons, merged with injected ones. Use `Service<PlinthInput>()`; for keys, the
/// mouse and the count of real touches use `Service<Input>()`.
///
/// What is injected is published by the next `Update` and lasts until the one after.
class PlinthInput {
public:
    /// The injected touch with this finger id, or else the real one at this index.
    /// Throws `std::out_of_range` when there is neither.
    Touch GetTouch(int touchId) const;
    // Injected touches come first. Canceled ones are in none of the lists.
    std::vector<Touch> GetTouchDown() const;
    /// Moved or resting.
    std::vector<Touch> GetTouchMove() const;
    std::vector<Touch> GetTouchUp() const;

    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    /// Of a finger's injections in one frame and phase, the first counts.
    void Inject(const Touch& touch);
    void SetButtonDown(std::string name) { queued.buttonsDown.insert(std::move(name)); }
    void SetButtonUp(std::string name) { queued.buttonsUp.insert(std::move(name)); }

    /// The framework calls it each frame, before the managers.
    void Update() { published = std::exchange(queued, {}); }

private:
    using Touches = OrderedMap<int, Touch>;

    struct Injections {
        Touches down, moved, up;
        std::set<std::string> buttonsDown, buttonsUp;
    };

    static std::vector<Touch> Merge(const Touches& injected, std::initializer_list<TouchPhase> phases);

    Injections queued, published;
};

}  // namespace plinth::inline framework
