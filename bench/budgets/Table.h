#pragma once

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

/// Each figure beside its budget; where there are several views or moments, that of the worst.
void PrintBudgets(std::span<const Column> columns);
/// The figures of each view and moment, with processor times.
void PrintDetail(const Column& column);

}  // namespace plinth::bench
