#pragma once

#include "framework/lifecycle/IManager.h"

#include <vector>

namespace plinth::inline framework {

/// Takes a scene's managers through their steps, in order. Any step may release the list; no manager is called after.
class ManagerList {
public:
    ManagerList() = default;
    explicit ManagerList(std::vector<IManager*> managers) : managers(std::move(managers)) {}

    void Initialize();
    void Begin();
    void FinalBegin();
    bool AreVerified() const;
    /// Calls `step` on the managers that are verified at that moment.
    void Dispatch(void (IManager::*step)());

    // These two log a manager's exception and go on, so that the module can always be left.
    void End();
    void Release(ReleaseReason reason);

private:
    template <class Visit>
    void ForEach(const Visit& visit);

    std::vector<IManager*> managers;
};

}  // namespace plinth::inline framework
