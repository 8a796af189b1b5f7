/*
 * Turns a typed console line into words, matching commands and the rich text that describes them.
 * `ParseCommand` is the base of the rest: the name and the count of arguments both come from its
 * words. The functions keep no state, and the pointers that `SuggestCommands` returns lead into
 * the given `DevCommands`, so they hold only until its list changes.
 */
#include "ui/dev/CommandLine.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline ui {

std::vector<std::string> ParseCommand(std::string_view line) {
    if (line.empty())
        return {};

    // Outer blanks are trimmed, but a doubled space inside yields an empty word: "zoom  2" gives
    // "zoom", "" and "2", which counts as two arguments.
    const auto pieces = Split(Trim(line), ' ');
    std::vector<std::string> words(pieces.begin(), pieces.end());
    words.front() = ToLower(words.front());
    return words;
}

std::string ParseCommandName(std::string_view line) {
    return line.empty() ? std::string() : ParseCommand(line).front();
}

std::vector<const DevCommands::CommandInfo*> SuggestCommands(const DevCommands& commands, std::string_view line) {
    if (line.empty())
        return {};

    const std::string name = ParseCommandName(line);
    // This looks at the untrimmed line, so "fps " with its trailing space already matches that one
    // name only.
    const bool nameIsWhole = line.find(' ') != line.npos;
    std::vector<const DevCommands::CommandInfo*> suggestions;
    for (const auto& command : commands.CommandInfos())
        if (nameIsWhole ? command.Name == name : command.Name.starts_with(name))
            suggestions.push_back(&command);
    return suggestions;
}

std::string SuggestionLabel(const DevCommands::CommandInfo& command) {
    std::vector<std::string> types;
    types.reserve(command.paramTypes.size());
    for (const std::string_view type : command.paramTypes)
        types.push_back(fmt::format("<size=40><color=#4A84B9>{}</color></size>", type));
    return fmt::format("{} {}", command.Name, fmt::join(types, " "));
}

std::string HelpLine(const DevCommands::CommandInfo& command, std::string_view line) {
    if (line.empty() || !command.Name.starts_with(ParseCommandName(line)))
        return std::string(line);

    // The cap keeps `subspan` in range when too many arguments are typed. For parameters int32,
    // single, int32, the line "sample_3 5" gives 1 and becomes "sample_3 5 single int32".
    const std::size_t given = std::min(ParseCommand(line).size() - 1, command.paramTypes.size());
    const std::string_view shown = line.size() < command.Name.size() ? command.Name : line;
    return fmt::format("{}{}{}", shown, shown.ends_with(' ') ? "" : " ",
                       fmt::join(std::span(command.paramTypes).subspan(given), " "));
}

}  // namespace plinth::inline ui
