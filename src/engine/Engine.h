#pragma once

#include "engine/scene/Event.h"

#include <array>
#include <memory>
#include <vector>

namespace plinth::inline engine {

class Mailbox;
struct EngineOptions;

/// The steps of a frame that the engine's systems join. In full, a frame is: scene loads, `Messages`, the mailbox,
/// `Input`, `Pointer`, starts, updates, waiting tasks, `Animation`, starts, late updates, `Layout`, `Draw`,
/// end-of-frame tasks, `Finish`, destruction.
enum class FramePhase { Messages, Input, Pointer, Animation, Layout, Draw, Finish };

/// The frame loop and the owner of all services. There is one at a time; it can be destroyed and made again.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Throws when there is none.
    static Engine& Current() {
        if (!current)
            ThrowNoEngine();
        return *current;
    }
    static bool Exists() { return current != nullptr; }

    const EngineOptions& Options() const { return *options; }
    Mailbox& Mail() { return *mail; }

    /// Without `draw`, the `Draw` phase is left out.
    void RunFrame(bool draw = true);
    Event<>& On(FramePhase phase) { return phases[std::size_t(phase)]; }

    /// Asks the host to destroy the engine after this frame. The process goes on.
    void RequestUnload() { unloadRequested = true; }
    bool IsUnloadRequested() const { return unloadRequested; }

    /// The frames a second at which the host should call `RunFrame`.
    int targetFrameRate = 30;
    /// The app went to the background (true) or came back.
    Event<bool> backgroundChanged;
    /// The engine is about to be destroyed; scenes and services are still there.
    Event<> quitting;

private:
    template <class T>
    friend T& Service();
    template <class T>
    friend T* FindService();

    [[noreturn]] static void ThrowNoEngine();
    static std::size_t NewServiceSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewServiceSlot();
        return slot;
    }
    void* ServiceAt(std::size_t slot) const { return slot < slots.size() ? slots[slot] : nullptr; }
    void AddService(std::size_t slot, std::shared_ptr<void> service);
    void Raise(FramePhase phase);

    static inline Engine* current = nullptr;

    std::unique_ptr<EngineOptions> options;
    std::unique_ptr<Mailbox> mail;
    std::array<Event<>, std::size_t(FramePhase::Finish) + 1> phases;
    std::vector<void*> slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> services;
    bool unloadRequested = false;
};

/// The engine's one `T`, or null if it has not been made or there is no engine. For destructors.
template <class T>
T* FindService() {
    return Engine::current ? static_cast<T*>(Engine::current->ServiceAt(Engine::SlotOf<T>())) : nullptr;
}

/// The engine's one `T`, default-constructed on first use. Services go after all scenes, the newest first, so one that
/// asks for another in its constructor is outlived by it. Main thread only.
template <class T>
T& Service() {
    if (!FindService<T>())
        Engine::Current().AddService(Engine::SlotOf<T>(), std::make_shared<T>());
    return *FindService<T>();
}

}  // namespace plinth::inline engine
