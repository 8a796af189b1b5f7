#pragma once

#include "bench/budgets/Tour.h"
#include "bench/budgets/Visit.h"

#include <span>

namespace plinth::bench {

/// What a sample complex may cost.
struct Budget {
    const char* danjiId;
    double launchMs, buildingMs, logicMs, worstLogicMs, drawCalls, frameMs, megabytes;
};

/// A complex's column of the table.
struct Column {
    Budget budget;
    VisitCost visit;
    Duration rings;
};

/// What a model house may cost.
struct TourBudget {
    const char* modelhouseId;
    double choiceMs, setupMs, logicMs, worstLogicMs, drawCalls, reflectionShare, frameMs, megabytes;
};

/// A model house's column: its tour at tier 2 and at tier 3.
struct TourColumn {
    TourBudget budget;
    TourCost tier2, tier3;
};

/// Each figure beside its budget; where there are several views or moments, that of the worst.
void PrintBudgets(std::span<const Column> columns);
/// The figures of each view and moment, with processor times.
void PrintDetail(const Column& column);

/// The same for the model houses: the worse of the two tiers, and the whole frame at tier 3.
void PrintBudgets(std::span<const TourColumn> columns);
void PrintDetail(const TourColumn& column);

}  // namespace plinth::bench
