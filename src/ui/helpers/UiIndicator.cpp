/*
 * Shows and withdraws the two first-use hints: a toast about units, and highlighted window tags on
 * the floor plan. Focus reports whether anything was shown, and Cancel undoes it.
 */
#include "ui/helpers/UiIndicator.h"

#include "engine/system/Random.h"
#include "ui/popups/ToastMessage.h"

#include <algorithm>

namespace plinth::inline ui {

bool HoPanelIndicator::Focus() {
    if (!hasSelectedDong())
        return false;

    ui.Open<ToastMessage>(ToastMessage::CreateUiParam("호별 정보가 궁금하시면 눌러주세요.", "tutorial_icon_dongView",
                                                      ToastMessage::ToastPosition::Center));
    return true;
}

void HoPanelIndicator::Cancel() {
    ui.Close<ToastMessage>();
}

bool HoWindowTagIndicator::Focus(const std::vector<Floor>& floors) {
    // Drops the highlights of an earlier call, so they can't pile up or outlive a change of plan.
    Cancel();
    for (const Floor& tags : floors) {
        // Skipping empty floors also ensures that the fallback below has a tag to pick from.
        if (tags.empty())
            continue;
        const auto livingRoom = std::ranges::find_if(tags, [](const auto& tag) { return tag->IsLivingRoom(); });
        highlighted.push_back(livingRoom != tags.end() ? *livingRoom : tags[Random::Range(0, int(tags.size()))]);
        highlighted.back()->Focus(true);
    }
    return !highlighted.empty();
}

void HoWindowTagIndicator::Cancel() {
    // The list is emptied before the tags are told, so a repeated Cancel finds nothing to do. Null
    // refs are skipped.
    for (const Ref<IHoWindowTag>& tag : std::exchange(highlighted, {}))
        if (tag)
            tag->Focus(false);
}

}  // namespace plinth::inline ui
