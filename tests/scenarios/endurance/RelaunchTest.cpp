#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "tests/scenarios/endurance/Endurance.h"

#include <charconv>
#include <epoxy/gl.h>
#include <fstream>
#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace plinth::danji {
namespace {

using namespace testing;
using std::filesystem::directory_iterator;

long CountGlObjects() {
    constexpr GLuint HighestName = 200'000;
    long count = 0;
    for (GLuint name = 1; name <= HighestName; name++)
        count += glIsBuffer(name) + glIsVertexArray(name) + glIsTexture(name) + glIsRenderbuffer(name) +
                 glIsFramebuffer(name) + glIsProgram(name) + glIsShader(name);
    return count;
}

long CountChildProcesses() {
    long count = 0;
    for (const auto& thread : directory_iterator("/proc/self/task")) {
        std::ifstream children(thread.path() / "children");
        count += std::distance(std::istream_iterator<int>(children), {});
    }
    return count;
}

/// The graphics driver writes compiled shaders to its disk cache on a pool of threads that belongs to the display,
/// which the whole process shares and the module never ends. They run at the lowest priority, so on a busy machine
/// with a cold cache the writes queue up, and the pool adds threads, which it keeps. They are numbered within their
/// pool, "…:disk$0" first. Gives that number.
std::optional<int> ShaderCacheWriter(std::string_view thread) {
    constexpr std::string_view Mark = ":disk$";
    const std::size_t mark = thread.rfind(Mark);
    if (mark == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = thread.substr(mark + Mark.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

/// What the process holds, by kind, and its threads by name, since a thread that outlives the module is told by its
/// name from one of a pool that the process shares.
std::map<std::string, long> Holdings() {
    std::map<std::string, long> holdings{{"GL objects", CountGlObjects()},
                                         {"descriptors", std::distance(directory_iterator("/proc/self/fd"), {})},
                                         {"child processes", CountChildProcesses()},
                                         {"shader cache pools", 0}};
    for (const auto& thread : directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(thread.path() / "comm"), name);
        // The pool may have grown, but its first writer tells whether there is one more of it.
        if (const std::optional<int> writer = ShaderCacheWriter(name))
            holdings["shader cache pools"] += *writer == 0;
        else
            holdings["threads named " + name]++;
    }
    return holdings;
}

/// The service shares the process, and takes a moment to close its ends of the connections.
std::map<std::string, long> HoldingsOnceBackAt(const std::map<std::string, long>& expected) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Holdings() != expected && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Holdings();
}

double ResidentMegabytes() {
    malloc_trim(0);
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Memory climbs over the first launches, and then spreads about a level.
constexpr int SettlingLaunches = 19;
// The launches after those spread over 10 MB and more, since the service may still be working on a request that was
// given up; fitted over thirty of them, runs without a leak grew by 0.15 to 0.35 MB a launch on a busy machine.
constexpr double MostGrowthPerLaunch = 0.5;

/// How much memory grows with each launch once it has settled, in megabytes: the median of the slopes between every
/// two launches, which neither the spread between launches nor a few that read high move far.
double GrowthPerLaunch(std::span<const double> megabytesAfterEach) {
    std::vector<double> slopes;
    const std::span<const double> settled =
        megabytesAfterEach.subspan(std::min<std::size_t>(SettlingLaunches, megabytesAfterEach.size()));
    for (std::size_t i = 0; i < settled.size(); i++)
        for (std::size_t j = i + 1; j < settled.size(); j++)
            slopes.push_back((settled[j] - settled[i]) / double(j - i));
    if (slopes.empty())
        return 0;
    std::ranges::sort(slopes);
    const std::size_t half = slopes.size() / 2;
    return slopes.size() % 2 ? slopes[half] : (slopes[half - 1] + slopes[half]) / 2;
}

class Relaunching : public Endurance {
protected:
    /// Goes into a listed unit, whose page starts the browser, and leaves from there.
    void VisitAndLeave(const std::string& danjiId) {
        Launch({.danjiId = danjiId,
                .options = {{"dong_id", "101동"}, {"ho_id", "401호"}, {"useWebview", "true"}},
                .size = {270, 480}});
        WaitFor(DanjiCameraState::WindowView);
        Screenshot();
        EXPECT_GT(CountChildProcesses(), 0);

        Leave(ObjectsOfTheScenes());
    }

    /// Walks into the model house's tour, whose music plays, and leaves from there.
    void TourAndLeave() {
        Launch({.mode = "Modelhouse", .options = {{"modelhouse_id", "101"}}, .size = {270, 480}});
        WaitText("입장하기");
        Seconds(1);
        TapText("입장하기");
        Drive().WaitState("MetaMain");
        Seconds(2);
        Screenshot();
        Leave(ObjectsOfTheScenes());
    }

private:
    static std::vector<Ref<SceneObject>> ObjectsOfTheScenes() {
        std::vector<Ref<SceneObject>> objects;
        for (SceneObject* container : Service<Scenes>().Containers())
            container->ForEachDescendant([&](SceneObject& object) { objects.emplace_back(object); });
        return objects;
    }

    void Leave(const std::vector<Ref<SceneObject>>& objects) {
        Send("unity", "exit");
        ExpectOrderlyExit();
        DestroyModule();
        service.ForgetRequests();
        EXPECT_EQ(std::ranges::count_if(objects, [](const auto& object) { return bool(object); }), 0);
    }
};

TEST(MemoryAfterLaunches, GrowsOnlyWithALeak) {
    // Without a leak: one made to the figures of a run, and a run on a busy machine. Each settles by the 20th launch
    // and spreads about a level from there, and the least of its last four launches lies 9.9 and 12.2 MB above the
    // least of the 5th to the 8th.
    const std::vector<double> runs[] = {
        {142.3, 145.1, 147.6, 148.9, 150.2, 152.7, 151.4, 153.9, 155.2, 153.1, 156.8, 154.6, 158.3,
         156.2, 159.7, 157.4, 161.2, 158.8, 149.8, 160.4, 163.7, 157.9, 166.2, 159.1, 155.3, 162.8,
         168.4, 158.6, 161.9, 154.7, 163.3, 159.8, 174.0, 157.2, 162.1, 156.4, 165.8, 160.9, 151.2,
         163.6, 158.3, 167.1, 155.9, 161.4, 164.8, 157.7, 160.1, 166.3, 162.7, 163.9},
        {141.7, 144.1, 148.7, 147.7, 158.7, 161.9, 163.0, 170.6, 160.3, 152.2, 161.1, 163.6, 172.1,
         163.9, 161.2, 158.9, 160.4, 152.2, 160.6, 170.7, 160.2, 159.6, 151.1, 162.2, 161.1, 161.2,
         160.6, 160.9, 160.7, 161.5, 163.2, 169.5, 169.0, 169.9, 152.0, 161.9, 163.7, 162.8, 182.6,
         162.0, 220.9, 160.1, 218.1, 163.0, 171.9, 163.1, 174.7, 172.5, 170.9, 172.5},
    };
    for (const std::vector<double>& run : runs) {
        std::vector<double> leaking = run;
        for (std::size_t launch = 0; launch < leaking.size(); launch++)
            leaking[launch] += double(launch);

        EXPECT_LT(GrowthPerLaunch(run), MostGrowthPerLaunch) << run.back();
        EXPECT_GT(GrowthPerLaunch(leaking), MostGrowthPerLaunch) << run.back();
    }
}

TEST_F(Relaunching, LeavesNothingBehind) {
    const std::map<std::string, long> before = Holdings();
    std::vector<double> megabytes;
    // Every other launch is the model house's.
    constexpr const char* Complexes[] = {"1002", "1001"};
    for (int launch = 1; launch <= (IsSoak() ? 50 : 3); launch++) {
        if (launch % 2)
            VisitAndLeave(Complexes[launch / 2 % 2]);
        else
            TourAndLeave();
        ASSERT_EQ(HoldingsOnceBackAt(before), before) << "after launch " << launch;
        megabytes.push_back(ResidentMegabytes());
    }

    // The address sanitizer holds freed memory back, and finds leaks by itself.
    if (!IsSoak() || __has_feature(address_sanitizer))
        return;

    const double growth = GrowthPerLaunch(megabytes);
    std::cout << fmt::format("Megabytes after each launch: {:.1f}\nGrowth per launch once settled: {:.2f}\n",
                             fmt::join(megabytes, " "), growth);
    EXPECT_LT(growth, MostGrowthPerLaunch);
}

}  // namespace
}  // namespace plinth::danji
