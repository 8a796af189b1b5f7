#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/util/OrderedMap.h"

#include <string>
#include <vector>

namespace plinth::inline engine {
class Button;
class Text;
}  // namespace plinth::inline engine

namespace plinth::inline framework {

/// The on-screen list of diagnostic values.
class DiagnosticPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Toggle() { Object().SetActive(!Object().ActiveSelf()); }
    /// Shows a row for each item, reusing the rows that it has.
    void UpdateWithItems(const OrderedMap<std::string, std::string>& items);

private:
    void OnCreate() override;

    Ref<Text> itemTemplate;
    Ref<SceneObject> content;
    Ref<Button> closeButton;
    std::vector<Ref<Text>> rows;
};

}  // namespace plinth::inline framework
