#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plinth::inline data {

/// The particulars of a listing. Amounts are in units of 10,000 won.
struct ItemDetail {
    int itemId = 0;
    std::string tranType;
    int deposit = 0;
    int rent = 0;
    std::string status;
    int buildingFloor = 0;
    std::string groupedItemFloor;
    std::string moveinType;
    std::string moveinMemo;
    std::string moveinDate;
    std::string depositStr;
    std::string rentStr;
    std::string description;
    std::string mediationType;
    std::string checkedAt;
};

/// An agent who consults on a listing.
struct ItemAgent {
    int agentId = 0;
    std::string agentTitle;
    std::string agentName;
    std::string agentTel;
    std::string agentPhone;
    std::string agentImage;
    std::string agentIntro;
    std::string agentHoDetailComment01;
    std::string agentHoDetailComment02;
    std::string agentHoImageUrl;
    std::string agentDanjiComment;
    std::string agentDanjiImageUrl;
    std::string agentConsultingStatus;  ///< "on", "off" or "working".
};

/// A listing with its agents.
struct ItemDetailData {
    std::optional<ItemDetail> item;
    std::vector<ItemAgent> consultingAgents;

    /// The agent to show, or null.
    const ItemAgent* GetDisplaytAgent() const { return consultingAgents.empty() ? nullptr : &consultingAgents.front(); }
};

}  // namespace plinth::inline data
