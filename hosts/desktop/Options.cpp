/*
 * Turns the command line into an Options with its LaunchPlan, using CLI11. Parse first binds each
 * option to a field or a callback, and parsing then fills them in place, so the fields must
 * outlive the parser. Sizes and KEY=VALUE pairs are checked by callbacks that run during parsing
 * and throw std::invalid_argument themselves; the library's own errors are turned into the same
 * type. The state folder is settled last, from the environment, if no option gave it.
 */
#include "hosts/desktop/Options.h"

#include "framework/util/Text.h"
#include "hosts/driver/Script.h"

#include <CLI/CLI.hpp>

namespace plinth::host {
namespace {

constexpr int SmallestSide = 64, LargestSide = 8192;

constexpr std::string_view Footer = R"(
What the host hears is printed as one JSON object a line; logs go to standard error. The window plays the
sound; headless, it is dropped unless --record-audio keeps it.
Lines on standard input are posted as host frames, such as {"target": "unity", "data": "back"}.

In the window the left button is a finger, the wheel pinches, the right button pans with two
fingers, Escape is the back button, and F1 holds four fingers down (the developer's console).

Script commands, one a line, at 30 frames a second:
)";

// Text that is not a number counts as 0, which the lower limit then rejects, so one message covers
// every mistake. Without an 'x' the front and back are the same part, and "540" would pass as
// 540x540 but for the count of sides.
IVec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const IVec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide)
        throw std::invalid_argument(
            fmt::format("--size: expected WxH, each from {} to {}, not '{}'", SmallestSide, LargestSide, text));
    return size;
}

void AddPairs(CLI::App& app, const std::string& name, std::map<std::string, std::string>& pairs, std::string help) {
    // Runs later, during parsing, so it holds its own copy of `name` but refers to the caller's
    // map.
    const auto add = [name, &pairs](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            // Only the first '=' divides: "a=b=c" sets a to "b=c", and "a=" sets it to nothing. A
            // key given twice keeps the last value.
            const std::size_t equals = text.find('=');
            if (equals == 0 || equals == std::string::npos)
                throw std::invalid_argument(fmt::format("{}: expected KEY=VALUE, not '{}'", name, text));
            pairs[text.substr(0, equals)] = text.substr(equals + 1);
        }
    };
    // Each use takes one value, and take_all overrides the parser's default of keeping only the
    // last, so the option can be repeated.
    app.add_option_function<std::vector<std::string>>(name, add, std::move(help))
        ->allow_extra_args(false)
        ->take_all()
        ->option_text("KEY=VALUE");
}

std::filesystem::path DefaultStateDir() {
    // A variable that is set but empty counts as not set.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::filesystem::path(state) / "plinth";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/state/plinth";
    throw std::invalid_argument("--state-dir is needed, because HOME is not set");
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
    Options options;
    LaunchPlan& plan = options.plan;

    CLI::App app("Runs the apartment viewer as a host app would.", "plinth");
    app.footer(std::string(Footer) + Script::Help());
    // Options take these defaults when they are added, so this must come before them. A repeated
    // option then overrides the earlier one instead of being an error.
    app.option_defaults()->take_last();
    app.add_flag("--headless", options.headless, "Draw off screen; no display is needed");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "In pixels; 540x960 by default")
        ->option_text("WxH");
    app.add_option("--memory-mb", plan.memoryMb, "The device's memory, which decides the quality tier")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
    app.add_option("--os", plan.operatingSystem, "The device's description of its system")->option_text("TEXT");
    app.add_option("--config", plan.settingsFile, "The settings; $PLINTH_SETTINGS by default")
        ->envname("PLINTH_SETTINGS")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_option("--state-dir", plan.stateDir, "For preferences and downloads; ~/.local/state/plinth by default")
        ->option_text("DIR");
    app.add_option("--keyboard-height", plan.onScreenKeyboard,
                   "Of the on-screen keyboard that a text field brings up, in pixels; none by default")
        ->check(CLI::NonNegativeNumber)
        ->option_text("N");
    AddPairs(app, "--set", plan.options, "A launch option in plain text, such as danji_id=1001");
    AddPairs(app, "--extra", plan.extras, "An intent extra");
    app.add_option("--script", options.script, "Carry out the commands in this file, then exit")->option_text("FILE");
    app.add_option("--record-audio", options.recordAudio, "Write the sound to this WAV file when the run ends")
        ->option_text("FILE");

    // The request for help is itself a ParseError, so it has to be caught first, or asking for
    // help would be reported as a mistake.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(error.what());
    }

    // Looked up only now, so that --help and an explicit --state-dir work without HOME.
    if (plan.stateDir.empty())
        plan.stateDir = DefaultStateDir();
    return options;
}

}  // namespace plinth::host
