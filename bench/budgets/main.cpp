#include "bench/budgets/Table.h"
#include "engine/system/Files.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <sched.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace plinth::bench {
namespace {

constexpr Budget Budgets[] = {
    {"1001", 500, 300, 2, 33, 500, 33, 400},
    {"1009", 2000, 1500, 4, 33, 2000, 100, 800},
};

constexpr TourBudget TourBudgets[] = {
    {"101", 500, 300, 2, 33, 500, 0.6, 40, 400},
};

constexpr int Cores = 8;
// How long the cores' idle time is watched before the idlest are chosen.
constexpr int CoreSurveyMs = 200;
// The device's memory decides the tier, and the rings of town begin at tier 3.
constexpr int Tier2MemoryMb = 4000, Tier3MemoryMb = 6000;

/// Each core's idle time so far, in the kernel's ticks, by core number.
std::map<int, long long> IdleTicks() {
    std::map<int, long long> idle;
    std::ifstream stat("/proc/stat");
    for (std::string line; std::getline(stat, line) && line.starts_with("cpu");) {
        if (line[3] == ' ')
            continue;
        std::istringstream fields(line.substr(3));
        int core = 0;
        long long user = 0, nice = 0, system = 0, idleTicks = 0;
        fields >> core >> user >> nice >> system >> idleTicks;
        idle[core] = idleTicks;
    }
    return idle;
}

/// Keeps to the `wanted` allowed cores that were idlest just now, so that runs of the bench beside one another, or
/// beside other work that holds some cores, do not all crowd onto the same ones. Gives the number of cores kept.
int KeepToCores(int wanted) {
    // Of those the process was given at its start, which a launch that comes later may choose among again.
    static const cpu_set_t allowed = [] {
        cpu_set_t given;
        sched_getaffinity(0, sizeof given, &given);
        return given;
    }();
    cpu_set_t cores = allowed;
    const std::map<int, long long> before = IdleTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(CoreSurveyMs));
    const std::map<int, long long> after = IdleTicks();

    std::vector<std::pair<long long, int>> idlest;
    for (const auto& [core, ticks] : after) {
        if (CPU_ISSET(core, &cores) && before.contains(core))
            idlest.emplace_back(ticks - before.at(core), core);
    }
    // Ties go to the lower-numbered core, so that a quiet machine is measured on the same cores each time.
    std::ranges::stable_sort(idlest, std::ranges::greater{}, &std::pair<long long, int>::first);
    if (std::ssize(idlest) > wanted) {
        CPU_ZERO(&cores);
        for (int i = 0; i < wanted; ++i)
            CPU_SET(idlest[std::size_t(i)].second, &cores);
        sched_setaffinity(0, sizeof cores, &cores);
    }
    return CPU_COUNT(&cores);
}

/// A phone runs the foreground app's frame thread ahead of other work. Without that, a frame's logic on a busy
/// machine waits behind whatever else the kernel has put on its core, often for a whole tick, and the figures measure
/// the machine rather than the module. The threads that the frame thread starts run as usual, but for the workers
/// while they run a part of its parallel loops, which it would otherwise wait for.
bool RunFramesFirst() {
    const sched_param param{.sched_priority = 1};
    return sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0;
}

/// Each launch gets a process of its own, so that it finds nothing in memory and its peak is its own.
template <class Result>
Result InNewProcess(Result (*measure)(const host::LaunchPlan&), const host::LaunchPlan& plan) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::system_error(errno, std::generic_category());

    Result result;
    const pid_t child = fork();
    if (child == 0) {
        try {
            // Each launch looks again, for what runs beside it changes.
            KeepToCores(Cores);
            RunFramesFirst();
            result = measure(plan);
            _exit(write(ends[1], &result, sizeof result) < 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
    }

    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered)
        throw std::runtime_error(
            "The visit to " + plan.options.at(plan.options.at("mode") == "Modelhouse" ? "modelhouse_id" : "danji_id") +
            " failed");
    return result;
}

Column Measure(const Budget& budget, host::LaunchPlan plan) {
    plan.options["danji_id"] = budget.danjiId;
    plan.memoryMb = Tier3MemoryMb;
    const Duration rings = InNewProcess(MeasureRings, plan);

    // That launch has also filled the bundle cache.
    plan.memoryMb = Tier2MemoryMb;
    return {budget, InNewProcess(MeasureVisit, plan), rings};
}

TourColumn Measure(const TourBudget& budget, host::LaunchPlan plan) {
    plan.options["mode"] = "Modelhouse";
    plan.options["modelhouse_id"] = budget.modelhouseId;
    plan.memoryMb = Tier2MemoryMb;
    // The first launch fills the bundle cache.
    InNewProcess(MeasureTour, plan);
    const TourCost tier2 = InNewProcess(MeasureTour, plan);
    plan.memoryMb = Tier3MemoryMb;
    return {budget, tier2, InNewProcess(MeasureTour, plan)};
}

}  // namespace
}  // namespace plinth::bench

int main(int argc, char** argv) try {
    using namespace plinth::bench;

    const plinth::TemporaryDirectory state;
    plinth::host::LaunchPlan plan{.stateDir = state.Path()};
    bool detail = false;
    std::string only;

    CLI::App options("Measures the complex and the model house against their budgets. Run it under plinth-sample.");
    options.add_option("--config", plan.settingsFile, "The settings")->envname("PLINTH_SETTINGS")->required();
    options.add_flag("--detail", detail, "Also print each view's figures, and processor times");
    options.add_option("--only", only, "Measure this complex or model house alone");
    CLI11_PARSE(options, argc, argv);

    // The software driver would otherwise draw with a thread for each core of the machine.
    setenv("LP_NUM_THREADS", std::to_string(Cores).c_str(), 0);
    fmt::print("540x960, tier 2 (the rings: tier 3; the model house: both), warm bundle cache, {} cores\n",
               KeepToCores(Cores));
    // Asked here, where a refusal can still be told; the launches ask again, since a fork gives it up.
    if (!RunFramesFirst())
        fmt::print("The frame thread could not be put first ({}): on a busy machine, wall times include waiting for a "
                   "core\n",
                   std::strerror(errno));
    std::fflush(stdout);

    std::vector<Column> columns;
    for (const Budget& budget : Budgets) {
        if (only.empty() || only == budget.danjiId)
            columns.push_back(Measure(budget, plan));
    }

    std::vector<TourColumn> tours;
    for (const TourBudget& budget : TourBudgets) {
        if (only.empty() || only == budget.modelhouseId)
            tours.push_back(Measure(budget, plan));
    }

    if (!columns.empty())
        PrintBudgets(std::span<const Column>(columns));
    if (!tours.empty())
        PrintBudgets(std::span<const TourColumn>(tours));
    if (detail) {
        std::ranges::for_each(columns, [](const Column& column) { PrintDetail(column); });
        std::ranges::for_each(tours, [](const TourColumn& column) { PrintDetail(column); });
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinth-budgets: {}\n", error.what());
    return 1;
}
