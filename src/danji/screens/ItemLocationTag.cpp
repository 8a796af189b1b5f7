/*
 * Starts hidden, then on each late update moves to where its world point appears on the screen.
 */
#include "danji/screens/ItemLocationTag.h"

#include "engine/render/Camera.h"

namespace plinth::danji {

void ItemLocationTag::Initialize() {
    Object().SetActive(false);
}

void ItemLocationTag::LateUpdate() {
    // Without a main camera the tag keeps its last position.
    if (const Ref<Camera> camera = Camera::Main())
        Object().SetPosition({Vec2(camera->WorldToScreen(itemPosition)), 0});
    Object().Parent()->SetAsLastSibling();
}

}  // namespace plinth::danji
