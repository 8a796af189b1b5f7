#pragma once

#include "hosts/driver/HostApp.h"

#include <vector>

namespace plinth::host {

class Driver;

/// Commands for the driver, one a line. Blank lines and lines that start with "#" are skipped.
class Script {
public:
    /// Throws std::invalid_argument, naming the line, for an unknown command or wrong arguments.
    explicit Script(std::string_view text);

    /// `print` gets the output of `texts` and `stats`. Throws `DriverError` naming the line that failed.
    void Run(Driver& driver, const HostApp::Listener& print) const;

    /// Whether it asks for `stats`, which mean nothing unless every frame is drawn.
    bool MeasuresFrames() const;

    /// The commands and their arguments.
    static std::string Help();

    /// The words after a command's name.
    struct Arguments {
        std::vector<float> numbers;
        std::vector<std::string> texts;
    };

private:
    struct Line {
        std::string label;
        std::size_t command;
        Arguments arguments;
    };

    std::vector<Line> lines;
};

}  // namespace plinth::host
