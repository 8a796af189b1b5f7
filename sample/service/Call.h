#pragma once

#include "sample/model/Complex.h"
#include "sample/service/Request.h"

namespace plinth::sample {

/// Thrown by a route to answer with an error status.
struct Refusal {
    int status;
};

inline void Require(bool condition, int status = 404) {
    if (!condition)
        throw Refusal{status};
}

template <class T>
const T& Found(const T* item) {
    Require(item != nullptr);
    return *item;
}

/// The numbers that stand in `path` where `pattern` has a "#"; none when it does not match. A "*" matches the rest.
std::optional<std::vector<int>> MatchPath(std::string_view pattern, std::string_view path);

/// A request that has found its route.
struct Call {
    const Request& request;
    /// The service's own address.
    std::string_view host;
    /// The numbers in the path.
    std::vector<int> ids;

    /// A field of the query; refuses one that is no number.
    int Number(const std::string& field, int whenAbsent) const;

    // What the first id names; each refuses an unknown one.
    const Complex& NamedComplex() const;
    /// Of a complex or of a neighbour.
    const Grounds& NamedGrounds() const;
    const Building& NamedBuilding() const;
    Home NamedHome() const;
    const Complex& ComplexOfUnit() const;
};

}  // namespace plinth::sample
