#pragma once

#include "engine/Engine.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace plinth::inline engine {

class Camera;
class Drawable;
class Light;
class LodGroup;
class Renderer;
class ScreenOverlay;
class Volume;

/// Things in the order they were added. Adding and removing take constant time.
template <class T>
class Roster {
public:
    void Add(T& member) {
        // Nothing walks the list while frames are not drawn.
        if (members.size() > 2 * places.size())
            CloseGaps();
        if (places.try_emplace(&member, members.size()).second)
            members.push_back(&member);
    }

    void Remove(T& member) {
        if (const auto place = places.extract(&member))
            members[place.mapped()] = nullptr;
    }

    /// Valid until the next change.
    std::span<T* const> All() {
        if (members.size() > places.size())
            CloseGaps();
        return members;
    }

private:
    void CloseGaps() {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i)
            places[members[i]] = i;
    }

    std::vector<T*> members;
    std::unordered_map<T*, std::size_t> places;
};

/// The service that lists what is enabled and has a part in the picture.
struct RenderScene {
    Roster<Camera> cameras;
    Roster<Renderer> renderers;
    Roster<Light> lights;
    Roster<LodGroup> lodGroups;
    Roster<Volume> volumes;
    Roster<Drawable> drawables;
    Roster<ScreenOverlay> overlays;

    /// Set by an overlay that hides the whole screen in this frame, which spares the cameras their work.
    bool screenIsCovered = false;
};

}  // namespace plinth::inline engine
