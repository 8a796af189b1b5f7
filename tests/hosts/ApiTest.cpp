/*
 * Drives the module through its C interface as a host would, then looks at what came of it through
 * status codes, host callbacks and engine services such as Screen, Input and the engine's options.
 * A test first creates the module from the fixture's configuration, changed beforehand where
 * needed, because callbacks and device details are handed over at creation. The calls that follow
 * take the handle which creation stored. Only one module may exist at a time, so a test that wants
 * a second one destroys the first before creating it.
 */
#include "app/api/Module.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"

#include <plinth/plinth.h>

namespace plinth {
namespace {

using testing::HasSubstr;

// The order of the members matters: config holds a raw pointer taken from folder's path, so folder
// is declared before it and outlives it. The height of 200 is also the limit that the safe area
// case below runs into.
struct Api : testing::Test {
    // This body runs before the members are destroyed, so the module shuts down while its context
    // and state folder still exist. The handle is passed whatever became of it, also when creation
    // never happened or the test has already destroyed the module.
    ~Api() override { plinth_destroy(module); }

    HeadlessContext context;
    TemporaryDirectory folder;
    plinth_config config{.state_dir = folder.Path().c_str(), .surface = {.width = 100, .height = 200}};
    plinth_module* module = nullptr;
};

TEST_F(Api, ABadConfigurationIsRefusedWithAReason) {
    const std::filesystem::path broken = folder.Path() / "broken.json";
    // One file serves two cases: as a state folder it is not a folder, and as a settings file it
    // holds an object that is never closed.
    WriteFileAtomically(broken, "{");
    // Each entry spoils a single field and names a part of the message it must lead to. A safe_top
    // of 200 equals the surface's height, so nothing would be left below it.
    const std::pair<std::function<void(plinth_config&)>, std::string> cases[] = {
        {[](plinth_config& c) { c.surface.width = 0; }, "sides"},
        {[](plinth_config& c) { c.surface.safe_top = 200; }, "safe area"},
        {[](plinth_config& c) { c.state_dir = nullptr; }, "state folder"},
        {[&](plinth_config& c) { c.state_dir = broken.c_str(); }, "state folder"},
        {[](plinth_config& c) { c.settings_file = "/no/such/file"; }, "/no/such/file"},
        {[&](plinth_config& c) { c.settings_file = broken.c_str(); }, "not valid JSON"},
    };
    for (const auto& [spoil, reason] : cases) {
        // A fresh copy per case keeps the earlier faults out, so the reason found belongs to this
        // field alone.
        plinth_config spoiled = config;
        spoil(spoiled);
        EXPECT_EQ(plinth_create(&spoiled, &module), PLINTH_INVALID_ARGUMENT) << reason;
        EXPECT_THAT(plinth_last_error(), HasSubstr(reason));
    }
    // The untouched configuration still works after the refusals, so a failed creation leaves
    // nothing behind that blocks the next one.
    EXPECT_EQ(plinth_create(&config, &module), PLINTH_OK);
}

TEST_F(Api, MisuseIsRefusedAndHarmsNothing) {
    // The callback gets the address of the handle variable, not the handle, which is still null
    // while the configuration is filled in.
    config.callbacks.user = &module;
    config.callbacks.will_load = [](void* user) {
        plinth_module* self = *static_cast<plinth_module**>(user);
        // The module is in the middle of calling its host here. Destroying it or starting a frame
        // inside that call is refused as a matter of state, although the handle is good.
        EXPECT_EQ(plinth_destroy(self), PLINTH_INVALID_STATE);
        EXPECT_EQ(plinth_run_frame(self), PLINTH_INVALID_STATE);
    };
    ASSERT_EQ(plinth_create(&config, &module), PLINTH_OK);

    plinth_module* second = nullptr;
    EXPECT_EQ(plinth_create(&config, &second), PLINTH_INVALID_STATE);
    // These three have a good handle and one bad argument each: no message, a key name that is not
    // accepted, and an x that is not a number. The frame run after them must still succeed.
    EXPECT_EQ(plinth_post_message(module, nullptr), PLINTH_INVALID_ARGUMENT);
    EXPECT_EQ(plinth_key(module, "Any", true), PLINTH_INVALID_ARGUMENT);
    EXPECT_EQ(plinth_touch(module, 0, PLINTH_TOUCH_BEGAN, NAN, 0), PLINTH_INVALID_ARGUMENT);
    EXPECT_EQ(plinth_run_frame(module), PLINTH_OK);
    // The answer is about state and not about the argument: the module is created and has run a
    // frame, and the option is no longer taken.
    EXPECT_EQ(plinth_set_option(module, "mode", ""), PLINTH_INVALID_STATE);

    EXPECT_EQ(plinth_destroy(module), PLINTH_OK);
    // The variable still holds the old, non-null handle, and the module has to recognise that it
    // no longer stands for anything.
    EXPECT_EQ(plinth_run_frame(module), PLINTH_INVALID_ARGUMENT);
}

TEST_F(Api, PositionsAndInsetsCountFromTheTopLeft) {
    ASSERT_EQ(plinth_create(&config, &module), PLINTH_OK);
    const plinth_surface surface{.width = 300, .height = 600, .safe_top = 40, .safe_bottom = 10};
    plinth_resize(module, &surface);
    plinth_touch(module, 0, PLINTH_TOUCH_BEGAN, 20, 100);
    plinth_run_frame(module);

    // The host measures from the top and the engine from the bottom. The bottom inset of 10
    // therefore becomes the rectangle's y, and its height is 600 - 40 - 10 = 560.
    EXPECT_EQ(Screen::Metrics().safeArea, (Rect{{0, 10}, {300, 560}}));
    // The touch lies 100 below the top of a surface 600 high, which is 600 - 100 = 500 from the
    // bottom; x stays as it is.
    EXPECT_EQ(Service<Input>().MousePosition(), Vec2(20, 500));
}

TEST_F(Api, AutomaticRotationFollowsTheDeviceAmongTheTurnsItAllows) {
    struct Heard {
        std::vector<plinth_orientation> turns;
        std::vector<plinth_orientation_request> requests;
    } heard;
    config.callbacks.user = &heard;
    config.callbacks.orientation = [](void* user, plinth_orientation turn) {
        static_cast<Heard*>(user)->turns.push_back(turn);
    };
    ASSERT_EQ(plinth_create(&config, &module), PLINTH_OK);
    // The listener is registered without a user pointer of its own and is handed the one from
    // config.callbacks, which is why it can cast to Heard as well.
    ASSERT_EQ(plinth_set_orientation_listener(module,
                                              [](void* user, const plinth_orientation_request* request) {
                                                  static_cast<Heard*>(user)->requests.push_back(*request);
                                              }),
              PLINTH_OK);
    const auto request = [&] {
        plinth_orientation_request read{};
        EXPECT_EQ(plinth_get_orientation_request(module, &read), PLINTH_OK);
        return read;
    };

    EXPECT_EQ(plinth_device_turned(module, PLINTH_LANDSCAPE_LEFT), PLINTH_OK);
    EXPECT_EQ(request().orientation, PLINTH_PORTRAIT) << "held upright until rotation is automatic";
    // The turn reported earlier was held back but not forgotten: switching to automatic applies it
    // at once, without another report from the device.
    Screen::SetAutoRotation();
    EXPECT_EQ(heard.turns, (std::vector{PLINTH_LANDSCAPE_LEFT}));
    EXPECT_TRUE(request().automatic);
    EXPECT_EQ(request().orientation, PLINTH_LANDSCAPE_LEFT);

    Screen::AllowAutoRotation(Orientation::LandscapeRight, false);
    EXPECT_FALSE(request().allow_landscape_right);
    // The turn to the right has just been disallowed, so it leaves the screen where it was; only
    // the portrait turn after it is added to the list.
    plinth_device_turned(module, PLINTH_LANDSCAPE_RIGHT);
    plinth_device_turned(module, PLINTH_PORTRAIT);
    EXPECT_EQ(heard.turns, (std::vector{PLINTH_LANDSCAPE_LEFT, PLINTH_PORTRAIT}));

    // Fixing the orientation reports a turn even though the screen is already upright, hence the
    // second portrait in the list. The device's turn after it changes nothing.
    Screen::SetOrientation(Orientation::Portrait);
    plinth_device_turned(module, PLINTH_LANDSCAPE_LEFT);
    EXPECT_FALSE(request().automatic);
    EXPECT_EQ(heard.turns, (std::vector{PLINTH_LANDSCAPE_LEFT, PLINTH_PORTRAIT, PLINTH_PORTRAIT}));
    // The listener hears of changes to the request, not of device turns as such. The turns made
    // before rotation was automatic, towards the disallowed side and after the orientation was
    // fixed add no entry.
    ASSERT_EQ(heard.requests.size(), 4u) << "automatic to the left, no right, upright, fixed";
    EXPECT_FALSE(heard.requests.back().automatic);
    EXPECT_EQ(plinth_device_turned(module, plinth_orientation(3)), PLINTH_INVALID_ARGUMENT);
    EXPECT_EQ(plinth_get_orientation_request(module, nullptr), PLINTH_INVALID_ARGUMENT);
}

TEST_F(Api, TheDeviceDescribesItsSystemOrTheMachineDoes) {
    config.device.operating_system = "Android OS 11 / API-30 (RP1A)";
    ASSERT_EQ(plinth_create(&config, &module), PLINTH_OK);
    EXPECT_EQ(Engine::Current().Options().device.operatingSystem, "Android OS 11 / API-30 (RP1A)");
    // The handle is cleared as it is handed over, so if the second creation fails, the fixture's
    // destructor does not get the old one again.
    plinth_destroy(std::exchange(module, nullptr));

    config.device.operating_system = nullptr;
    ASSERT_EQ(plinth_create(&config, &module), PLINTH_OK);
    // Without a name from the host, the system is taken from the machine the test runs on, so this
    // line holds on Linux.
    EXPECT_THAT(Engine::Current().Options().device.operatingSystem, HasSubstr("Linux"));
}

}  // namespace
}  // namespace plinth

namespace plinth {
namespace {

TEST_F(Api, TheHostTakesTheMixedSoundInTheFormatItIsTold) {
    ASSERT_EQ(app::CreateRepeatable(&config, &module), PLINTH_OK);
    // taken starts at -1 so that a written 0 can be told from a value that was not written.
    int rate = 0, channels = 0, taken = -1;
    ASSERT_EQ(plinth_audio_format(module, &rate, &channels), PLINTH_OK);
    EXPECT_EQ(rate, 48000);
    EXPECT_EQ(channels, 2);
    // No buffer is fine as long as nothing is asked for; the same null pointer with a count of 10
    // is refused at the end of the test.
    EXPECT_EQ(plinth_take_audio(module, nullptr, 0, &taken), PLINTH_OK);
    EXPECT_EQ(taken, 0) << "nothing has been mixed yet";

    ASSERT_EQ(plinth_run_frame(module), PLINTH_OK);
    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    // The clip has 96000 samples, far more than one frame of the module uses up, so the source
    // cannot fall silent before the check.
    source.clip = std::make_shared<AudioClip>(std::vector<float>(std::size_t(rate) * 2, 0.25f));
    source.Play();
    ASSERT_EQ(plinth_run_frame(module), PLINTH_OK);

    // Amounts are counted in samples per channel, and each takes two floats. A capacity of rate
    // therefore needs rate * 2 floats.
    std::vector<float> samples(std::size_t(rate) * 2);
    ASSERT_EQ(plinth_take_audio(module, samples.data(), rate, &taken), PLINTH_OK);
    // The first frame was silent, and the source sounded through the second.
    EXPECT_EQ(taken, 2 * rate / 30);
    // Two frames of 1/30 second give 2 * 48000 / 30 = 3200 samples per channel, or 6400 floats.
    // The silent first frame fills floats 0 to 3199, so the sound begins at index 1600 * 2 = 3200
    // and lasts up to index 6399.
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[std::size_t(rate / 30) * 2], 0.25f);
    EXPECT_EQ(samples[std::size_t(taken) * 2 - 1], 0.25f);
    // Taking sound removes it: with no frame run in between, there is nothing left.
    EXPECT_EQ(plinth_take_audio(module, samples.data(), rate, &taken), PLINTH_OK);
    EXPECT_EQ(taken, 0);

    EXPECT_EQ(plinth_take_audio(module, samples.data(), -1, &taken), PLINTH_INVALID_ARGUMENT);
    EXPECT_EQ(plinth_take_audio(module, nullptr, 10, &taken), PLINTH_INVALID_ARGUMENT);
    EXPECT_EQ(plinth_take_audio(module, samples.data(), 10, nullptr), PLINTH_INVALID_ARGUMENT);
    EXPECT_EQ(plinth_audio_format(module, nullptr, &channels), PLINTH_INVALID_ARGUMENT);
}

}  // namespace
}  // namespace plinth
