#pragma once

#include "danji/launcher/pictures/ListingFrame.h"
#include "engine/async/TaskScope.h"
#include "framework/lifecycle/IManager.h"

namespace plinth::danji {

class DanjiHoRenderer;

/// Frames units for pictures of listings: one for the snapshot mode, and one or all for the developer console.
/// It does one job at a time, from the complex view or the building view; any other request is dropped with a warning.
class ListingPictures : public IManager {
public:
    explicit ListingPictures(const DanjiServices& services) : services(services), frame(services) {}

    void Begin() override;
    void End(bool forRelease) override;

    /// Frames a unit for a moment.
    void StartItemScreenShotProcess(std::string dongNumber, std::string hoNumber);
    /// Saves a JPEG file of every unit of every building in the working folder.
    void AutoScreenshotTest();

private:
    void OnItemSnapShot(const std::string& dongNumber, const std::string& hoNumber);
    void Start(const std::function<Task<>()>& job);

    Task<> Run(std::function<Task<>()> job);
    Task<> ItemSnapShot(std::string dongNumber, std::string hoNumber);
    Task<> ItemScreenShotProcess(std::string dongNumber, std::string hoNumber);
    Task<> AutoScreenShotProcess();
    Task<> SnapDanjiViewItem(Ref<DanjiDongRenderer> dong, Ref<DanjiHoRenderer> ho);

    const DanjiServices& services;
    ListingFrame frame;
    TaskScope tasks;
};

/// The names come from the server, so nothing in them is left that could choose another folder.
std::string PictureFileName(std::string_view danjiId, std::string_view dongName, std::string_view hoName);

}  // namespace plinth::danji
