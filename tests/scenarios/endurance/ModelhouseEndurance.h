#pragma once

#include "modelhouse/core/ModelhouseTypes.h"
#include "tests/scenarios/endurance/Endurance.h"

namespace plinth::danji {

/// The model house, mistreated.
class ModelhouseEndurance : public Endurance {
protected:
    static constexpr const char* ExitQuestion = "종료하기";

    /// Whether each launch has its cameras draw into their textures in every frame, or only for a screenshot.
    bool drawsTextures = true;

    void Open();
    void OpenWithoutCache();

    static std::optional<modelhouse::ModelhouseState> State();

    void EnterTheTour();
    /// Enters, and puts the tutorial away if it is shown.
    void StartWalking();
    /// Chooses, enters, and leaves by the exit popup, to which back leads.
    void ExpectAWorkingTour();
    /// Leaves by the exit popup, once nothing spins any more.
    void ExpectAWayOut();
    void BackToTheExitPopup();
    /// From the tour, by the exit popup's button below, with a number and all the consents.
    void SendTheForm();

    /// Walks the avatar to a beacon of the tour and has it begin, as two taps on its bubble do.
    void UseBeacon(std::string_view name);

    /// A loading indicator on show.
    static bool SomethingSpins();

    static constexpr int MostBackPresses = 20, PressesBeforeItsOwnWay = 3;
};

/// What a beacon opens, and a way through it that makes all the requests it can make.
struct Exhibit {
    const char* name;
    const char* beacon;
    /// In order; a step throws `host::DriverError` when what it waits for does not come.
    std::vector<std::function<void(host::Driver&)>> steps;
};

/// The object-VR viewer down to a window view, the resort with its gallery and night, both pages and the lounge's
/// videos.
std::span<const Exhibit> Exhibits();

void PrintTo(const Exhibit& exhibit, std::ostream* out);

}  // namespace plinth::danji
