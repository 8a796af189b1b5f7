#include "bench/budgets/Table.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::bench {
namespace {

constexpr int LabelWidth = 58, ColumnWidth = 26;
constexpr const char* ViewNames[] = {"complex", "building", "window"};

struct Row {
    const char* label;
    const char* unit;
    int decimals;
    double Budget::*budget;
    double (*measured)(const Column&);
};

double WorstView(const Column& column, double (*figure)(const ViewCost&)) {
    return figure(std::ranges::max(column.visit.views, {}, figure));
}

constexpr Row Rows[] = {
    {"launch to \"plinthLoaded\"", "ms", 0, &Budget::launchMs, [](const Column& c) { return c.visit.launch.wall; }},
    {"building the scene", "ms", 0, &Budget::buildingMs, [](const Column& c) { return c.visit.building.wall; }},
    {"logic per frame while dragging, 99th percentile", "ms", 1, &Budget::logicMs,
     [](const Column& c) { return WorstView(c, [](const ViewCost& view) { return view.logic.wall; }); }},
    {"worst logic frame: entering a building, a unit; the rings", "ms", 1, &Budget::worstLogicMs,
     [](const Column& c) {
         return std::max({c.visit.enteringBuilding.wall, c.visit.enteringUnit.wall, c.rings.wall});
     }},
    {"draw calls per frame, all passes, at most", "", 0, &Budget::drawCalls,
     [](const Column& c) { return WorstView(c, [](const ViewCost& view) { return view.drawCalls; }); }},
    {"whole frame, median of the slowest view", "ms", 1, &Budget::frameMs,
     [](const Column& c) { return WorstView(c, [](const ViewCost& view) { return view.frame.wall; }); }},
    {"peak memory, browser aside", "MB", 0, &Budget::megabytes, [](const Column& c) { return c.visit.peakMegabytes; }},
};

std::string Cell(const Row& row, const Column& column) {
    const double measured = row.measured(column), budget = column.budget.*row.budget;
    return fmt::format("{:.{}f} / {:>4} {:2} {:4}", measured, row.decimals, budget, row.unit,
                       measured > budget ? "MISS" : "");
}

std::string Text(Duration duration) {
    return fmt::format("{:.1f} ({:.1f})", duration.wall, duration.processor);
}

}  // namespace

void PrintBudgets(std::span<const Column> columns) {
    fmt::print("\n{:{}}", "measured / budget", LabelWidth);
    for (const Column& column : columns)
        fmt::print("{:^{}}", column.budget.danjiId, ColumnWidth);

    for (const Row& row : Rows) {
        fmt::print("\n{:{}}", row.label, LabelWidth);
        for (const Column& column : columns)
            fmt::print("{:>{}}", Cell(row, column), ColumnWidth);
    }
    fmt::print("\n");
}

void PrintDetail(const Column& column) {
    const VisitCost& visit = column.visit;
    fmt::print("\n{}, in ms on the wall clock (and of the processor)\n", column.budget.danjiId);
    fmt::print("  launch {}, building the scene {}\n", Text(visit.launch), Text(visit.building));
    fmt::print("  entering a building {}, a unit {}; the rings {}\n", Text(visit.enteringBuilding),
               Text(visit.enteringUnit), Text(column.rings));

    for (std::size_t i = 0; i < visit.views.size(); ++i) {
        const ViewCost& view = visit.views[i];
        fmt::print("  {} view: logic {}, frame {}, {} draws, {} triangles\n", ViewNames[i], Text(view.logic),
                   Text(view.frame), view.drawCalls, view.triangles);
    }
}

}  // namespace plinth::bench
