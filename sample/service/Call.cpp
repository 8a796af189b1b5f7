/*
 * Reads numbers from paths and fields, and finds the object that the call's first id names. Ids of
 * buildings, units and neighbours lead to their complex first, which is then searched.
 */
#include "sample/service/Call.h"

#include "sample/complexes/Complexes.h"

#include <charconv>

namespace plinth::sample {
namespace {

/// Takes a number from the start of `text`.
std::optional<int> TakeNumber(std::string_view& text) {
    int number = 0;
    // On failure, overflow included, `text` is left as it was. A minus sign is accepted, a plus
    // sign is not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

}  // namespace

// '#' takes a number, '*' accepts whatever is left, and other characters must match exactly.
// "/a/#" gives {12} for "/a/12" but nothing for "/a/12/b".
std::optional<std::vector<int>> MatchPath(std::string_view pattern, std::string_view path) {
    std::vector<int> numbers;
    for (char expected : pattern) {
        if (expected == '*')
            return numbers;
        if (const std::optional<int> number = expected == '#' ? TakeNumber(path) : std::nullopt)
            numbers.push_back(*number);
        else if (expected != '#' && path.starts_with(expected))
            path.remove_prefix(1);
        else
            return std::nullopt;
    }
    return path.empty() ? std::optional(numbers) : std::nullopt;
}

int Call::Number(const std::string& field, int whenAbsent) const {
    if (!request.fields.contains(field))
        return whenAbsent;
    // The whole field must be a number: "12x" or an empty value ends in a 400, not in
    // `whenAbsent`.
    const auto numbers = MatchPath("#", request.Field(field));
    Require(numbers.has_value(), 400);
    return numbers->front();
}

const Complex& Call::NamedComplex() const {
    return Found(FindComplex(ids[0]));
}

const Grounds& Call::NamedGrounds() const {
    if (const Complex* complex = FindComplex(ids[0]))
        return complex->grounds;

    const std::vector<Neighbour>& neighbours = Found(FindComplex(ids::ComplexOfNeighbour(ids[0]))).town.neighbours;
    const auto neighbour = std::ranges::find(neighbours, ids[0], &Neighbour::id);
    // A neighbour without patches counts as not found.
    Require(neighbour != neighbours.end() && !neighbour->grounds.patches.empty());
    return neighbour->grounds;
}

const Building& Call::NamedBuilding() const {
    return Found(Found(FindComplex(ids::ComplexOfBuilding(ids[0]))).FindBuilding(ids[0]));
}

Home Call::NamedHome() const {
    const std::optional<Home> home = ComplexOfUnit().FindHome(ids[0]);
    Require(home.has_value());
    return *home;
}

const Complex& Call::ComplexOfUnit() const {
    // Goes from unit to building to complex by id alone.
    return Found(FindComplex(ids::ComplexOfBuilding(ids::BuildingOfUnit(ids[0]))));
}

}  // namespace plinth::sample
