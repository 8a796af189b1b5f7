/* The smallest host: it starts the module, asks it to leave, and does both again. Its argument is a state folder. */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <plinth/plinth.h>
#include <stdio.h>
#include <stdlib.h>

/* The condition is evaluated in every build, unlike that of assert, so calls with effects may
   stand inside it. The comma expression prints first and then yields 1 as the exit status. It
   expands to a bare if, so do not put an else after it. */
#define REQUIRE(condition)                                                                                             \
    if (!(condition))                                                                                                  \
    exit((fprintf(stderr, "line %d: %s (%s)\n", __LINE__, #condition, plinth_last_error()), 1))

/* Bounds the loop, so a module that never quits fails the final count instead of hanging the test. */
enum { MostFrames = 300 };

typedef struct {
    int loads, unloads, quits;
} Heard;

static void OnWillLoad(void* heard) {
    ((Heard*)heard)->loads++;
}

static void OnWillUnload(void* heard) {
    ((Heard*)heard)->unloads++;
}

static void OnQuit(void* heard, int code) {
    REQUIRE(code == 0);
    ((Heard*)heard)->quits++;
}

static void OnOrientationRequest(void* heard, const plinth_orientation_request* request) {
    (void)heard;
    REQUIRE(request != NULL);
}

static void RunOnce(const char* stateDir) {
    Heard heard = {0};
    /* The callbacks get the address of a local variable, so the module has to be destroyed before
       this function returns. */
    const plinth_config config = {
        .state_dir = stateDir,
        .surface = {.width = 135, .height = 240},
        .callbacks = {.user = &heard, .will_load = OnWillLoad, .will_unload = OnWillUnload, .quit = OnQuit},
    };
    plinth_module* module = NULL;
    REQUIRE(plinth_create(&config, &module) == PLINTH_OK);
    REQUIRE(plinth_set_option(module, "mode", "RGFuamk=") == PLINTH_OK);
    REQUIRE(plinth_set_option(module, "stage", "cHJvZA==") == PLINTH_OK);

    /* Upright and fixed at first, whichever way the device is held. */
    plinth_orientation_request request;
    REQUIRE(plinth_set_orientation_listener(module, OnOrientationRequest) == PLINTH_OK);
    REQUIRE(plinth_device_turned(module, PLINTH_LANDSCAPE_LEFT) == PLINTH_OK);
    REQUIRE(plinth_get_orientation_request(module, &request) == PLINTH_OK);
    REQUIRE(request.orientation == PLINTH_PORTRAIT && !request.automatic && request.allow_landscape_left);

    int rate = 0, channels = 0, taken = 0;
    REQUIRE(plinth_audio_format(module, &rate, &channels) == PLINTH_OK && rate > 0 && channels == 2);
    /* Room for 512 samples in each of two channels, which relies on the channel count required
       above. */
    float samples[512 * 2];
    for (int frame = 0; frame < MostFrames && !heard.quits; frame++) {
        REQUIRE(plinth_run_frame(module) == PLINTH_OK);
        /* A full buffer means more audio may be waiting; the first short take ends the draining. */
        do
            REQUIRE(plinth_take_audio(module, samples, 512, &taken) == PLINTH_OK);
        while (taken == 512);
        REQUIRE(plinth_idle(module, 1.0 / 30) == PLINTH_OK);
        /* Posted after each frame until the quit is heard. The loop looks at the count only at its
           head, so idling and posting must still succeed in the pass in which the module quits. */
        REQUIRE(plinth_post_message(module, "@UnityMessage@{\"target\": \"unity\", \"data\": \"exit\"}") == PLINTH_OK);
    }
    REQUIRE(plinth_destroy(module) == PLINTH_OK);
    /* Counted after the destruction, so an unload reported as late as that is included. */
    REQUIRE(heard.loads == 1 && heard.unloads == 1 && heard.quits == 1);
}

int main(int argc, char** argv) {
    REQUIRE(argc == 2);

    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, NULL, NULL);
    REQUIRE(eglInitialize(display, NULL, NULL));
    /* No API is bound, so EGL's default, OpenGL ES, applies and this asks for version 3. */
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    REQUIRE(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context));

    RunOnce(argv[1]);
    /* The second run reuses the process, the context and the state folder, and so meets whatever
       the first one left behind. */
    RunOnce(argv[1]);

    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    return 0;
}
