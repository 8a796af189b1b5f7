/*
 * Prints what a benchmark measured beside its budget: one table for complexes, one for model
 * houses, and for either a longer listing with processor times. The tables are driven by data: an
 * array of rows pairs a label with a budget member and a function that picks the figure out of a
 * column, and PrintBudgets goes through rows and columns while Cell makes the text. No state is
 * kept between calls. A figure over its budget earns the word MISS in the output and nothing else,
 * so the caller is not told of it.
 */
#include "bench/budgets/Table.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace plinth::bench {
namespace {

// These widths pad but do not cut: the longest label has 57 characters, which leaves one space
// before the first column, and a longer one would push its own row out of line.
constexpr int LabelWidth = 58, ColumnWidth = 26;
// Looked up by position in PrintDetail, so the order must be that of the views in a visit.
constexpr const char* ViewNames[] = {"complex", "building", "window"};

// One line of the complexes' table. `budget` and `measured` say where to look in a column, not
// what was found, so the same row serves every column.
struct Row {
    const char* label;
    const char* unit;
    int decimals;
    double Budget::*budget;
    double (*measured)(const Column&);
};

// The slowest view is picked afresh for each figure, so two rows of one column may speak of
// different views. There must be at least one view, since the maximum of an empty range is
// undefined.
double WorstView(const Column& column, double (*figure)(const ViewCost&)) {
    return figure(std::ranges::max(column.visit.views, {}, figure));
}

// Printed in this order. The lambdas capture nothing, which is what lets them become plain
// function pointers in a constexpr array; one that captured would not compile here.
constexpr Row Rows[] = {
    {"launch to \"plinthLoaded\"", "ms", 0, &Budget::launchMs, [](const Column& c) { return c.visit.launch.wall; }},
    {"building the scene", "ms", 0, &Budget::buildingMs, [](const Column& c) { return c.visit.building.wall; }},
    {"logic per frame while dragging, 99th percentile", "ms", 1, &Budget::logicMs,
     [](const Column& c) { return WorstView(c, [](const ViewCost& view) { return view.logic.wall; }); }},
    {"worst logic frame: entering a building, a unit; the rings", "ms", 1, &Budget::worstLogicMs,
     [](const Column& c) {
         // Three single moments rather than views, so they are compared directly, by wall clock.
         return std::max({c.visit.enteringBuilding.wall, c.visit.enteringUnit.wall, c.rings.wall});
     }},
    {"draw calls per frame, all passes, at most", "", 0, &Budget::drawCalls,
     [](const Column& c) { return WorstView(c, [](const ViewCost& view) { return view.drawCalls; }); }},
    {"whole frame, median of the slowest view", "ms", 1, &Budget::frameMs,
     [](const Column& c) { return WorstView(c, [](const ViewCost& view) { return view.frame.wall; }); }},
    {"peak memory, browser aside", "MB", 0, &Budget::megabytes, [](const Column& c) { return c.visit.peakMegabytes; }},
};

std::string Cell(const Row& row, const Column& column) {
    // The comparison uses the unrounded figure, and meeting the budget exactly is no miss: 12.54
    // ms against 12.5 prints as "12.5 / 12.5 ms MISS", though both numbers look the same.
    const double measured = row.measured(column), budget = column.budget.*row.budget;
    // The inner braces take the precision from the argument that follows the figure, so the order
    // of the arguments matters. The last field is four wide even when empty, which keeps the
    // slashes in line with those of the rows that miss.
    return fmt::format("{:.{}f} / {:>4} {:2} {:4}", measured, row.decimals, budget, row.unit,
                       measured > budget ? "MISS" : "");
}

/// Where a part of the model house is not there yet, its row says so.
struct TourRow {
    const char* label;
    const char* unit;
    int decimals;
    double TourBudget::*budget;
    std::optional<double> (*measured)(const TourColumn&);
};

// The tiers share one budget, so the dearer of them is the one to hold against it.
double Worse(const TourColumn& c, double (*figure)(const TourCost&)) {
    return std::max(figure(c.tier2), figure(c.tier3));
}

/// Of the viewers measured at either tier; none where no viewer was.
std::optional<double> WorstViewer(const TourColumn& c, double (*figure)(const ViewerCost&)) {
    // Stays empty until a measured viewer turns up, which keeps "nothing measured" apart from a
    // cost of 0. With 4 ms, an unmeasured viewer and 7 ms, the result is 7.
    std::optional<double> worst;
    for (const TourCost* tour : {&c.tier2, &c.tier3})
        for (const ViewerCost& viewer : tour->viewers.viewers)
            if (viewer.measured)
                worst = std::max(worst.value_or(0), figure(viewer));
    return worst;
}

// Several rows share one budget: walking, looking round and the viewers are all held to `logicMs`.
// The lambdas that work out a plain double must spell out the optional as their return type, for a
// function pointer needs the exact type; those that return WorstViewer's result already have it.
constexpr TourRow TourRows[] = {
    {"the character choice, less the intro's waits", "ms", 0, &TourBudget::choiceMs,
     [](const TourColumn& c) -> std::optional<double> {
         return Worse(c, [](const TourCost& tour) { return tour.choice.wall; });
     }},
    {"setting up the bundle scene", "ms", 0, &TourBudget::setupMs,
     [](const TourColumn& c) -> std::optional<double> {
         return Worse(c, [](const TourCost& tour) { return tour.setup.wall; });
     }},
    {"logic per frame walking, 99th percentile", "ms", 1, &TourBudget::logicMs,
     [](const TourColumn& c) -> std::optional<double> {
         // A walk that did not take place holds the value 0, which would otherwise be printed as a
         // figure well within the budget.
         if (!c.tier2.walkingLogic.measured)
             return std::nullopt;
         return Worse(c, [](const TourCost& tour) { return tour.walkingLogic.value; });
     }},
    {"logic per frame looking round the tour, 99th percentile", "ms", 1, &TourBudget::logicMs,
     [](const TourColumn& c) -> std::optional<double> {
         return Worse(c, [](const TourCost& tour) { return tour.tour.logic.wall; });
     }},
    {"worst logic frame: the tour's start", "ms", 1, &TourBudget::worstLogicMs,
     [](const TourColumn& c) -> std::optional<double> {
         return Worse(c, [](const TourCost& tour) { return tour.tourStart.wall; });
     }},
    {"draw calls per frame in the tour, all passes, at most", "", 0, &TourBudget::drawCalls,
     [](const TourColumn& c) -> std::optional<double> {
         return Worse(c, [](const TourCost& tour) { return tour.tour.drawCalls; });
     }},
    {"logic per frame in each viewer, 99th percentile", "ms", 1, &TourBudget::logicMs,
     [](const TourColumn& c) {
         return WorstViewer(c, [](const ViewerCost& viewer) { return viewer.use.logic.wall; });
     }},
    {"worst logic frame: opening each viewer; the night run", "ms", 1, &TourBudget::worstLogicMs,
     [](const TourColumn& c) { return WorstViewer(c, [](const ViewerCost& viewer) { return viewer.opening.wall; }); }},
    {"draw calls per frame in each viewer, all passes, at most", "", 0, &TourBudget::drawCalls,
     [](const TourColumn& c) { return WorstViewer(c, [](const ViewerCost& viewer) { return viewer.use.drawCalls; }); }},
    {"the mirrored floor's drawing against the rest", "x", 2, &TourBudget::reflectionShare,
     [](const TourColumn& c) -> std::optional<double> {
         // Without a mirror the share is stored as 0, so the flag has to be asked first. A share
         // of 0.20 means that the mirror added a fifth to the drawing: 12 ms with it against 10 ms
         // without.
         if (!c.tier3.reflecting)
             return std::nullopt;
         return c.tier3.reflectionShare;
     }},
    {"whole frame in the tour at tier 3, median", "ms", 1, &TourBudget::frameMs,
     [](const TourColumn& c) -> std::optional<double> { return c.tier3.tour.frame.wall; }},
    {"peak memory, browser aside", "MB", 0, &TourBudget::megabytes,
     [](const TourColumn& c) -> std::optional<double> {
         return Worse(c, [](const TourCost& tour) { return tour.peakMegabytes; });
     }},
};

std::string Cell(const TourRow& row, const TourColumn& column) {
    const std::optional<double> measured = row.measured(column);
    const double budget = column.budget.*row.budget;
    // Leaves before the figure is dereferenced; a row with nothing measured shows its budget but
    // can never be a MISS.
    if (!measured)
        return fmt::format("not measured / {:>4} {:2}     ", budget, row.unit);
    return fmt::format("{:.{}f} / {:>4} {:2} {:4}", *measured, row.decimals, budget, row.unit,
                       *measured > budget ? "MISS" : "");
}

// Wall clock first, processor in brackets: 12.34 and 10.06 give "12.3 (10.1)".
std::string Text(Duration duration) {
    return fmt::format("{:.1f} ({:.1f})", duration.wall, duration.processor);
}

}  // namespace

void PrintBudgets(std::span<const Column> columns) {
    fmt::print("\n{:{}}", "measured / budget", LabelWidth);
    for (const Column& column : columns)
        fmt::print("{:^{}}", column.budget.danjiId, ColumnWidth);

    // Rows are the outer loop because the text goes out line by line. Each row begins with its
    // line break, so the last one is closed after the loop.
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

    // The index also picks the name, so a visit may not have more views than ViewNames has
    // entries.
    for (std::size_t i = 0; i < visit.views.size(); ++i) {
        const ViewCost& view = visit.views[i];
        fmt::print("  {} view: logic {}, frame {}, {} draws, {} triangles\n", ViewNames[i], Text(view.logic),
                   Text(view.frame), view.drawCalls, view.triangles);
    }
}

void PrintBudgets(std::span<const TourColumn> columns) {
    fmt::print("\n{:{}}", "measured / budget", LabelWidth);
    // The heading is put together first and centred as a whole; padding the id alone would leave
    // the words before it out of the width.
    for (const TourColumn& column : columns)
        fmt::print("{:^{}}", fmt::format("model house {}", column.budget.modelhouseId), ColumnWidth);

    for (const TourRow& row : TourRows) {
        fmt::print("\n{:{}}", row.label, LabelWidth);
        for (const TourColumn& column : columns)
            fmt::print("{:>{}}", Cell(row, column), ColumnWidth);
    }
    fmt::print("\n");
}

void PrintDetail(const TourColumn& column) {
    fmt::print("\nmodel house {}, in ms on the wall clock (and of the processor)\n", column.budget.modelhouseId);
    // Pairs the tier's number with a pointer, so the costs are read in place and not copied into
    // the list.
    for (const auto& [tier, tour] : {std::pair{2, &column.tier2}, std::pair{3, &column.tier3}}) {
        fmt::print("  tier {}: the choice {}, setting up {}, the tour's start {}\n", tier, Text(tour->choice),
                   Text(tour->setup), Text(tour->tourStart));
        fmt::print("  tier {}: looking round: logic {}, frame {}, {} draws, {} triangles; mirror {}, {:.0f} MB\n", tier,
                   Text(tour->tour.logic), Text(tour->tour.frame), tour->tour.drawCalls, tour->tour.triangles,
                   tour->reflecting ? fmt::format("{:.2f}x", tour->reflectionShare) : "off", tour->peakMegabytes);
        // `Count` closes the enumeration and so gives the number of viewers; the same index
        // reaches the cost and its name.
        for (int i = 0; i < int(Viewer::Count); ++i) {
            const ViewerCost& viewer = tour->viewers.viewers[i];
            // The fields of such a viewer may be defaults or only partly filled, so none of them
            // is printed.
            if (!viewer.measured) {
                fmt::print("    {}: not measured\n", ViewerNames[i]);
                continue;
            }
            fmt::print("    {}: opening {}, logic {}, frame {}, {} draws, {} triangles; resident {:.0f} MB open, "
                       "{:.0f} MB closed, peak {:.0f} MB\n",
                       ViewerNames[i], Text(viewer.opening), Text(viewer.use.logic), Text(viewer.use.frame),
                       viewer.use.drawCalls, viewer.use.triangles, viewer.openMegabytes, viewer.closedMegabytes,
                       viewer.peakMegabytes);
        }
    }
}

}  // namespace plinth::bench
