#pragma once

#include "engine/scene/Ref.h"
#include "framework/diagnostics/Logger.h"

#include <array>
#include <optional>

namespace plinth::inline framework {

/// Why a manager is released: `SESSION_END` while the app goes on, `EXIT` when it quits.
enum class ReleaseReason { SESSION_START, SESSION_END, EXIT };
constexpr auto EnumNames(ReleaseReason) {
    return std::array{"SESSION_START", "SESSION_END", "EXIT"};
}

/// How a manager is made.
struct ManagerParameter {
    bool enabled = true;

    bool Enabled() const { return enabled; }
    static const ManagerParameter Default;
};
inline const ManagerParameter ManagerParameter::Default{};

/// A service of a mode scene. The framework takes all of them, in the scene's order, through one step after another.
/// A manager lives through one session: a retry makes the scene, and its managers, anew.
class IManager : public Tracked {
public:
    explicit IManager(const ManagerParameter& parameter = ManagerParameter::Default) : Enable(parameter.Enabled()) {}
    virtual ~IManager() = default;

    /// Off once the manager has been released. The framework drives a manager whatever it says; a manager may read
    /// it to leave out work of its own.
    bool Enable;

    /// Before any data is fetched.
    virtual void Initialize() {}
    /// After the data phase. An exception is logged, and the others still begin.
    virtual void Begin() {}
    virtual void FinalBegin() {}
    /// Only verified managers get `Do`, `LastDo` and `OnPauseApp`, and they do from the first frame. One that is not
    /// verified after `FinalBegin` opens the fatal error screen.
    virtual bool IsVerified() const { return true; }

    /// Each frame, unless the framework is paused.
    virtual void Do() {}
    /// Each frame, after every component's update.
    virtual void LastDo() {}
    /// The app went to the background.
    virtual void OnPauseApp() {}

    /// These two only come if the scene has begun.
    virtual void End(bool /*forRelease*/) {}
    virtual void FinalEnd(bool /*forRelease*/) {}
    /// The last call, whether or not the scene began.
    virtual void Release(ReleaseReason) {}

    /// Tagged with the full name of the manager's class.
    const Logger& GetLogger() const;

private:
    mutable std::optional<Logger> lazyLogger;
};

}  // namespace plinth::inline framework
