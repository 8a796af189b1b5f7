/*
 * Places the quad once, at its start, in front of the camera and beyond the near plane, and leaves
 * playback to the player's `prepared` event.
 */
#include "ui/widgets/FillScreen.h"

#include "engine/assets/Fields.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "ui/helpers/UiState.h"

namespace plinth::inline ui {

namespace {

constexpr float QuadSize = 10;
constexpr float BeyondNearClip = 0.01f;

}  // namespace

void FillScreen::Describe(Fields& fields) {
    fields("camera", camera);
}

void FillScreen::Start() {
    const float depth = camera->lens.nearClip + BeyondNearClip;
    // In a perspective view, everything at ten times `depth` is ten times as large, which the
    // quad's ten units make up for: a half extent of 0.2 gives a scale of 0.4 and a width of 4.
    Object().SetPosition(camera->Object().Position() + camera->Object().Forward() * depth * QuadSize);
    Object().SetLocalScale({camera->lens.Extents(depth, camera->Aspect()) * 2.f, 0});

    const Ref<VideoPlayer> player = Object().GetComponentInParent<VideoPlayer>();
    player->prepared.Add(this, [player] {
        UiHelper::State().StartIntroVideo();
        player->Play();
    });
}

}  // namespace plinth::inline ui
