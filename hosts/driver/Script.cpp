/*
 * Turns a script into checked calls on the driver. The constructor parses every line first, so a
 * mistake on the last line is reported before any command has run; `Run` then carries the lines
 * out in order and stops at the first that fails. One table drives it all: its parameter names
 * decide how a line is parsed, its functions do the work, and the help text is printed from it.
 * Each parsed line keeps its command's index in that table and a label for error messages.
 */
#include "hosts/driver/Script.h"

#include "framework/util/Text.h"
#include "hosts/driver/Driver.h"

#include <fstream>

namespace plinth::host {
namespace {

// Keeps the cast to int in `frames` within range; converting a float that int cannot hold is
// undefined.
constexpr float LargestNumber = 1e7f;

/// What a command works with.
struct Call : Script::Arguments {
    Driver& driver;
    const HostApp::Listener& print;

    // `drag` reads its second point from numbers 2 and 3. The parser has made sure that they are
    // there.
    Vec2 Point(int first) const { return {numbers[first], numbers[first + 1]}; }
};

struct Command {
    std::string_view name;
    /// Those in `NumberParameters` are numbers; a last one of another kind takes the rest of the line.
    std::string_view parameters;
    void (*run)(const Call&);
};

constexpr std::string_view NumberParameters[] = {"N", "S", "X", "Y", "X1", "Y1", "X2", "Y2", "FACTOR"};

void SaveScreenshot(const Call& call) {
    const std::string& path = call.texts[0];
    // The flush is part of the condition, so that a write that fails late is noticed too, not lost
    // when the stream closes.
    if (!(std::ofstream(path, std::ios::binary) << call.driver.Screenshot().EncodePng() << std::flush))
        throw std::runtime_error("Cannot write " + path);
}

// The functions index their arguments unchecked, so each must use just the numbers and texts that
// its parameters name.
constexpr Command Commands[] = {
    {"frames", "N", [](const Call& c) { c.driver.Frames(static_cast<int>(c.numbers[0])); }},
    {"seconds", "S", [](const Call& c) { c.driver.Seconds(c.numbers[0]); }},
    {"wait-message", "TYPE", [](const Call& c) { c.driver.WaitMessage(c.texts[0]); }},
    {"wait-text", "TEXT", [](const Call& c) { c.driver.WaitText(c.texts[0]); }},
    {"wait-state", "NAME", [](const Call& c) { c.driver.WaitState(c.texts[0]); }},
    {"tap", "X Y", [](const Call& c) { c.driver.Tap(c.Point(0)); }},
    {"tap-text", "TEXT", [](const Call& c) { c.driver.TapText(c.texts[0]); }},
    {"tap-object", "NAME", [](const Call& c) { c.driver.TapObject(c.texts[0]); }},
    {"drag", "X1 Y1 X2 Y2", [](const Call& c) { c.driver.Drag(c.Point(0), c.Point(2)); }},
    {"pinch", "FACTOR", [](const Call& c) { c.driver.Pinch(c.numbers[0]); }},
    {"key", "NAME", [](const Call& c) { c.driver.PressKey(c.texts[0]); }},
    {"type", "TEXT", [](const Call& c) { c.driver.Type(c.texts[0]); }},
    {"send", "TARGET DATA", [](const Call& c) { c.driver.Send(c.texts[0], c.texts[1]); }},
    {"turn", "NAME", [](const Call& c) { c.driver.TurnDevice(c.texts[0]); }},
    {"screenshot", "FILE", SaveScreenshot},
    {"relaunch", "", [](const Call& c) { c.driver.Relaunch(); }},
    {"texts", "",
     [](const Call& c) {
         c.print({{"event", "texts"}, {"texts", c.driver.VisibleTexts()}});
     }},
    {"stats", "", [](const Call& c) { c.print(c.driver.TakeStats().Report()); }},
};

// Cuts the first word off `text` and trims what is left: "X1 Y1 X2" gives "X1" and leaves "Y1 X2".
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = Trim(text.substr(word.size()));
    return word;
}

std::optional<Script::Arguments> ParseArguments(std::string_view parameters, std::string_view text) {
    Script::Arguments arguments;
    while (!parameters.empty()) {
        if (text.empty())
            return std::nullopt;

        if (!std::ranges::count(NumberParameters, TakeWord(parameters))) {
            // `parameters` has already lost this name, so empty means the last one. For `send shop
            // open the door`, TARGET gets "shop" and DATA "open the door".
            arguments.texts.emplace_back(parameters.empty() ? std::exchange(text, {}) : TakeWord(text));
            continue;
        }
        // Text that is no number becomes -1 and fails the range check. The check is written as a
        // negation so that NaN fails it too.
        const float number = ParseNumber<float>(TakeWord(text)).value_or(-1);
        if (!(number >= 0 && number <= LargestNumber))
            return std::nullopt;
        arguments.numbers.push_back(number);
    }
    // Words left over are an error: `tap 10 20 30` still has "30" here.
    return text.empty() ? std::optional(arguments) : std::nullopt;
}

}  // namespace

Script::Script(std::string_view text) {
    int number = 0;
    for (const std::string& line : SplitLines(text)) {
        std::string_view rest = Trim(line);
        // Made before the command is cut off `rest`, and for skipped lines too, so that the
        // numbers match the script's own.
        const std::string label = fmt::format("line {} ({})", ++number, rest);
        if (rest.empty() || rest.starts_with('#'))
            continue;

        const Command* command = std::ranges::find(Commands, TakeWord(rest), &Command::name);
        if (command == std::end(Commands))
            throw std::invalid_argument(label + ": unknown command; --help lists them");
        const std::optional<Arguments> arguments = ParseArguments(command->parameters, rest);
        if (!arguments)
            throw std::invalid_argument(fmt::format("{}: expected {} {}", label, command->name, command->parameters));
        lines.push_back({label, static_cast<std::size_t>(command - Commands), *arguments});
    }
}

void Script::Run(Driver& driver, const HostApp::Listener& print) const {
    for (const Line& line : lines) {
        try {
            Commands[line.command].run({line.arguments, driver, print});
        } catch (const std::exception& error) {
            // Whatever a command throws comes out as one type, with the line in front.
            throw DriverError(fmt::format("{}: {}", line.label, error.what()));
        }
    }
}

bool Script::MeasuresFrames() const {
    return std::ranges::any_of(lines, [](const Line& line) { return Commands[line.command].name == "stats"; });
}

std::string Script::Help() {
    std::string help;
    for (const Command& command : Commands)
        help += fmt::format("  {} {}\n", command.name, command.parameters);
    return help;
}

}  // namespace plinth::host
