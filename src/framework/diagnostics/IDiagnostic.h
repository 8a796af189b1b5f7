#pragma once

#include <string_view>

namespace plinth::inline framework {

/// Takes named values that help to explain an error report.
class IDiagnostic {
public:
    /// Sets or replaces a value; an empty one is stored as "null".
    virtual void AddDiagnosticData(std::string_view key, std::string_view data) = 0;

protected:
    ~IDiagnostic() = default;
};

}  // namespace plinth::inline framework
