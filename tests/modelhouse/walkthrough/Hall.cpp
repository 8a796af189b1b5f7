/*
 * Builds a playable model house around a scene given as text and takes it through its life: pack,
 * register, start, drive, end. The scene goes into an in-memory bundle with a freshly baked floor,
 * and a driver component then steps the manager once a frame. The helpers reach the avatar and the
 * screens through that manager, so they are of use only after StartTour.
 */
#include "tests/modelhouse/walkthrough/Hall.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "modelhouse/ModelhouseScreens.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "modelhouse/screens/ModelhouseSelectCharacter.h"
#include "modelhouse/walkthrough/ModelhousePlayer.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

namespace plinth::modelhouse {
namespace {

std::string HallMesh() {
    // The square floor is two triangles that share the diagonal from sw to ne, both wound
    // clockwise as seen from above.
    const Vec3 sw{-HalfSide, 0, -HalfSide}, nw{-HalfSide, 0, HalfSide}, ne{HalfSide, 0, HalfSide},
        se{HalfSide, 0, -HalfSide};
    const Vec3 floor[] = {sw, nw, ne, sw, ne, se};
    return BakeNavMesh(floor);
}

}  // namespace

// The names in the archive must agree with each other: the manifest lists "101.json", and a
// scene's NavMeshData has to ask for "navmesh.bin" to get this floor. Components and screens are
// registered here, ahead of the manager's start in StartTour.
Hall::Hall(std::string_view scene)
    : bundle(WriteArchive({{"manifest.json", BundleManifest{.scenes = {"101.json"}}.ToJson()},
                           {"101.json", std::string(scene)},
                           {"navmesh.bin", HallMesh()}})) {
    RegisterModelhouseComponents();
    RegisterModelhouseScreens(ui, manager, *this, input, network);
    SceneObject::Create("[ModelhouseIntro]").AddComponent<VideoPlayer>();
    SceneObject::Create("[BackgroundVimeo]").AddComponent<VideoPlayer>();
    Instantiate(BuiltInAssets().Template("modelhouse/AudioController.json")).SetName("AudioController");
    SceneObject::Create("[ManagerDriver]").AddComponent<Driver>().Construct(manager);
}

// The manager is wound down in stages, and one more frame runs while it still exists, since the
// driver steps it through a plain pointer.
Hall::~Hall() {
    manager.End(true);
    manager.FinalEnd(true);
    manager.Release(ReleaseReason::SESSION_END);
    RunFrames();
}

void Hall::StartTour(std::string_view character) {
    manager.Initialize();
    manager.Begin();
    manager.FinalBegin();
    RunUntil([this] { return manager.state() == ModelhouseState::CharacterSelect; });
    ui.Close<ModelhouseSelectCharacter>();
    manager.StartTour(character);
    RunSeconds(2);
}

ModelhousePlayer& Hall::Avatar() {
    return *manager.SceneParts().GetPlayerController()->Avatar();
}

Vec3 Hall::Where() {
    return Avatar().GetPosition();
}

ModelhouseMainUI& Hall::Hud() {
    return *ui.Find<ModelhouseMainUI>();
}

// The result is dereferenced at once, so the path must exist. A test that expects an object to be
// absent asks Scenes itself.
SceneObject& Hall::Find(std::string_view path) {
    return *Service<Scenes>().Find(path);
}

std::string Hall::LiveCamera() {
    return Find("ModelhouseCameraController").Require<CameraBrain>().ActiveVirtualCamera()->Object().Name();
}

// Waits for the avatar to be idle, not for it to arrive: a destination off the floor ends the wait
// at the floor's edge.
void Hall::WalkTo(Vec3 destination) {
    manager.SceneParts().GetPlayerController()->AutoMove(destination);
    RunUntil([this] { return Avatar().IsIdle(); });
}

}  // namespace plinth::modelhouse
