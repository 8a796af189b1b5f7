/*
 * Runs the viewer for an embedding host: it turns the host's plain structs into checked engine
 * values and guards the calls that drive the engine. Construction checks the surface, the process
 * and the graphics context before the engine is made. Frames, idling, background changes and
 * device turns go through `Enter`, which refuses calls from inside a callback, does nothing once
 * the quit has been reported, and ends by passing on the keyboard wish and the quit. `Resize` only
 * stores new metrics, which `RunFrame` hands to the engine.
 */
#include "app/api/Module.h"

#include "app/Application.h"
#include "engine/EngineOptions.h"
#include "engine/assets/Archive.h"
#include "engine/async/Mailbox.h"
#include "engine/input/Input.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/system/Files.h"
#include "engine/util/Finally.h"
#include "engine/web/WebLayer.h"
#include "framework/util/Text.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace plinth::app {
namespace {

constexpr int LargestSide = 16384;
constexpr double LongestIdleSeconds = 3600;

// The safe insets count inwards from the edges, with y running upwards: a 1080 by 1920 surface
// with 40 pixels at the bottom and 60 at the top gives a safe area from y 40 to y 1860. Insets
// that leave no width or height are refused.
ScreenMetrics MetricsOf(const plinth_surface& surface) {
    const IVec2 size(surface.width, surface.height);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide)
        throw std::invalid_argument(fmt::format("A surface's sides must be from 1 to {} pixels", LargestSide));

    const Vec2 low(surface.safe_left, surface.safe_bottom), high(surface.safe_right, surface.safe_top);
    const Rect safeArea{low, Vec2(size) - high};
    if (std::min({low.x, low.y, high.x, high.y}) < 0 || safeArea.Width() <= 0 || safeArea.Height() <= 0)
        throw std::invalid_argument("The safe area must lie within the surface");
    if (surface.keyboard_height < 0 || !std::isfinite(surface.dpi) || surface.dpi < 0)
        throw std::invalid_argument("The keyboard's height and the dpi cannot be negative");

    // A dpi of 0 is accepted and takes the default of `ScreenMetrics`.
    return {size, safeArea, surface.dpi > 0 ? surface.dpi : ScreenMetrics().dpi, surface.keyboard_height};
}

/// The value of the first "name : value" line of /proc/cpuinfo with one of these names.
std::string CpuInfo(std::initializer_list<std::string_view> names) {
    // An unreadable file counts as empty. The order of the lines decides, not the order of
    // `names`, and a line is split at its first colon, so later colons stay in the value.
    for (const std::string& line : SplitLines(ReadFile("/proc/cpuinfo").value_or(""))) {
        const std::size_t colon = line.find(':');
        if (colon != line.npos && std::ranges::find(names, Trim(line.substr(0, colon))) != names.end())
            return std::string(Trim(line.substr(colon + 1)));
    }
    return "";
}

std::string ProcessorType(const utsname& system) {
    // Intel and AMD name the model; ARM kernels name the board or the core.
    const std::string named = CpuInfo({"model name", "Hardware", "Processor"});
    return named.empty() ? system.machine : named;
}

// The kernel's file counts in kilohertz, so 2400000 gives 2400. Without it the "cpu MHz" line is
// used, cut to a whole number, and 0 means that neither could be read.
int ProcessorMHz() {
    constexpr int KilohertzPerMegahertz = 1000;
    const auto kilohertz = ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (const auto highest = ParseNumber<int>(kilohertz.value_or("")))
        return *highest / KilohertzPerMegahertz;
    return int(ParseNumber<double>(CpuInfo({"cpu MHz"})).value_or(0));
}

/// Derived from the machine's identifier, which is not to be given away as it stands.
std::string DeviceUniqueId() {
    // Without an identifier the result is empty. Hashing the bare prefix would give all such
    // devices the same id.
    const std::string machine(Trim(ReadFile("/etc/machine-id").value_or("")));
    return machine.empty() ? "" : ContentHash("plinth device " + machine);
}

DeviceFacts FactsOf(const plinth_device& device) {
    if (device.memory_mb < 0)
        throw std::invalid_argument("The device's memory cannot be negative");

    utsname system{};
    uname(&system);
    // Multiplication binds tighter than the shift, so this is bytes divided by 2^20: 2097152 pages
    // of 4096 bytes give 8192.
    const int installedMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    return {
        .memoryMB = device.memory_mb ? device.memory_mb : installedMb,
        .name = system.nodename,
        .model = device.model ? device.model : system.machine,
        .operatingSystem =
            device.operating_system ? device.operating_system : fmt::format("{} {}", system.sysname, system.release),
        .processorType = ProcessorType(system),
        .processorMHz = ProcessorMHz(),
        .uniqueId = DeviceUniqueId(),
        .graphicsDevice = GraphicsDeviceName(),
        .graphics = ReadGraphicsFacts(),
    };
}

Settings ReadSettings(const char* file) {
    // A null `file` means empty settings, while a file that is named but cannot be read is an
    // error.
    const std::optional<std::string> text = file ? ReadFile(file) : "{}";
    if (!text)
        throw std::invalid_argument(fmt::format("Cannot read the settings in {}", file));
    return Settings::Parse(*text);
}

std::filesystem::path MakeStateDirectory(const char* path) {
    if (!path || !*path)
        throw std::invalid_argument("A state folder is needed");

    // `create_directories` returns true only if it made the folder, so a folder that was already
    // there keeps its permissions. A failure of either step ends up in `error`.
    std::error_code error;
    if (std::filesystem::create_directories(path, error))
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    if (error)
        throw std::invalid_argument(fmt::format("Cannot make the state folder {}: {}", path, error.message()));
    return std::filesystem::absolute(path);
}

bool IsKeyboardWanted() {
    const WebLayer* web = FindService<WebLayer>();
    return Service<Input>().keyboardWanted || (web && web->WantsKeyboard());
}

// The context is checked before `FactsOf`, which reads the graphics facts. The fields are filled
// in the order written, so unreadable settings throw before a state folder is made.
EngineOptions OptionsOf(const plinth_config& config, Module::Timing timing, std::shared_ptr<IHost> host) {
    if (Engine::Exists())
        throw InvalidState("There is already a module in this process");
    if (!HasGraphicsContext())
        throw InvalidState("No OpenGL ES 3.0 context is current through EGL");

    EngineOptions options{
        .host = std::move(host),
        .device = FactsOf(config.device),
        .settings = ReadSettings(config.settings_file),
        .stateDirectory = MakeStateDirectory(config.state_dir),
    };
    if (timing == Module::Timing::Repeatable) {
        options.clock = std::make_shared<FixedStepClock>();
        options.randomSeed = 1;
    }
    return options;
}

}  // namespace

// Members are initialised in the order of their declaration: `engine` comes last because its
// options need `host`, and a bad surface throws before there is an engine.
Module::Module(const plinth_config& config, Timing timing)
    : host(std::make_shared<CallbackHost>(config.callbacks)),
      screen(MetricsOf(config.surface)),
      engine(OptionsOf(config, timing, host)) {
    Screen::Set(screen);
}

// `entered` is cleared by `leave` even if `action` throws. In that case the keyboard and quit
// steps below are skipped.
template <class Action>
void Module::Enter(const Action& action) {
    RequireNotInCallback();
    if (host->HasQuit())
        return;

    entered = true;
    const Finally leave([this] { entered = false; });
    action();

    // `entered` is still set here, so callbacks made by these last steps cannot call back in
    // either.
    host->SetKeyboardWanted(IsKeyboardWanted());
    // `Quit` keeps the first code it was given, so an unload after `Quit(3)` still reports 3.
    if (engine.IsUnloadRequested())
        host->Quit(0);
    host->ReportQuit();
}

void Module::RunFrame() {
    Enter([this] {
        Screen::Set(screen);
        // `started` is set before `StartApplication` runs, so a start that throws is not tried
        // again by the next frame.
        if (!std::exchange(started, true))
            StartApplication();
        engine.RunFrame(!inBackground);
    });
}

void Module::Idle(double seconds) {
    // Written as a negated comparison so that NaN is refused too. Negative times pass and count as
    // 0 below.
    if (!(seconds <= LongestIdleSeconds))
        throw std::invalid_argument("The time to idle must be an hour at most");

    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(std::max(seconds, 0.0));
    Enter([&] {
        // Waits only for the time that is left, and stops early when `Wait` returns false.
        while (Clock::now() < end && engine.Mail().Wait(end - Clock::now()))
            engine.Mail().Deliver();
    });
}

// Does not go through `Enter`, so it may be called from a callback. If `MetricsOf` throws, the old
// metrics stay.
void Module::Resize(const plinth_surface& surface) {
    screen = MetricsOf(surface);
}

void Module::SetBackground(bool value) {
    Enter([&] {
        // Raised only on a change: a first call with false raises nothing, because the module
        // starts in the foreground.
        if (std::exchange(inBackground, value) != value)
            engine.backgroundChanged.Raise(value);
    });
}

void Module::TurnDevice(Orientation turn) {
    Enter([&] { Screen::SetDeviceOrientation(turn); });
}

Vec2 Module::ToScreen(float x, float y) const {
    if (!IsFinite(Vec2(x, y)))
        throw std::invalid_argument("A position must be finite");
    // On a surface 1920 pixels high, y 100 from the top becomes 1820 from the bottom.
    return {x, static_cast<float>(screen.size.y) - y};
}

void Module::RequireNotStarted() const {
    if (started)
        throw InvalidState("Launch options and extras must be set before the first frame");
}

void Module::RequireNotInCallback() const {
    if (entered)
        throw InvalidState("This call is not allowed from inside a callback");
}

}  // namespace plinth::app
