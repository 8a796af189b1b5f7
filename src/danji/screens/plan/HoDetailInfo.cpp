/*
 * Looks after the picture, window tags and user's mark of the floor plan. OnOpen switches on the
 * camera that draws the picture; HideScene and CreateHoWindowTags follow once the plan covers the
 * scene, and ChangeFloor then picks the level whose tags show. OnClose reverts all of this. While
 * open, LateUpdate passes the texture on and moves the mark each frame.
 */
#include "danji/screens/plan/HoDetailInfo.h"

#include "danji/camera/DanjiRendertextureCenter.h"
#include "danji/screens/plan/HoWindowTagButton.h"
#include "danji/screens/plan/PlanGeometry.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Camera.h"

namespace plinth::danji {

namespace {

constexpr float AtWindowMetres = 2;

}  // namespace

void HoDetailInfo::OnOpen() {
    services->renderTextures->HoDetailCamera().Object().SetActive(true);
}

void HoDetailInfo::HideScene() {
    // Call once per opening: a second call would save the emptied mask, and OnClose would then
    // restore that.
    sceneMask = std::exchange(services->mainCamera->cullingMask, LayerMask());
}

void HoDetailInfo::OnClose() {
    // Taking the mask out of sceneMask leaves the camera alone when the scene was not hidden, or
    // when this runs twice.
    if (const std::optional<LayerMask> mask = std::exchange(sceneMask, {}); mask && services->mainCamera)
        services->mainCamera->cullingMask = *mask;
    if (services->renderTextures)
        services->renderTextures->HoDetailCamera().Object().SetActive(false);
    for (const Ref<SceneObject>& tag : windowTags->Children())
        Destroy(tag);
    tags.clear();
    markLevel.reset();
    userMark->SetActive(false);
}

void HoDetailInfo::CreateHoWindowTags(const WindowPointsByLevel& windows, int level, UserPose pose) {
    user = pose;
    markLevel = level;
    userMark->SetLocalEulerAngles({0, 0, HeadingOnPlan(user.forward)});

    for (const auto& [tagLevel, points] : windows) {
        for (const WindowPoint& point : points) {
            auto& tag = Instantiate(tagTemplate->Require<HoWindowTagButton>(), windowTags, *services, *views, point);
            // The listener gets its own copy of the level, as it outlives the loop.
            tag.chosen.Add(this, [this, chosen = tagLevel] { windowChosen.Raise(chosen); });
            tags[tagLevel].push_back(tag);
            // Clearing markLevel both hides the mark and ends the search. With windows on the
            // user's level at 3 m, 1.5 m and 0.5 m, the second stands in for the mark and the
            // third is no longer compared.
            if (markLevel == tagLevel && Distance(point.Window, user.position) <= AtWindowMetres) {
                tag.SetActivePoint(user.forward);
                markLevel.reset();
            }
        }
    }
    // Has to follow the loop: only now do all tags exist and is it settled whether the mark is
    // needed.
    ChangeFloor(level);
}

void HoDetailInfo::ChangeFloor(int level) {
    // An empty markLevel equals no level, so a mark replaced by a tag stays hidden on every floor.
    userMark->SetActive(markLevel == level);
    for (const auto& [tagLevel, levelTags] : tags)
        for (const Ref<HoWindowTagButton>& tag : levelTags)
            tag->Object().SetActive(tagLevel == level);
}

std::vector<HoWindowTagIndicator::Floor> HoDetailInfo::HoWindowTagButtons() const {
    // In ascending order of level. A level without window points has no entry, so a position in
    // this list is not a level number.
    std::vector<HoWindowTagIndicator::Floor> floors;
    floors.reserve(tags.size());
    for (const auto& [level, levelTags] : tags)
        floors.emplace_back(levelTags.begin(), levelTags.end());
    return floors;
}

void HoDetailInfo::Describe(Fields& fields) {
    fields("pictures", pictures);
    fields("tagTemplate", tagTemplate);
    fields("windowTags", windowTags);
    fields("userMark", userMark);
}

void HoDetailInfo::LateUpdate() {
    for (const Ref<RawImage>& picture : pictures)
        picture->SetTexture(services->renderTextures->Find(DanjiRendertextureCenter::HoDetailTexture));
    if (userMark->ActiveSelf())
        userMark->SetPosition({Vec2(services->mainCamera->WorldToScreen(user.position)), 0});
}

}  // namespace plinth::danji
