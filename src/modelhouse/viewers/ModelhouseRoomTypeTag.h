#pragma once

#include "engine/canvas/RectTransform.h"
#include "modelhouse/viewers/ObjectVRUIState.h"

#include <functional>
#include <string>

namespace plinth::inline engine {
class Camera;
class MeshRenderer;
class Text;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

/// A tag that names the unit type at a point of the type viewer's complex model and follows that point on screen.
/// Its icon hides while another part of the model stands between the point and the camera, while the marked part is
/// filtered out, and outside the complex view. A click hands the type back.
class ModelhouseRoomTypeTag final : public RectComponent {
public:
    using ViewState = ObjectVRUIState;
    using ClickRoomType = std::function<void(const std::string&)>;

    void Describe(Fields& fields) override;

    /// Marks `worldPos` on the surface of `parent`, lifted off it along `normal`, and shows the tag there.
    void Attach(std::string roomType, SceneObject& parent, Vec3 worldPos, Vec3 normal,
                const Ref<engine::Camera>& camera, ClickRoomType onClickRoomType);
    void Remove();
    /// Every frame, from the viewer in `state`.
    void Do(ViewState state);
    void OnClickSelectButton();

    const std::string& RoomType() const { return roomType; }
    /// The marked point; it moves with the part it was attached to.
    const Ref<SceneObject>& Root() const { return root; }

    Ref<SceneObject> Icon;
    Ref<Text> IconText;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Follow();

    std::string roomType;
    Ref<engine::Camera> Camera;
    Ref<SceneObject> root;
    Ref<MeshRenderer> ParentMeshRenderer;
    Ref<SceneObject> ParentRoot;
    ClickRoomType OnClickRoomType;
};

}  // namespace plinth::modelhouse
