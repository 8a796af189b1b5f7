/* Plinth's embedding API. docs/embedding.md describes the launch options, settings and messages.
 *
 * There is one module at a time in a process. Make every call on one thread, with the same OpenGL ES 3.0 context
 * current through EGL; the callbacks come on that thread, from inside these calls. Texts are UTF-8, are copied on the
 * way in, and last only for the callback on the way out. Positions are pixels from the top left of the surface. */
#ifndef PLINTH_PLINTH_H
#define PLINTH_PLINTH_H

#include <stdbool.h>

#define PLINTH_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/** One run of the viewer, from launch to exit. */
typedef struct plinth_module plinth_module;

typedef enum plinth_status {
    PLINTH_OK,
    PLINTH_INVALID_ARGUMENT,
    PLINTH_INVALID_STATE, /**< The call is not allowed at this moment. */
    PLINTH_FAILED
} plinth_status;

/** Why the latest call on this thread that did not return PLINTH_OK failed. */
PLINTH_API const char* plinth_last_error(void);

/* ---- Creating and destroying ---- */

/** The broadcast that asks the host to show or hide the status bar. Its extra "show" is a boolean. */
#define PLINTH_TOGGLE_STATUS_BAR "com.hestara.plinth.ToggleStatusBar"

typedef enum plinth_orientation { PLINTH_PORTRAIT, PLINTH_LANDSCAPE_RIGHT, PLINTH_LANDSCAPE_LEFT } plinth_orientation;

/** What the module tells the host. Any may be null. A callback may post messages and input, and resize. */
typedef struct plinth_callbacks {
    void* user; /**< Handed to every callback. */
    void (*message)(void* user, const char* json);
    void (*will_load)(void* user);
    void (*will_unload)(void* user);
    /** An Android broadcast; its extras are a JSON object. */
    void (*broadcast)(void* user, const char* action, const char* extras_json);
    void (*status_bar)(void* user, bool dark_icons);
    /** Turn the surface, then call plinth_resize. With automatic rotation this follows plinth_device_turned. */
    void (*orientation)(void* user, plinth_orientation orientation);
    /** A text field gained or lost the focus: show or hide the on-screen keyboard. */
    void (*keyboard)(void* user, bool wanted);
    /** The run is over; destroy the module once the current call has returned. */
    void (*quit)(void* user, int code);
} plinth_callbacks;

/** The surface that the module draws on. */
typedef struct plinth_surface {
    int width, height;
    /** How far notches and system bars reach in from each edge. */
    int safe_left, safe_top, safe_right, safe_bottom;
    int keyboard_height;
    float dpi; /**< 0 for the default. */
} plinth_surface;

/** Facts about the device; 0 or null leaves one to the module. */
typedef struct plinth_device {
    int memory_mb; /**< Decides the quality tier. */
    const char* model;
    const char* operating_system; /**< As the platform describes itself, such as "Android OS 13 / API-33 (...)". */
} plinth_device;

typedef struct plinth_config {
    const char* settings_file; /**< JSON with addresses and keys; null for none. */
    const char* state_dir;     /**< A private folder for preferences and cached downloads. */
    plinth_surface surface;
    plinth_device device;
    plinth_callbacks callbacks;
} plinth_config;

/** The module starts in its first frame, so that launch options can be set before. */
PLINTH_API plinth_status plinth_create(const plinth_config* config, plinth_module** module);
/** Ends the run if it is not over. Null is allowed. Another module may be created afterwards. */
PLINTH_API plinth_status plinth_destroy(plinth_module* module);

/* ---- Launch options and intent extras, before the first frame ---- */

/** `base64` is the option's text, Base64-encoded. Options are never written to storage. */
PLINTH_API plinth_status plinth_set_option(plinth_module* module, const char* key, const char* base64);
PLINTH_API plinth_status plinth_set_option_int(plinth_module* module, const char* key, int value);
PLINTH_API plinth_status plinth_set_extra(plinth_module* module, const char* key, const char* value);

/* ---- Running ---- */

/** Runs a frame and draws into the framebuffer that is bound, changing the context's other state freely.
 * Does nothing after `quit`. */
PLINTH_API plinth_status plinth_run_frame(plinth_module* module);
/** Call this instead of sleeping between frames. For `seconds` it handles each transfer as it finishes, so that a chain
 * of requests does not take a frame per link. */
PLINTH_API plinth_status plinth_idle(plinth_module* module, double seconds);
/** The frames per second that the module would like. */
PLINTH_API plinth_status plinth_get_frame_rate(plinth_module* module, int* rate);
PLINTH_API plinth_status plinth_resize(plinth_module* module, const plinth_surface* surface);
PLINTH_API plinth_status plinth_set_background(plinth_module* module, bool in_background);

/** Posts a framed message; it is handled at the start of the next frame. */
PLINTH_API plinth_status plinth_post_message(plinth_module* module, const char* frame);
/** Posts a text that is not framed or routed. */
PLINTH_API plinth_status plinth_post_raw_message(plinth_module* module, const char* text);

/* ---- Sound ---- */

/** The mixed sound's format: interleaved 32-bit floats, `channels` to a frame, `rate` frames a second. It never
 * changes. */
PLINTH_API plinth_status plinth_audio_format(plinth_module* module, int* rate, int* channels);
/** Moves up to `frames` frames of mixed sound, the oldest first, into `samples`, which has room for `frames` × channels
 * floats, and says in `taken` how many it moved. Each frame mixes as much sound as the time it stands for; call this
 * after plinth_run_frame until `taken` is 0, and play what comes. The module keeps a second of sound for the host and
 * drops what is older, so a host without sound need never call it. */
PLINTH_API plinth_status plinth_take_audio(plinth_module* module, float* samples, int frames, int* taken);

/* ---- Input ---- */

typedef enum plinth_touch_phase {
    PLINTH_TOUCH_BEGAN,
    PLINTH_TOUCH_MOVED,
    PLINTH_TOUCH_ENDED,
    PLINTH_TOUCH_CANCELED
} plinth_touch_phase;

typedef enum plinth_button { PLINTH_BUTTON_LEFT, PLINTH_BUTTON_RIGHT, PLINTH_BUTTON_MIDDLE } plinth_button;

/** The viewer is worked by touch; fingers are numbered from 0. */
PLINTH_API plinth_status plinth_touch(plinth_module* module, int finger, plinth_touch_phase phase, float x, float y);
PLINTH_API plinth_status plinth_mouse_move(plinth_module* module, float x, float y);
PLINTH_API plinth_status plinth_mouse_button(plinth_module* module, plinth_button button, bool down);
PLINTH_API plinth_status plinth_mouse_wheel(plinth_module* module, float notches);
/** `name` is Escape (also the back button), Return, Backspace, Delete, Tab, Space, LeftArrow, RightArrow, UpArrow,
 * DownArrow, Home, End, LeftShift, LeftControl, Equals, Minus or BackQuote, in any case. Repeats are further downs. */
PLINTH_API plinth_status plinth_key(plinth_module* module, const char* name, bool down);
/** Typed text, or with `composing` what the input method has not committed yet. */
PLINTH_API plinth_status plinth_text(plinth_module* module, const char* text, bool composing);
/** In g. */
PLINTH_API plinth_status plinth_acceleration(plinth_module* module, float x, float y, float z);

/* ---- Orientation ---- */

/** How the module would have the device held. */
typedef struct plinth_orientation_request {
    plinth_orientation orientation; /**< The turn the surface is asked to be in. */
    /** The surface follows the device, among the turns allowed, as plinth_device_turned reports it. */
    bool automatic;
    bool allow_portrait, allow_landscape_left, allow_landscape_right;
} plinth_orientation_request;

PLINTH_API plinth_status plinth_get_orientation_request(plinth_module* module, plinth_orientation_request* request);
/** `changed` hears every change of the request, with the callbacks' `user`; null for none. The request it gets lasts
 * only for the call. */
PLINTH_API plinth_status plinth_set_orientation_listener(plinth_module* module,
                                                         void (*changed)(void* user,
                                                                         const plinth_orientation_request* request));
/** How the device is held now. While automatic rotation allows the turn, `orientation` asks for it at once. */
PLINTH_API plinth_status plinth_device_turned(plinth_module* module, plinth_orientation orientation);

#ifdef __cplusplus
}
#endif

#endif
