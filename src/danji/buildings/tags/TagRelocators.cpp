/*
 * Decides each frame which tags are shown and where they stand. A camera move marks both
 * relocators dirty. A relocator then refreshes its tags, which measures their homes, has its
 * arrangement write new offsets if it is dirty and the view has settled, and at last moves the
 * visible cards. Offsets outlive the frame, so cards keep their spacing until the next
 * arrangement.
 */
#include "danji/buildings/tags/TagRelocators.h"

#include "danji/buildings/tags/UnitTag.h"
#include "danji/camera/IDanjiCameraController.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "framework/input/PlinthInput.h"
#include "ui/helpers/UiHelper.h"

namespace plinth::danji {

using namespace TagCollisionController;

namespace {

/// The screen between the buttons at its foot and the header.
Rect FreeArea(float canvasScale) {
    // In canvas units, hence the factor: at a canvas scale of 0.5 the area starts 92 pixels above
    // the foot of the safe area and ends 220 below its top.
    const Vec2 buttons{0, 184}, header{0, 440};
    const Rect& safe = Screen::Metrics().safeArea;
    return {safe.min + buttons * canvasScale, safe.max - header * canvasScale};
}

void DrawInOrder(const Items& tags) {
    const auto objectOf = [](TagCollisionItem* tag) -> SceneObject& { return static_cast<UnitTag*>(tag)->Object(); };
    // Sending the tags to the end one by one leaves them there in list order. A list that is in
    // order already leaves the hierarchy alone.
    if (!std::ranges::is_sorted(tags, {}, [&](TagCollisionItem* tag) { return objectOf(tag).SiblingIndex(); }))
        for (TagCollisionItem* tag : tags)
            objectOf(tag).SetAsLastSibling();
}

void ArrangeInColumns(const std::vector<UnitTag*>& tags) {
    const float top = UiHelper::ItemTag::VisibleRectTop();
    Items left, right;
    for (UnitTag* tag : tags)
        (tag->IsRight() ? right : left).push_back(tag);
    left = UpdateTagsByUpAndDown(left, false, top);
    right = UpdateTagsByUpAndDown(right, true, top);

    // The halves are stacked apart, and a card that steps aside lands where it may: where that leaves a card over
    // another or past the edge of the screen, they are lined up in columns instead.
    if (CoverOrLeave({tags.begin(), tags.end()}, Screen::Metrics().safeArea))
        LineUpTags({tags.begin(), tags.end()}, FreeArea(tags.front()->scale));

    DrawInOrder(left);
    DrawInOrder(right);
}

void ArrangeByClimbing(const std::vector<UnitTag*>& tags) {
    UpdateTagsByDefault({tags.begin(), tags.end()});
}

// Touch handlers would miss a finger that is lifted over a card.
bool IsTouchDown() {
    const PlinthInput& input = Service<PlinthInput>();
    return !input.GetTouchDown().empty() || !input.GetTouchMove().empty();
}

}  // namespace

void TagRelocator::RegisterTag(UnitTag& tag) {
    tag.Object().SetActive(false);
    std::erase(tags, nullptr);
    // Dead references must be gone by now, since the count reads the id of each tag left. A second
    // tag with a registered id stays hidden, as the updates do not reach it.
    if (std::ranges::count(tags, tag.Id(), &UnitTag::Id) == 0)
        tags.emplace_back(tag);
}

void TagRelocator::UnregisterTag(UnitTag& tag) {
    tag.Object().SetActive(false);
    std::erase(tags, Ref(tag));
}

void TagRelocator::UpdateTags(bool computeCollision) {
    std::erase(tags, nullptr);

    std::vector<UnitTag*> visible;
    for (const auto& tag : tags) {
        const bool wasVisible = tag->Object().ActiveSelf();
        if (tag->UpdateVisibilityState())
            visible.push_back(tag.Get());
        dirty |= tag->Object().ActiveSelf() != wasVisible;
    }

    // The flag is cleared only when collisions are computed, so a change during a camera move
    // waits here until the view settles.
    if (computeCollision && std::exchange(dirty, false))
        arrange(visible);
    for (UnitTag* tag : visible)
        tag->UpdatePosition(computeCollision);
}

TagRelocators::TagRelocators(const DanjiServices& services)
    : itemTags(ArrangeInColumns), saleTypeTags(ArrangeByClimbing), services(services) {}

void TagRelocators::Start() {
    for (TagRelocator* relocator : {&itemTags, &saleTypeTags}) {
        relocator->UpdateTags(false);
        relocator->Invalidate();
    }
}

void TagRelocators::UpdateTags() {
    const IDanjiCameraController& camera = *services.camera;
    // The stored pose changes only here, so a drift too small to count in one frame adds up until
    // it does.
    if (!Approximately(camera.Position(), lastCameraPosition) || !Approximately(camera.Forward(), lastCameraForward)) {
        lastCameraPosition = camera.Position();
        lastCameraForward = camera.Forward();
        itemTags.Invalidate();
        saleTypeTags.Invalidate();
    }

    const bool settled = !IsTouchDown() && !camera.IsStateChanging();
    itemTags.UpdateTags(settled && !camera.IsDongViewMoveInterp());
    saleTypeTags.UpdateTags(settled);
}

}  // namespace plinth::danji
