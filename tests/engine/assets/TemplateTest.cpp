/*
 * Loads object descriptions from JSON held in memory and checks either the objects that come out
 * or the text of the error. A test fills source.files by file name, then asks source.Template for
 * one of them, and calls Instantiate where it needs a copy to compare with the template. Pointer
 * is the probe: its fields cover a string, a whole number, a reference to an object and a list of
 * references to its own type.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using namespace testing;

struct Pointer : Component {
    struct Link {
        Ref<Pointer> to;
        void Describe(Fields& fields) { fields("to", to); }
    };

    void Describe(Fields& fields) override {
        fields("label", label);
        fields("size", size);
        fields("target", target);
        fields("links", links);
    }

    std::string label;
    int size = 0;
    Ref<SceneObject> target;
    std::vector<Link> links;
};

struct Templates : EngineTest {
    // Runs before the test body, because a "Pointer" key in the JSON is an error until the type is
    // registered.
    Templates() { RegisterComponents<Pointer>(); }

    MemorySource source;
};

TEST_F(Templates, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
    source.files["other.json"] = "{}";
    source.files["a.json"] = R"({"layer": 5, "Pointer": {"target": "other.json", "links": [{"to": "deep"}]},
        "children": [{"name": "b", "children": [{"name": "deep", "Pointer": {"target": "/b"}}]}]})";

    SceneObject& copy = Instantiate(source.Template("a.json"));
    Pointer& deep = copy.Require<Pointer>("b/deep");
    EXPECT_EQ(copy.Name(), "a(Clone)");
    EXPECT_EQ(deep.Object().Layer(), 5);
    // The leading slash starts the search at the root of the copy, so "/b" is found from b/deep,
    // which lies below it.
    EXPECT_EQ(deep.target, copy.FindChild("b"));
    // The plain name "deep" is found two levels down, and the link leads to the component in the
    // copy, not to the one in the template.
    EXPECT_EQ(copy.Require<Pointer>().links.at(0).to.Get(), &deep);
    EXPECT_EQ(copy.Require<Pointer>().target.Get(), &source.Template("other.json"));
}

TEST_F(Templates, AnIncludeTakesParametersAndIsChangedFieldByField) {
    source.files["part.json"] = R"({"parameters": {"text": "none"},
        "children": [{"name": "label", "Pointer": {"label": "@text", "size": 1}}, {"name": "icon", "Pointer": {}}]})";
    // A child with the name of an included one changes that one: label keeps its given text while
    // its size goes from 1 to 2, and null removes a component. A new name is appended after the
    // included children, so extra has index 2 although it is listed first.
    source.files["a.json"] = R"({"include": "part.json", "with": {"text": "given"}, "children": [
        {"name": "extra"}, {"name": "label", "Pointer": {"size": 2}}, {"name": "icon", "Pointer": null}]})";

    SceneObject& top = source.Template("a.json");
    EXPECT_EQ(top.Require<Pointer>("label").label, "given");
    EXPECT_EQ(top.Require<Pointer>("label").size, 2);
    EXPECT_FALSE(top.Require("icon").GetComponent<Pointer>());
    EXPECT_EQ(top.Child(2).Name(), "extra");
}

TEST_F(Templates, AMistakeIsNamedWithFileAndPath) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "b", "Pointer": {"sise": 1}}]})",
         "a.json: a/b.Pointer.sise: there is no such field"},
        {R"({"Pointer": {"links": [{"to": "nobody"}]}})", "a.Pointer.links[0].to: there is no object"},
        {R"({"Pointer": {"target": ".."}})", "there is no object"},
        {R"({"Pointer": {"size": 1.5}})", "expected a whole number"},
        {R"({"Pointer": {"label": "@nothing"}})", "the theme has no value"},
        {R"({"Pointor": {}})", "no such key or component"},
        {R"({"layer": 32})", "no such layer"},
        {R"({"include": "a.json"})", "includes itself"},
        {R"({"include": "../../etc/passwd"})", "no such file"},
        {R"({"children": 1})", "children"},
        {"{", "a.json"},
    };
    for (auto [json, message] : cases) {
        // The same name is used for each case, so a failed load must not be remembered: a stale
        // answer would carry the message of an earlier case.
        source.files["a.json"] = json;
        EXPECT_THAT([&] { source.Template("a.json"); }, ThrowsMessage<AssetError>(HasSubstr(message))) << json;
    }
}

}  // namespace
}  // namespace plinth
