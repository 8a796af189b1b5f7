#pragma once

#include "engine/scene/SceneObject.h"
#include "modelhouse/core/ModelhouseMessages.h"

#include <string>

namespace plinth::modelhouse {

/// The type shown or hidden by a filter of the type viewer, and whether it is now shown.
struct MessageUpdateSelectRoomType : AMessage<std::string, bool> {};
/// Asks the filter of a type to flip without telling the viewer again.
struct MessageToggleBottomRoomType : AMessage<std::string> {};

/// One button of the type viewer's filter bar: switches its unit type of the complex model on or off.
class ModelhouseRoomTypeButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Every button starts selected, its selected face tinted with the type's colour.
    void Init(std::string roomType);
    void Release();
    void OnClickSelectButton() { ToggleSelect(true); }
    void ToggleSelect(bool dispatch);
    void SetActive(bool active);
    bool IsSelected() const;
    const std::string& RoomType() const { return roomType; }

    Ref<SceneObject> Select, DeSelect;

protected:
    void OnCreate() override;

private:
    void OnToggleBottomRoomType(const std::string& type);

    std::string roomType;
};

}  // namespace plinth::modelhouse
