/*
 * Polls with no timeout and reads at most one block a call, holding an unfinished line back until
 * its end arrives.
 */
#include "hosts/desktop/StandardInput.h"

#include "framework/util/Text.h"

#include <poll.h>
#include <unistd.h>

namespace plinth::host {

std::vector<std::string> StandardInput::TakeLines() {
    pollfd input{STDIN_FILENO, POLLIN};
    if (closed || poll(&input, 1, 0) <= 0)
        return {};

    std::array<char, 64 * 1024> bytes;
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    closed = count <= 0;
    // At the end of input or on an error, the added newline releases a last line that had none.
    pending += closed ? "\n" : std::string_view(bytes.data(), count);

    // With no newline, npos + 1 wraps to 0, so nothing is taken and `pending` is kept.
    const std::size_t complete = pending.rfind('\n') + 1;
    std::vector<std::string> lines = SplitLines(std::string_view(pending).substr(0, complete));
    pending.erase(0, complete);
    std::erase_if(lines, [](const std::string& line) { return Trim(line).empty(); });
    return lines;
}

}  // namespace plinth::host
