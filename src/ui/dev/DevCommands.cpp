/*
 * Stores the console's commands in one list, sorted by name and without duplicates, and runs them
 * by name. `Insert` keeps that order, which `CommandInfos` exposes and `Insert` itself relies on
 * for its binary search.
 */
#include "ui/dev/DevCommands.h"

#include "engine/system/Log.h"

#include <algorithm>

namespace plinth::inline ui {

void DevCommands::Run(std::string_view name, std::vector<std::string> arguments) const {
    const auto command = std::ranges::find(commands, ToLower(name), &CommandInfo::Name);
    if (command == commands.end() || arguments.size() != command->paramTypes.size())
        return;

    // `arguments` is a copy, so the caller's words keep their case.
    if (command->argumentCase == ArgumentCase::Lower)
        for (std::string& argument : arguments)
            argument = ToLower(argument);
    Guarded([&] { command->run(arguments); });
}

void DevCommands::Insert(CommandInfo command) {
    // Finds the first name that is not less than the new one: either the same name, to be
    // replaced, or the place that keeps the order.
    const auto place = std::ranges::lower_bound(commands, command.Name, {}, &CommandInfo::Name);
    if (place != commands.end() && place->Name == command.Name)
        *place = std::move(command);
    else
        commands.insert(place, std::move(command));
}

}  // namespace plinth::inline ui
