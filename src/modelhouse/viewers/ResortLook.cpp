/*
 * Reads a window material's group from its name, and tells from a fixed table of hours whether
 * that group is lit.
 */
#include "modelhouse/viewers/ResortLook.h"

#include <array>
#include <vector>

namespace plinth::modelhouse::resort_look {

// Empty pieces count: "ZZ_B_" splits into "ZZ", "B" and "", which gives group B, while "ZZ_B"
// gives none because the piece before its last is "ZZ".
std::optional<WindowGroup> WindowGroupOf(std::string_view materialName) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= materialName.size();) {
        const std::size_t end = std::min(materialName.find_first_of("_ ", start), materialName.size());
        pieces.push_back(materialName.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.size() < 2 || pieces.front() != "ZZ")
        return std::nullopt;
    const std::string_view letter = pieces[pieces.size() - 2];
    constexpr std::array<std::string_view, 4> letters{"A", "B", "C", "D"};
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letter == letters[i])
            return WindowGroup(i);
    return std::nullopt;
}

bool IsLit(WindowGroup group, int hour) {
    // The last hour of the night and the first of the evening at which each group is lit.
    struct Hours {
        int lastMorning, firstEvening;
    };
    constexpr std::array<Hours, 4> lit{{{3, 19}, {4, 20}, {5, 21}, {5, 19}}};
    const Hours& hours = lit[std::size_t(group)];
    // The lit hours run over midnight, so meeting either bound is enough: group B is lit from 20
    // to 23 and from 0 to 4.
    return hour <= hours.lastMorning || hour >= hours.firstEvening;
}

}  // namespace plinth::modelhouse::resort_look
