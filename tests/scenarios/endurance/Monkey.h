#pragma once

#include "hosts/driver/Driver.h"

#include <deque>
#include <random>

namespace plinth::danji {

/// Works the module at random. It mostly aims at what is on screen, and seldom waits for anything to come to rest.
class Monkey {
public:
    using Resize = std::function<void(IVec2)>;

    Monkey(unsigned seed, Resize resize) : dice(seed), resize(std::move(resize)) {}

    void Act(host::Driver& driver);
    /// From 0 to `count` - 1.
    int Roll(std::size_t count) { return static_cast<int>(dice() % count); }
    /// An action of the caller's own, which the trail keeps.
    void Do(std::string action, const std::function<void()>& act) {
        Note(std::move(action));
        act();
    }
    /// The latest actions, oldest first.
    std::string Trail() const;

private:
    /// Something to touch, at a screenshot's pixel.
    struct Target {
        std::string name;
        Vec2 place;
    };

    template <class Range>
    auto Pick(const Range& choices) {
        return std::data(choices)[Roll(std::size(choices))];
    }
    Target Anywhere();
    Target AnyControl();
    Target AnyText();

    void Tap(host::Driver& driver, const Target& target);
    void Drag(host::Driver& driver, const Target& from);
    void Pinch(host::Driver& driver);
    void Fumble(host::Driver& driver);
    void Back(host::Driver& driver);
    void Type(host::Driver& driver);
    void ResizeScreen();
    void VisitBackground(host::Driver& driver);
    void Look(const host::Driver& driver);
    void Note(std::string action);

    std::mt19937 dice;
    Resize resize;
    std::map<std::string, int> wear;  ///< How often controls of each name were chosen.
    std::deque<std::string> trail;
};

}  // namespace plinth::danji
