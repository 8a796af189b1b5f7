#include "engine/render/PlanarReflection.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/exhibits/ModelhouseResortVRPopup.h"
#include "modelhouse/viewers/ModelhouseObjectVRUI.h"
#include "modelhouse/viewers/ModelhouseResortVRUI.h"
#include "tests/scenarios/TourVisit.h"

namespace plinth {
namespace {

using namespace modelhouse;
using namespace testing;

/// The lobby's floor, which mirrors the room where the phone's system affords it.
class FloorMirror : public TourVisit {
protected:
    static bool Mirrors() {
        const Ref<PlanarReflection> mirror = Service<Scenes>().FindComponent<PlanarReflection>(Inactive::Include);
        return mirror && mirror->IsActiveAndEnabled();
    }

    void Back() { Drive().PressKey("Escape"); }
};

}  // namespace

TEST_F(FloorMirror, TheViewersCoverItAndGiveItBackOnlyWhereTheSystemAffordsIt) {
    const std::pair<const char*, bool> phones[] = {{"Android OS 9 / API-28 (X)", false},
                                                   {"Android OS 13 / API-33 (TQ3A)", true}};
    for (const auto& [system, mirrors] : phones) {
        SCOPED_TRACE(system);
        StartWalking({.operatingSystem = system});
        // Nothing here is looked at: the viewers need not draw their pictures.
        Drive().drawsTextures = false;
        Seconds(0.5);
        EXPECT_EQ(Mirrors(), mirrors);

        // The first tap walks the avatar up to the type viewer's exhibit, the second opens it.
        TapObject("ObjectVRBeacon");
        WaitText("타입별 세대 보기");
        TapObject("ObjectVRBeacon");
        WaitUntil(ScreenShown<ModelhouseObjectVRUI>, "the type viewer");
        EXPECT_FALSE(Mirrors());
        TapObject("tutorial");
        Back();
        WaitUntil([] { return !ScreenShown<ModelhouseObjectVRUI>(); }, "the tour");
        Seconds(0.5);
        EXPECT_EQ(Mirrors(), mirrors);

        // As the resort's exhibit does once the avatar stands at it.
        Service<Scenes>().FindComponent<ModelhouseResortVRPopup>(Inactive::Include)->PopUp();
        WaitUntil(
            [] {
                const Ref<ModelhouseResortVRUI> resort = Service<Scenes>().FindComponent<ModelhouseResortVRUI>();
                return resort && resort->IsVisible() && !resort->IsFlyingIn();
            },
            "the resort");
        EXPECT_FALSE(Mirrors());
        TapObject("tutorial");
        Back();
        WaitUntil([] { return !ScreenShown<ModelhouseResortVRUI>(); }, "the tour");
        Seconds(0.5);
        EXPECT_EQ(Mirrors(), mirrors);
    }
}

}  // namespace plinth
