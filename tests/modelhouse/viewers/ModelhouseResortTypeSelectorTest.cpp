/*
 * Checks how meshes are sorted into room types by the pieces of their names, and how a type is
 * then shown, hidden or toggled through its renderers. The selector is added to a finished model
 * and does its collecting at once, so the tests read its maps without running a frame.
 */
#include "modelhouse/viewers/ModelhouseResortTypeSelector.h"

#include "engine/render/MeshRenderer.h"
#include "modelhouse/ModelhouseComponents.h"
#include "tests/support/EngineTest.h"

namespace plinth::modelhouse {
namespace {

class TypeSelector : public EngineTest {
protected:
    TypeSelector() {
        model = &Spawn(R"({"children": [
            {"name": "Color_Tower_Type", "active": false, "children": [
                {"name": "a_63A", "MeshRenderer": {"mesh": "#box"}},
                {"name": "b_63A", "MeshRenderer": {"mesh": "#box", "enabled": false}},
                {"name": "c_92A", "MeshRenderer": {"mesh": "#box"}},
                {"name": "63A", "MeshRenderer": {"mesh": "#box"}},
                {"name": "x_y_63A", "MeshRenderer": {"mesh": "#box"}}]},
            {"name": "Tower_F", "children": [
                {"name": "f_1_63A", "MeshRenderer": {"mesh": "#box"}},
                {"name": "f_92A", "MeshRenderer": {"mesh": "#box"}}]}]})");
        // Added last because it searches the children as it is attached. It also turns the type
        // group on and the top view floor off, the reverse of their spawned states.
        selector = &model->AddComponent<ModelhouseResortTypeSelector>();
    }

    bool On(std::string_view name) { return model->Require<MeshRenderer>(name).Enabled(); }

    SceneObject* model = nullptr;
    ModelhouseResortTypeSelector* selector = nullptr;
};

TEST_F(TypeSelector, CollectsOnlyMeshesNamedWithTheirTypeAndHidesTheTopViewFloors) {
    EXPECT_TRUE(model->Require("Color_Tower_Type").ActiveSelf());
    EXPECT_FALSE(model->Require("Tower_F").ActiveSelf());
    // Counts a_63A and b_63A, the latter although its renderer is disabled. "63A" has too few
    // pieces and "x_y_63A" too many for this map.
    EXPECT_EQ(selector->RoomTypes().at("63A").size(), 2);
    EXPECT_EQ(selector->RoomTypes().at("92A").size(), 1);
    EXPECT_EQ(selector->RoomTypes().size(), 2);
    // A floor with too few pieces to name a type belongs to none.
    EXPECT_EQ(selector->TopViewRoomTypes().size(), 1);

    selector->SetActiveTopView(true);
    EXPECT_TRUE(selector->IsTopViewState());
    EXPECT_TRUE(model->Require("Tower_F").ActiveSelf());
}

TEST_F(TypeSelector, SwitchesATypeByItsRenderersAndTogglesEachByItself) {
    // Each renderer flips from its own state, so a_63A goes off while b_63A, which started off,
    // comes on.
    selector->Toggle("63A");
    EXPECT_FALSE(On("a_63A"));
    EXPECT_TRUE(On("b_63A"));
    EXPECT_FALSE(On("f_1_63A"));

    selector->Deactive("63A");
    EXPECT_FALSE(On("b_63A"));
    EXPECT_TRUE(On("c_92A"));
    EXPECT_TRUE(model->Require("a_63A").ActiveSelf());
    // Never collected, so switching its namesake type leaves it alone.
    EXPECT_TRUE(On("63A"));
    selector->Active("unknown");
    selector->ActiveAll();
    EXPECT_TRUE(On("a_63A") && On("b_63A") && On("f_1_63A"));
}

}  // namespace
}  // namespace plinth::modelhouse
