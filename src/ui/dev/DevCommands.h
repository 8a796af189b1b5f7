#pragma once

#include "framework/util/Text.h"

#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace plinth::inline ui {

/// The commands of the developer console: `commands.Add("zoom", [](float factor) { ... });`
class DevCommands {
public:
    /// The console lower-cases what is typed, which would spoil a token or an address.
    enum class ArgumentCase { Lower, Keep };

    /// One command, as the console lists it.
    struct CommandInfo {
        std::string Name;
        /// "int32", "single", "double" or "string" for each parameter.
        std::vector<std::string_view> paramTypes;
        ArgumentCase argumentCase = ArgumentCase::Lower;
        std::function<void(std::span<const std::string>)> run;
    };

    /// `run` takes any number of `int`, `float`, `double` and `std::string`. It replaces a command of the same name.
    template <class Function>
    void Add(std::string_view name, Function run, ArgumentCase argumentCase = ArgumentCase::Lower) {
        AddTyped(name, std::function(std::move(run)), argumentCase);
    }

    /// Does nothing for an unknown name or arguments that don't fit. A command's failure is logged.
    void Run(std::string_view name, std::vector<std::string> arguments) const;
    /// In order of name.
    std::span<const CommandInfo> CommandInfos() const { return commands; }

private:
    template <class T>
    static constexpr std::string_view TypeName = std::same_as<T, int>      ? "int32"
                                                 : std::same_as<T, float>  ? "single"
                                                 : std::same_as<T, double> ? "double"
                                                                           : "string";

    template <class T>
    static std::optional<T> Convert(const std::string& text) {
        if constexpr (std::same_as<T, std::string>)
            return text;
        else
            return ParseNumber<T>(text);
    }

    template <class... Params>
    void AddTyped(std::string_view name, std::function<void(Params...)> run, ArgumentCase argumentCase) {
        auto convertAndRun = [run = std::move(run)](std::span<const std::string> texts) {
            [[maybe_unused]] auto text = texts.begin();
            const std::tuple values{Convert<std::decay_t<Params>>(*text++)...};
            std::apply([&](const auto&... value) { (value && ...) ? run(*value...) : void(); }, values);
        };
        Insert({ToLower(name), {TypeName<std::decay_t<Params>>...}, argumentCase, std::move(convertAndRun)});
    }

    void Insert(CommandInfo command);

    std::vector<CommandInfo> commands;
};

}  // namespace plinth::inline ui
