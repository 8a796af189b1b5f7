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

TEST_F(Relaunching, LeavesNothingBehind) {
    constexpr int WarmUpLaunches = 5, LaunchesCompared = 4;
    constexpr double MostGrowthMegabytes = 5;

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

    // The least of a few, since the service may still be working on a request that was given up.
    const double warm = std::ranges::min(std::span(megabytes).subspan(WarmUpLaunches - 1, LaunchesCompared));
    const double last = std::ranges::min(std::span(megabytes).last(LaunchesCompared));
    std::cout << fmt::format("Megabytes after each launch: {:.1f}\n", fmt::join(megabytes, " "));
    EXPECT_LT(last - warm, MostGrowthMegabytes);
}

}  // namespace
}  // namespace plinth::danji
