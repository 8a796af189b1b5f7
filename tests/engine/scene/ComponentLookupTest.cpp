/*
 * Looks components up by their own type and by their bases on one object, where a base matches
 * several and the one added first is returned.
 */
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

struct Shape : Component {};
struct Circle final : Shape {};
struct Square : Shape {};
struct Tag final : Component {};

using ComponentLookup = EngineTest;

// Final types are matched by their own type alone; the rest must still find what derives from them.
TEST_F(ComponentLookup, FindsAComponentByItsOwnTypeOrABase) {
    SceneObject& object = SceneObject::Create("object");
    Square& square = object.AddComponent<Square>();
    Circle& circle = object.AddComponent<Circle>();

    // Both components are Shapes; the square was added first.
    EXPECT_EQ(object.TryGet<Shape>(), &square);
    EXPECT_EQ(object.TryGet<Circle>(), &circle);
    EXPECT_EQ(object.GetComponent<Circle>().Get(), &circle);
    EXPECT_EQ(object.TryGet<Tag>(), nullptr);
    EXPECT_FALSE(object.GetComponent<Tag>());
    EXPECT_EQ(object.GetComponents<Shape>().size(), 2u);
    EXPECT_EQ(object.GetComponents<Circle>().size(), 1u);
    EXPECT_EQ(object.GetComponents<Tag>().size(), 0u);

    // Tag was looked up in vain above, so an absence remembered from then would make the next
    // check fail.
    const Tag& tag = object.AddComponent<Tag>();
    EXPECT_EQ(object.TryGet<Tag>(), &tag);
    EXPECT_EQ(object.TryGet<Component>(), &square);
}

}  // namespace
}  // namespace plinth
