/*
 * Runs the module either in real time, with or without a window, or under a script that the Driver
 * plays in simulated time. main picks one by whether a script was named, and turns exceptions into
 * a message and an exit code. Both ways open the display before they create the module, print its
 * events as JSON lines, and pass its sound to a recorder. The order of the local variables
 * matters, since they are destroyed in reverse and the module needs its display.
 */
#include "engine/media/WavFile.h"
#include "engine/system/Files.h"
#include "hosts/desktop/AudioOutput.h"
#include "hosts/desktop/Options.h"
#include "hosts/desktop/StandardInput.h"
#include "hosts/desktop/Window.h"
#include "hosts/desktop/WindowInput.h"
#include "hosts/driver/Driver.h"
#include "hosts/driver/OffscreenDisplay.h"
#include "hosts/driver/Script.h"

#include <csignal>
#include <fstream>

namespace plinth::host {
namespace {

constexpr int ExitFailure = 1, ExitBadArguments = 2;

volatile std::sig_atomic_t interrupted = 0;

void Print(const Json& event) {
    std::puts(ToLine(event).c_str());
    // Flushed per line, so a reader at the other end of a pipe gets each event at once.
    std::fflush(stdout);
}

/// Keeps the sound of a run, to write it out at the end.
class AudioRecorder {
public:
    explicit AudioRecorder(std::filesystem::path file) : file(std::move(file)) {}
    AudioRecorder(const AudioRecorder&) = delete;
    // Also runs when an exception unwinds the run, so the sound up to then is still written. An
    // empty path means that nothing is kept or written.
    ~AudioRecorder() {
        if (!file.empty())
            WriteFileAtomically(file, EncodeWav(samples));
    }

    void Hear(std::span<const float> heard) {
        if (!file.empty())
            samples.insert(samples.end(), heard.begin(), heard.end());
    }

private:
    std::filesystem::path file;
    std::vector<float> samples;
};

std::unique_ptr<Display> OpenDisplay(const Options& options) {
    if (options.headless)
        return std::make_unique<OffscreenDisplay>(options.size);
    return std::make_unique<Window>(options.size);
}

int RunScript(const Options& options) {
    std::ifstream file(options.script);  // Not `ReadFile`: this may be a pipe.
    if (!file || std::filesystem::is_directory(options.script))
        throw std::invalid_argument(fmt::format("Cannot read the script {}", options.script.string()));
    const Script script(std::string(std::istreambuf_iterator<char>(file), {}));

    const std::unique_ptr<Display> display = OpenDisplay(options);
    // Declared before the driver, whose `hearing` refers to it, so that it outlives the driver.
    AudioRecorder recorder(options.recordAudio);
    Driver driver(*display, options.plan, Print);
    driver.drawsEveryFrame = !options.headless || script.MeasuresFrames();
    driver.hearing = [&](std::span<const float> samples) { recorder.Hear(samples); };
    script.Run(driver, Print);
    return driver.App().ExitCode().value_or(0);
}

/// Lets the module tidy up, browser and all, after the first interrupt; a second one ends the program at once.
void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = 1; };
    // SA_RESETHAND restores the default action of the signal that came, and of that one only: a
    // SIGTERM after a SIGINT is still caught, while a second SIGINT kills the process.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

int RunInRealTime(const Options& options) {
    CatchInterrupts();
    const std::unique_ptr<Display> display = OpenDisplay(options);
    AudioRecorder recorder(options.recordAudio);
    HostApp app(options.plan, *display, Print);
    StandardInput standardInput;
    std::optional<WindowInput> windowInput;
    std::optional<AudioOutput> speaker;
    if (!options.headless) {
        windowInput.emplace(app, *display);
        int rate = 0, channels = 0;
        Check(plinth_audio_format(app.Module(), &rate, &channels));
        speaker.emplace(rate, channels);
    }
    app.hearing = [&](std::span<const float> samples) {
        recorder.Hear(samples);
        if (speaker)
            speaker->Play(samples);
    };

    // The exit code is tested before Pump, so no window input reaches a module that has already
    // quit.
    while (!app.ExitCode() && !interrupted && (!windowInput || windowInput->Pump())) {
        const auto began = std::chrono::steady_clock::now();
        for (const std::string& line : standardInput.TakeLines())
            app.Post(line);
        app.RunFrame();
        display->Present();

        int rate = 0;
        Check(plinth_get_frame_rate(app.Module(), &rate));
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        // Idles for what is left of the frame. At a rate of 50 a frame has 20 ms; if lines, frame
        // and Present took 8, 12 remain. A frame that overran passes a negative time.
        Check(plinth_idle(app.Module(), 1.0 / rate - spent.count()));
    }
    // A closed window or an interrupt leaves no exit code and gives 0.
    return app.ExitCode().value_or(0);
}

}  // namespace
}  // namespace plinth::host

int main(int argc, char** argv) {
    using namespace plinth::host;
    try {
        const std::optional<Options> options = Options::Parse(argc, argv);
        if (!options)
            return 0;
        return options->script.empty() ? RunInRealTime(*options) : RunScript(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinth: {}\n", error.what());
        // An std::invalid_argument, such as for an unreadable script or a bad launch option, gives
        // 2; other exceptions give 1.
        return dynamic_cast<const std::invalid_argument*>(&error) ? ExitBadArguments : ExitFailure;
    }
}
