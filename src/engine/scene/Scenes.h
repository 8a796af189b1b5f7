#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace plinth::inline engine {

/// The services of a scene. The scene owns it, and destroys it after its objects.
class SceneContext {
public:
    virtual ~SceneContext() = default;
};

/// A set of objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return name; }
    /// Holds the scene's top objects. Search from here, or make it an object's parent to move that into the scene.
    SceneObject& Container() const { return *container; }
    /// Null while the installer runs, and when it made none.
    SceneContext* Context() const { return context.get(); }

private:
    friend class Scenes;

    std::string name;
    std::unique_ptr<SceneContext> context;
    std::unique_ptr<SceneObject> container;
};

/// How a scene comes to be.
struct SceneDefinition {
    /// Gives the template whose children are the scene's top objects. Without it the scene starts empty.
    std::function<Ref<SceneObject>()> content;
    /// Makes the scene's services and passes them to its components. It runs before any hook of the scene.
    std::function<std::unique_ptr<SceneContext>(Scene&)> install;
};

/// The scene table and the loaded scenes: `Service<Scenes>()`. Loads and unloads take place between frames, so they may
/// be asked for from anywhere.
class Scenes {
public:
    Scenes();

    void Define(std::string name, SceneDefinition definition);
    bool IsDefined(std::string_view name) const { return definitions.contains(name); }

    /// Replaces all loaded scenes, and drops the requests made before it. A failure is logged.
    void Load(std::string name);
    /// Adds a scene; the active scene stays. It loads even if the task is dropped. A failure is thrown.
    Task<Ref<Scene>> LoadAdditive(std::string name);
    /// Harmless for a scene that is gone.
    void Unload(Ref<Scene> scene);
    /// Moves an object to the top of a scene that no load replaces.
    void KeepAcrossLoads(SceneObject& object);

    /// Oldest first.
    std::vector<Ref<Scene>> Loaded() const;
    Ref<Scene> FindScene(std::string_view name) const;
    /// Empty for an object of a template.
    Ref<Scene> SceneOf(const SceneObject& object) const;
    /// Where objects without a parent are made.
    Scene& Active();
    void SetActive(Scene& scene) { active = scene; }

    /// Of every scene, the kept objects' included.
    std::vector<SceneObject*> Containers() const;
    /// An active object by name, or by a path "a/b" whose first step is a name. The shallowest wins.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Walks every scene: not for each frame.
    template <class T>
    std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (SceneObject* container : Containers())
            for (Ref<T>& component : container->GetComponentsInChildren<T>(inactive))
                found.push_back(std::move(component));
        return found;
    }
    template <class T>
    Ref<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        for (SceneObject* container : Containers())
            if (Ref<T> found = container->GetComponentInChildren<T>(inactive))
                return found;
        return {};
    }

private:
    friend class Engine;

    void RunRequests();
    void UnloadEverything();
    Scene& LoadNow(const std::string& name);
    void UnloadNow(Scene& scene);
    static void Open(Scene& scene);
    static void Empty(Scene& scene);

    std::map<std::string, SceneDefinition, std::less<>> definitions;
    std::vector<std::function<void()>> requests;
    Scene kept{"Kept"};
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
};

}  // namespace plinth::inline engine
