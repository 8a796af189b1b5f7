#pragma once

#include "sample/model/RoomType.h"

#include <span>
#include <string>
#include <vector>

namespace plinth::sample {

/// An estate agent.
struct Agent {
    int id;
    std::string name;
    std::string office;
    /// "on", "off" or "working".
    std::string status;
    bool direct;
    bool hasPortrait;
};

/// Every agent there is.
std::span<const Agent> Agents();

/// A unit on offer. Amounts are in units of 10,000 won.
struct Listing {
    enum class Thumbnail { Present, Absent, Broken };

    int id = 0;
    int unitId = 0;
    /// "trade", "charter" or "rental".
    std::string tranType;
    std::string status = "open";
    int deposit = 0;
    int rent = 0;
    bool hasVr = true;
    Thumbnail thumbnail = Thumbnail::Present;
    /// None for a listing that nobody consults on.
    const Agent* agent = nullptr;
};

// What follows from a unit's market price, in the same units.
int CharterDeposit(int marketPrice);
int PublicPrice(int marketPrice);
int PresalePrice(int marketPrice);
int PerPyeong(int price, const RoomType& type);

int MarketPrice(const RoomType& type, int floor);
int TypicalPresalePrice(const RoomType& type);
/// To the nearest multiple of `step`.
int RoundPrice(float amount, int step);

}  // namespace plinth::sample
