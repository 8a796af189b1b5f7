/*
 * Runs jobs that look up a unit, find its living-room window and have ListingFrame frame it. Jobs
 * pass through Start, which admits one at a time, and Run, which undoes the last framing and
 * brings the camera back to the complex view. The snapshot job is set off by
 * MessageRequestSnapshot, answers with MessageReadySnapshot and leaves the unit framed; the other
 * jobs restore the view themselves.
 */
#include "danji/launcher/pictures/ListingPictures.h"

#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/UnitModels.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/Messages.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/scene/WindowPoints.h"
#include "engine/Engine.h"
#include "engine/assets/Image.h"
#include "engine/async/Waits.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "framework/util/Text.h"

#include <algorithm>

namespace plinth::danji {

namespace {

constexpr float SecondsAfterPicture = 0.1f, SecondsBetweenUnits = 2;
constexpr int JpegQuality = 90;

template <class T>
Ref<T> FindByName(const std::vector<Ref<T>>& renderers, std::string_view name) {
    // An empty name matches nothing, so a unit number left without digits finds no unit. Case is
    // ignored, and the first match wins.
    for (const Ref<T>& renderer : renderers)
        if (!name.empty() && EqualsIgnoreCase(renderer->Object().Name(), name))
            return renderer;
    return {};
}

/// Units that are made here would catch the taps on their building, so they are put away as after a visit.
Task<> LoadUnits(Ref<DanjiDongRenderer> dong) {
    // Units that exist already are left as they are, switched on or off.
    if (!dong->Hos().empty())
        co_return;

    dong->LoadHos();
    co_await WaitFrames(2);  // They find their facades among each other.
    for (const Ref<DanjiHoRenderer>& ho : dong->Hos())
        ho->Object().SetActive(false);
}

/// What to do about a unit whose interior has no windows.
enum class Windowless { Skip, ProbeFront };

// Builds the interior just long enough to find the main window. The result is empty if there is no
// window or if the main one is not a living room's. A unit asked for by number is probed from its
// centre, while the run over all units passes Skip and goes on to the next.
std::optional<WindowPoint> FindLivingRoomWindow(UnitModels& models, const DanjiDongRenderer& dong, DanjiHoRenderer& ho,
                                                Windowless windowless) {
    std::optional<WindowPoint> window;
    ho.Object().SetActive(true);
    // The steps that can fail are guarded, so that the unit is still switched off and its models
    // are returned below; the window then stays empty.
    Guarded([&] {
        models.GenerateHoModels(ho);
        window = MainWindow(windowless == Windowless::Skip ? ho.GetWorldWindowPoints()
                                                           : FindWindowPoints(ho, ho.WorldBounds().Center()));
    });
    ho.Object().SetActive(false);

    for (const Ref<SceneObject>& model : dong.GetHoModels())
        models.ReturnHoModel(*model);
    return window && window->IsLivingRoom ? window : std::nullopt;
}

}  // namespace

void ListingPictures::Begin() {
    Dispatcher::Get<MessageRequestSnapshot>().Add(this, &ListingPictures::OnItemSnapShot);
}

void ListingPictures::End(bool) {
    // Unsubscribes before stopping the running job, so that no request can start another.
    Dispatcher::Get<MessageRequestSnapshot>().RemoveAll(this);
    tasks.StopAll();
}

void ListingPictures::OnItemSnapShot(const std::string& dongNumber, const std::string& hoNumber) {
    // The strings are captured by copy, because the job begins only after Run's waits, when the
    // message's references may no longer hold.
    Start([=, this] { return ItemSnapShot(dongNumber, hoNumber); });
}

void ListingPictures::StartItemScreenShotProcess(std::string dongNumber, std::string hoNumber) {
    Start([=, this] { return ItemScreenShotProcess(dongNumber, hoNumber); });
}

void ListingPictures::AutoScreenshotTest() {
    Start([this] { return AutoScreenShotProcess(); });
}

void ListingPictures::Start(const std::function<Task<>()>& job) {
    if (tasks.IsIdle())
        tasks.Run(Run(job));
    else
        Log::Warning("A unit is being framed already");
}

// The function is taken by value: the coroutine goes on after Start has returned and needs its own
// copy, with all that it captured.
Task<> ListingPictures::Run(std::function<Task<>()> job) {
    // A snapshot leaves its unit framed, so this is where it is taken down. The camera's state is
    // checked after both steps, since they can end in the complex view what began elsewhere.
    co_await frame.Restore();
    co_await frame.LeaveDongView();
    if (services.manager.LastCameraState() == DanjiCameraState::DanjiView)
        co_await job();
    else
        Log::Warning("A unit can only be framed from the complex view or the building view");
}

Task<> ListingPictures::ItemSnapShot(std::string dongNumber, std::string hoNumber) {
    // Only digits are kept, so that "1203호" finds the unit "1203". The building's name is compared
    // whole.
    std::erase_if(hoNumber, [](char c) { return c < '0' || c > '9'; });
    const Ref<DanjiDongRenderer> dong = FindByName(services.buildings->Dongs(), dongNumber);
    if (!dong)
        co_return Log::Warning("There is no building '{}' to frame", dongNumber);

    co_await LoadUnits(dong);
    const Ref<DanjiHoRenderer> ho = FindByName(dong->Hos(), hoNumber);
    if (!ho)
        co_return Log::Warning("Building '{}' has no unit '{}' to frame", dongNumber, hoNumber);

    const std::optional window = FindLivingRoomWindow(services.buildings->Models(), *dong, *ho, Windowless::ProbeFront);
    if (!window)
        co_return Log::Warning("Unit '{}' has no living-room window to frame", hoNumber);

    co_await frame.Frame(dong, hoNumber, *window, ListingFrame::Look::Plain);
    // Sent only once the scene has settled. The early returns above log a warning and send
    // nothing, so a listener cannot count on an answer.
    Dispatcher::Get<MessageReadySnapshot>().Dispatch();
}

Task<> ListingPictures::ItemScreenShotProcess(std::string dongNumber, std::string hoNumber) {
    // This is the whole snapshot job, its ready message included. If it gave up early, nothing is
    // framed and the restore below does nothing.
    co_await ItemSnapShot(std::move(dongNumber), std::move(hoNumber));
    co_await Delay(SecondsAfterPicture);
    co_await frame.Restore();
}

Task<> ListingPictures::AutoScreenShotProcess() {
    // Strictly one unit after another, since the frame can hold only one at a time.
    for (const Ref<DanjiDongRenderer>& dong : services.buildings->Dongs()) {
        co_await LoadUnits(dong);
        for (const Ref<DanjiHoRenderer>& ho : dong->Hos())
            if (!ho->IsEmpty())
                co_await SnapDanjiViewItem(dong, ho);
    }
}

Task<> ListingPictures::SnapDanjiViewItem(Ref<DanjiDongRenderer> dong, Ref<DanjiHoRenderer> ho) {
    const std::optional window = FindLivingRoomWindow(services.buildings->Models(), *dong, *ho, Windowless::Skip);
    if (!window)
        co_return;

    co_await frame.Frame(dong, ho->Object().Name(), *window, ListingFrame::Look::Usual);
    // Waits until the frame has been drawn, so that the capture shows the scene as it was set.
    co_await EndOfFrame();
    const std::string name = PictureFileName(services.danji.DanjiId(), dong->Object().Name(), ho->Object().Name());
    // Encoding and writing are guarded, so that a picture that fails does not keep the view from
    // being restored or the run from going on.
    Guarded([&] {
        WriteFileAtomically(std::filesystem::current_path() / name,
                            Service<RenderSystem>().Capture().EncodeJpeg(JpegQuality));
    });

    co_await Delay(SecondsAfterPicture);
    co_await frame.Restore();

    // Keeps a tap from flying to a building before the next picture.
    services.manager.Selection().SetDongForPicture(dong);
    co_await Delay(SecondsBetweenUnits);
    services.manager.Selection().SetDongForPicture({});
}

std::string PictureFileName(std::string_view danjiId, std::string_view dongName, std::string_view hoName) {
    std::string name = fmt::format("ItemDanjiView_{}_{}_{}.jpg", danjiId, dongName, hoName);
    // Works on the finished name: id "7", building "12/3" and unit "101" give
    // "ItemDanjiView_7_12_3_101.jpg". The parameter is an unsigned char because std::iscntrl is
    // undefined for negative values, which the bytes of Korean names can have as plain char.
    std::ranges::replace_if(
        name, [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); }, '_');
    return name;
}

}  // namespace plinth::danji
