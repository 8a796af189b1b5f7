/*
 * Goes through the whole list once per step. `Initialize` and `FinalBegin` let an exception out
 * and so stop at the failing manager, while `Begin`, `End` and `Release` guard each call.
 */
#include "framework/lifecycle/ManagerList.h"

#include "engine/system/Log.h"
#include "engine/util/TypeName.h"
#include "framework/diagnostics/StopWatch.h"

#include <algorithm>

namespace plinth::inline framework {

// By index, because `Release` empties the list.
template <class Visit>
void ManagerList::ForEach(const Visit& visit) {
    for (std::size_t i = 0; i < managers.size(); ++i)
        visit(*managers[i]);
}

void ManagerList::Initialize() {
    const auto span = StopWatch::Start("Initializes");
    ForEach([](IManager& manager) {
        const auto own = StopWatch::Start(ShortTypeName(typeid(manager)) + ".Initialize");
        manager.Initialize();
    });
}

void ManagerList::Begin() {
    ForEach([](IManager& manager) {
        const auto span = StopWatch::Start(ShortTypeName(typeid(manager)) + ".Begin");
        Guarded([&] { manager.Begin(); });
    });
}

void ManagerList::FinalBegin() {
    const auto span = StopWatch::Start("PlinthFramework:FinalBegin");
    ForEach([](IManager& manager) { manager.FinalBegin(); });
}

bool ManagerList::AreVerified() const {
    // An empty list counts as verified.
    return std::ranges::all_of(managers, &IManager::IsVerified);
}

void ManagerList::Dispatch(void (IManager::*step)()) {
    ForEach([&](IManager& manager) {
        if (manager.IsVerified())
            (manager.*step)();
    });
}

void ManagerList::End() {
    // Two passes, so that no `FinalEnd` runs before every manager has had its `End`.
    ForEach([](IManager& manager) { Guarded([&] { manager.End(true); }); });
    ForEach([](IManager& manager) { Guarded([&] { manager.FinalEnd(true); }); });
}

void ManagerList::Release(ReleaseReason reason) {
    // The list is emptied before the first call. If the second of five managers causes a release
    // from its `Do`, the loop in `ForEach` next compares 2 with a size of 0 and stops.
    for (IManager* manager : std::exchange(managers, {})) {
        Guarded([&] { manager->Release(reason); });
        manager->Enable = false;
    }
}

}  // namespace plinth::inline framework
