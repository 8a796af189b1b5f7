#pragma once

namespace plinth::inline framework {

/// The running framework, as screens and scene components see it.
class IPlinthFramework {
public:
    /// True once the data phase is over and the host has been told that the module has loaded.
    virtual bool IsInitialized() const = 0;
    /// 1 for the first framework of the process, then 2, 3, ...
    virtual int GetInstanceID() const = 0;
    /// Leaves the module, as the exit button does once it is confirmed.
    virtual void Quit() = 0;

protected:
    ~IPlinthFramework() = default;
};

}  // namespace plinth::inline framework
