#pragma once

#include "ui/dev/DevCommands.h"

namespace plinth::inline ui {

/// The words of a console line, split at every single space. The first, the command's name, is lower-cased.
std::vector<std::string> ParseCommand(std::string_view line);
/// The first word, or the empty text.
std::string ParseCommandName(std::string_view line);

/// The commands that `line` may become: by the start of their name, or by all of it once a space follows.
std::vector<const DevCommands::CommandInfo*> SuggestCommands(const DevCommands& commands, std::string_view line);
/// The name and the parameter types, as rich text.
std::string SuggestionLabel(const DevCommands::CommandInfo& command);
/// `line` completed to the command's name, then the types of the arguments that are still missing.
std::string HelpLine(const DevCommands::CommandInfo& command, std::string_view line);

}  // namespace plinth::inline ui
