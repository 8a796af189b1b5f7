/*
 * Runs a browser program as a child process for as long as the object lives. The constructor makes
 * a pair of connected sockets, keeps one end and passes the other to Spawn, which places it on the
 * two descriptors where the program reads commands and writes replies. Arguments and Environment
 * build what the child is started with, both around the temporary profile folder. The destructor
 * ends the child's whole process group.
 */
#include "engine/web/BrowserProcess.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plinth::inline engine {
namespace {

// Where --remote-debugging-pipe reads and writes.
constexpr int CommandDescriptor = 3;
constexpr int ReplyDescriptor = 4;

std::vector<std::string> Arguments(const BrowserLaunch& launch, const std::filesystem::path& profile) {
    std::vector<std::string> arguments = {
        launch.program,
        "--headless",
        "--remote-debugging-pipe",
        "--user-data-dir=" + profile.string(),
        fmt::format("--force-device-scale-factor={}", launch.density),
        "--no-first-run",
        "--no-startup-window",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-crash-reporter",
        "--disable-default-apps",
        "--disable-dev-shm-usage",
        "--disable-extensions",
        "--disable-gpu",
        "--disable-pinch",
        "--disable-sync",
        "--password-store=basic",
        "--block-new-web-contents",
        "--hide-scrollbars",
        "--autoplay-policy=no-user-gesture-required",
    };
    if (geteuid() == 0)
        arguments.emplace_back("--no-sandbox");  // Chromium refuses to sandbox root.
    return arguments;
}

/// Ours, but with every folder that Chromium writes to inside its profile.
std::vector<std::string> Environment(const std::filesystem::path& profile) {
    constexpr std::string_view Folders[] = {"TMPDIR=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME="};

    std::vector<std::string> variables;
    for (char** variable = environ; *variable; variable++)
        variables.emplace_back(*variable);
    for (const std::string_view folder : Folders) {
        // The prefix includes the equals sign, so "TMPDIR=/tmp" is dropped while a variable named
        // TMPDIR2 would stay. Removing comes before adding, as a name listed twice leaves it open
        // which value the child reads.
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(folder); });
        variables.push_back(std::string(folder) + profile.string());
    }
    return variables;
}

// The pointers lead into the strings themselves, so `texts` must outlive the result and stay
// unchanged while it is used.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size());
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

BrowserProcess::BrowserProcess(const BrowserLaunch& launch) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot connect to a browser");
    socket = ends[0];

    const int error = Spawn(launch, ends[1]);
    // The child has its own copies by now. Were ours left open, the end of the browser would never
    // show as the end of the stream on `socket`.
    close(ends[1]);
    if (error) {
        close(socket);
        throw std::system_error(error, std::generic_category(), "Cannot start the browser " + launch.program);
    }
}

BrowserProcess::~BrowserProcess() {
    // A negative number addresses the process group, whose id is the child's pid. The wait that
    // follows reaps the child, so that no zombie remains.
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(socket);
}

int BrowserProcess::Spawn(const BrowserLaunch& launch, int browserSocket) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Both ends are close-on-exec; these duplicates are not, so they survive into the program.
    // They must be made before the next action closes every descriptor from 5 up, which may
    // include `browserSocket`.
    posix_spawn_file_actions_adddup2(&files, browserSocket, CommandDescriptor);
    posix_spawn_file_actions_adddup2(&files, browserSocket, ReplyDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&files, ReplyDescriptor + 1);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, standard, "/dev/null", O_RDWR, 0);

    // A process group of its own lets one signal end its helpers too.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    std::vector<std::string> arguments = Arguments(launch, profile.Path());
    std::vector<std::string> environment = Environment(profile.Path());
    const int error = posix_spawnp(&pid, launch.program.c_str(), &files, &attributes, NullTerminated(arguments).data(),
                                   NullTerminated(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}

}  // namespace plinth::inline engine
