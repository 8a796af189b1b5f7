/*
 * Loads, unloads and searches scenes, each of which keeps its objects under a container of its
 * own. `Load`, `LoadAdditive` and `Unload` only queue their work, and `RunRequests` carries it out
 * in order. `LoadNow` fills a container while it is held and `Open` then brings it to life;
 * `Empty` does the reverse before a scene goes. `kept` is a scene outside the `loaded` list, so
 * its objects outlast a `Load`.
 */
#include "engine/scene/Scenes.h"

#include "engine/async/Completion.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"

#include <algorithm>

namespace plinth::inline engine {

Scene::Scene(std::string name) : name(std::move(name)), container(SceneObject::MakeContainer()) {}

Scenes::Scenes() {
    Open(kept);
}

// A later definition of the same name replaces the earlier one.
void Scenes::Define(std::string name, SceneDefinition definition) {
    definitions.insert_or_assign(std::move(name), std::move(definition));
}

void Scenes::Load(std::string name) {
    // A full load drops the requests queued before it; those made afterwards still run.
    requests.clear();
    requests.emplace_back([this, name = std::move(name)] {
        // With an unknown name nothing is unloaded, and `LoadNow` throws while the current scenes
        // stay.
        while (IsDefined(name) && !loaded.empty())
            UnloadNow(*loaded.back());
        active = LoadNow(name);
    });
}

Task<Ref<Scene>> Scenes::LoadAdditive(std::string name) {
    Completion<Ref<Scene>> done;
    requests.emplace_back(
        [this, done, name = std::move(name)] { done.ResolveWith([&] { return Ref(LoadNow(name)); }); });
    return done.Wait();
}

// Holds a handle, since an earlier request may already have unloaded the scene by the time this
// one runs.
void Scenes::Unload(Ref<Scene> scene) {
    requests.emplace_back([this, scene = std::move(scene)] {
        if (scene)
            UnloadNow(*scene);
    });
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    object.SetParent(kept.Container());
}

std::vector<Ref<Scene>> Scenes::Loaded() const {
    std::vector<Ref<Scene>> scenes;
    scenes.reserve(loaded.size());
    for (const auto& scene : loaded)
        scenes.emplace_back(*scene);
    return scenes;
}

Ref<Scene> Scenes::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : found->get();
}

Ref<Scene> Scenes::SceneOf(const SceneObject& object) const {
    for (const auto& scene : loaded)
        if (object.IsWithin(scene->Container()))
            return *scene;
    return object.IsWithin(kept.Container()) ? const_cast<Scene*>(&kept) : nullptr;
}

Scene& Scenes::Active() {
    if (loaded.empty())
        Open(*loaded.emplace_back(std::make_unique<Scene>("Untitled")));
    // The scene last made active may have been unloaded, in which case the oldest loaded one takes
    // over.
    if (!active)
        active = *loaded.front();
    return *active;
}

// Breadth first: what is looked up by name lies near the top, above the thousands of generated objects.
Ref<SceneObject> Scenes::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<SceneObject*> queue = Containers();
    // The queue grows during the walk, so it is indexed rather than iterated.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (!child->active)
                continue;
            // The first step may match at any depth. If the rest of the path fails below it, the
            // child is still queued and the search goes on.
            if (child->name == path.substr(0, slash)) {
                Ref<SceneObject> found = slash == path.npos ? *child : child->FindChild(path.substr(slash + 1));
                // `FindChild` passes through inactive objects, so the result needs its own check.
                if (found && found->ActiveInHierarchy())
                    return found;
            }
            queue.push_back(child.get());
        }
    }
    return {};
}

void Scenes::RunRequests() {
    // The queue is emptied first, so a request made by a running one waits for the next call and
    // cannot disturb this loop.
    for (const auto& request : std::exchange(requests, {}))
        Guarded(request);
}

void Scenes::UnloadEverything() {
    // Hooks that run while one part is emptied may add to the other, so both are checked again
    // until nothing is left.
    while (!loaded.empty() || kept.Container().ChildCount() > 0) {
        while (!loaded.empty())
            UnloadNow(*loaded.back());
        Empty(kept);
    }
    requests.clear();
}

Scene& Scenes::LoadNow(const std::string& name) {
    if (!IsDefined(name))
        throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    // A copy, because `content` or `install` may call `Define` and replace the entry in use.
    const SceneDefinition definition = definitions.at(name);

    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(name));
    try {
        // The container is still held, so the copied components stay dormant until `Open`, after
        // `install` has set up the context.
        if (definition.content)
            Cloner::CopyChildren(*definition.content(), scene.Container());
        if (definition.install)
            scene.context = definition.install(scene);
    } catch (...) {
        // Removes the half-built scene from `loaded` before the error goes on to the caller.
        UnloadNow(scene);
        throw;
    }
    Open(scene);
    return scene;
}

// Objects go before the context, so their last hooks can still use it. `scene` dangles once this
// returns.
void Scenes::UnloadNow(Scene& scene) {
    Empty(scene);
    scene.context.reset();
    Empty(scene);  // The services may have made objects as they went.
    std::erase_if(loaded, [&](const auto& other) { return other.get() == &scene; });
}

void Scenes::Open(Scene& scene) {
    scene.container->held = false;
    scene.container->RefreshLive();
}

// All are disabled before any is destroyed, so `OnDisable` still finds its collaborators.
void Scenes::Empty(Scene& scene) {
    scene.container->held = true;
    scene.container->RefreshLive();
    // Counts afresh each time, as hooks may add children. The container stays held, so those never
    // go live.
    while (scene.container->ChildCount() > 0)
        DestroyImmediate(scene.container->Child(0));
    Service<World>().FinishDestruction();
}

std::vector<SceneObject*> Scenes::Containers() const {
    std::vector<SceneObject*> containers;
    containers.reserve(loaded.size() + 1);
    for (const auto& scene : loaded)
        containers.push_back(&scene->Container());
    // Comes last, so at equal depth `Find` prefers an object of a loaded scene.
    containers.push_back(&kept.Container());
    return containers;
}

}  // namespace plinth::inline engine
