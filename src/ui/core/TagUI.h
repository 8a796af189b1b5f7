#pragma once

#include "engine/scene/Event.h"
#include "ui/core/WidgetOwner.h"

namespace plinth::inline ui {

/// Base of the small widgets that `IUICollection::Attach` makes, any number of each, from "ui/tags/<class>.json".
class TagUI : public WidgetOwner {
public:
    /// Once each, in this order. An override calls the base first.
    virtual void Initialize();
    virtual void Begin(SceneObject& /*parent*/) {}

    /// Acts as a click on that button.
    void Click(const std::string& name);
    /// An empty `imageName` leaves the image as it is.
    void SetImage(std::string_view name, std::string_view imageName);

    /// The tag, and the name of the button that was clicked.
    Event<TagUI&, std::string> OnClick;
};

}  // namespace plinth::inline ui
