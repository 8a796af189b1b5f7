#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>

namespace plinth::inline framework {

/// Writes tagged lines: to the console in a development build, and otherwise into error reports, as breadcrumbs.
/// A message without arguments is written as it stands; one with arguments is a `fmt` pattern. Main thread only.
class Logger {
public:
    explicit Logger(std::string tag) : tag(tag.empty() ? "untagged" : std::move(tag)) {}

    const std::string& Tag() const { return tag; }

    void WriteDebug(std::string_view message) const { Write(Level::Debug, message); }
    void WriteWarning(std::string_view message) const { Write(Level::Warning, message); }
    /// Outside development builds, also sends an error report.
    void WriteError(std::string_view message) const { Write(Level::Error, message); }

    template <class A, class... More>
    void WriteDebug(fmt::format_string<const A&, const More&...> pattern, const A& a, const More&... more) const {
        WriteDebug(fmt::format(pattern, a, more...));
    }
    template <class A, class... More>
    void WriteWarning(fmt::format_string<const A&, const More&...> pattern, const A& a, const More&... more) const {
        WriteWarning(fmt::format(pattern, a, more...));
    }
    template <class A, class... More>
    void WriteError(fmt::format_string<const A&, const More&...> pattern, const A& a, const More&... more) const {
        WriteError(fmt::format(pattern, a, more...));
    }

    /// Sets the tag that begins every line. With the setting "log.generateFile", lines are also kept from now on.
    static void GlobalInitialize(std::string rootTag);
    /// Writes the kept lines, if any, to a new file in the temporary folder; throws when it cannot be created.
    static void GlobalRelease();

private:
    enum class Level { Debug, Warning, Error };

    void Write(Level level, std::string_view message) const;

    std::string tag;
};

}  // namespace plinth::inline framework
