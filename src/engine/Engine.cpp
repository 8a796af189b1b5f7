#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/EngineOptions.h"
#include "engine/async/Mailbox.h"
#include "engine/async/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace plinth::inline engine {

namespace {

// Once a large block has been freed, glibc takes blocks up to that size from its heaps, which keep them after they
// are freed; every decoded picture and mesh of a load would then stay with the process. A fixed threshold gives
// each large block back when it goes.
void GiveBackLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

}  // namespace

Engine::Engine(EngineOptions given)
    : options(std::make_unique<EngineOptions>(std::move(given))), mail(std::make_unique<Mailbox>()) {
    if (current)
        throw std::logic_error("There is already an engine in this process");
    if (options->dataDirectory.empty())
        options->dataDirectory = ShareDirectory() / "plinth";
    current = this;
    GiveBackLargeBlocks();

    // Made first, so that they outlive every other service.
    Service<Log>();
    Service<Time>();
    Service<WaitLists>();
    Service<World>();
    Service<Scenes>();
    RegisterEngineComponents();
}

Engine::~Engine() {
    Guarded([&] { quitting.Raise(); });
    Service<Scenes>().UnloadEverything();
    while (!services.empty()) {
        auto [slot, service] = std::move(services.back());
        services.pop_back();
        service.reset();
        slots[slot] = nullptr;
    }
    current = nullptr;
}

void Engine::RunFrame(bool draw) {
    World& world = Service<World>();
    WaitLists& waits = Service<WaitLists>();

    Service<Time>().BeginFrame();
    Service<Scenes>().RunRequests();
    Raise(FramePhase::Messages);
    mail->Deliver();
    Raise(FramePhase::Input);
    Raise(FramePhase::Pointer);
    world.RunStarts();
    world.RunUpdates();
    waits.afterUpdates.ResumeReady();
    Raise(FramePhase::Animation);
    world.RunStarts();
    world.RunLateUpdates();
    Raise(FramePhase::Layout);
    if (draw)
        Raise(FramePhase::Draw);
    waits.afterDrawing.ResumeReady();
    Raise(FramePhase::Finish);
    world.FinishDestruction();
}

void Engine::Raise(FramePhase phase) {
    Guarded([&] { On(phase).Raise(); });
}

void Engine::ThrowNoEngine() {
    throw std::logic_error("There is no engine");
}

std::size_t Engine::NewServiceSlot() {
    static std::size_t count = 0;
    return count++;
}

void Engine::AddService(std::size_t slot, std::shared_ptr<void> service) {
    slots.resize(std::max(slots.size(), slot + 1));
    slots[slot] = service.get();
    services.emplace_back(slot, std::move(service));
}

}  // namespace plinth::inline engine
