#pragma once

namespace plinth::inline framework {

/// Holds something that must not outlive the session.
class IPlinthSessionEndListener {
public:
    /// Called after every manager has been released with `SESSION_END`.
    virtual void OnSessionEnd() = 0;

protected:
    ~IPlinthSessionEndListener() = default;
};

}  // namespace plinth::inline framework
