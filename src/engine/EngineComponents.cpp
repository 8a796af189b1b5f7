/*
 * Calls the registration function of each subsystem in turn, which lets templates refer to the
 * engine's own components. The engine's constructor runs this after it has made the log, time,
 * wait lists, world and scenes, so a registration can count on those services.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/media/VideoPlayer.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/paths/Spline.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderComponents.h"
#include "engine/sky/Sky.h"
#include "engine/web/WebView.h"

namespace plinth::inline engine {

void RegisterEngineComponents() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterCameraComponents();
    RegisterSkyComponents();
    RegisterCanvasComponents();
    RegisterAnimationComponents();
    RegisterWebComponents();
    RegisterMediaComponents();
    RegisterNavigationComponents();
    RegisterPathComponents();
}

}  // namespace plinth::inline engine
