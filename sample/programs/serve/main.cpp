/*
 * Runs the sample service, either until a signal arrives or for as long as a given command runs.
 * The settings path goes into the environment and the signals are blocked before the service
 * starts; the command is spawned only once the settings are written. From then on the main thread
 * just waits for signals and, with a command, passes them on and returns its exit code.
 */
#include "engine/system/Files.h"
#include "sample/service/SampleService.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

namespace {

/// Blocks the signals that the main thread waits for. Threads inherit this, so it comes before any is started.
sigset_t HoldSignals() {
    // SIGCHLD is among them so that one wait covers both the user's signals and the end of the
    // child.
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int NextSignal(const sigset_t& signals) {
    int signal = 0;
    sigwait(&signals, &signal);
    return signal;
}

// The command is taken by value because posix_spawnp wants mutable strings. The pointers refer
// into it, and a null ends the list.
pid_t Spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size());
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // A child inherits the blocked signals, and would then not react to Ctrl-C or SIGTERM, so it
    // starts with an empty mask.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    // The error comes back as the result, not through errno.
    const int error = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot run " + command[0]);
    return child;
}

/// Passes signals on to the child, and returns its exit code as a shell would.
int Await(pid_t child, const sigset_t& signals) {
    // The child is checked before each wait. If it ends between the two, its blocked SIGCHLD stays
    // pending and wakes the wait at once. A child killed by SIGTERM, which is 15, gives 143.
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
        if (const int signal = NextSignal(signals); signal != SIGCHLD)
            kill(child, signal);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) try {
    int port = 0;
    std::filesystem::path settings;
    std::vector<std::string> command;

    CLI::App options("Serves sample complexes to the viewer, on loopback.");
    options.add_option("--port", port, "The port; by default a free one")->check(CLI::Range(0, 65535));
    options.add_option("--settings", settings, "Where to write the viewer's settings; by default a temporary file");
    options.add_option("command", command, "After --: runs with PLINTH_SETTINGS set, and the service ends with it");
    CLI11_PARSE(options, argc, argv);

    // Declared before the service, so the folder outlives it.
    const plinth::TemporaryDirectory scratch;
    settings = settings.empty() ? scratch.Path() / "settings.json" : std::filesystem::absolute(settings);
    // Changing the environment isn't safe once other threads may read it, so this precedes the
    // service.
    setenv("PLINTH_SETTINGS", settings.c_str(), true);

    const sigset_t signals = HoldSignals();
    const plinth::sample::SampleService service(port);
    service.WriteSettings(settings);
    if (!command.empty())
        return Await(Spawn(command), signals);

    fmt::print("Serving at {}\nPLINTH_SETTINGS={}\n", service.Address(), settings.string());
    // Output to a pipe is buffered, and a reader would otherwise not see the address while the
    // service waits.
    std::fflush(stdout);
    NextSignal(signals);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plinth-sample: {}\n", error.what());
    return 1;
}
