#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "framework/lifecycle/IManager.h"

#include <memory>
#include <string>

namespace plinth::inline engine {
class SceneObject;
}
namespace plinth::inline framework {
struct MessageHandler;
}
namespace plinth::inline data {
class DanjiFetcher;
struct Danji;
struct DanjiFetcherResult;
struct RoomTypeData;
}  // namespace plinth::inline data

namespace plinth::danji {

class DanjiClock;
class DanjiHoTourController;
class DanjiPages;
class DanjiSelection;
class DanjiStaticAssets;
class ItemLocationTag;
class ListingDetails;
class UnitModels;
class UnitPrices;
class UnitViews;

/// The controller of the complex scene. It builds the scene from the loaded complex, drives its parts each frame in a
/// fixed order, and is the front to the collaborators that own the scene's state.
class DanjiManager : public IManager {
public:
    DanjiManager(const DanjiServices& services, DanjiFetcher& fetcher, SceneObject& sceneContainer);
    ~DanjiManager() override;

    // The loaded complex; there from `Begin` on.

    const std::string& DanjiId() const;
    Danji& Complex() const;
    DanjiFetcherResult& Loaded() const;
    DanjiStaticAssets& StaticAssets() const;
    const std::string& ServiceType() const;
    /// People live there, so it has market and public prices.
    bool ActivateState() const;
    /// It is still being sold.
    bool PresaleServiceType() const;
    /// Null when there is none.
    const RoomTypeData* GetRoomTypeData(int roomTypeId) const;
    /// Low enough for trees to block its windows.
    bool HasLowFloorDong() const;

    DanjiSelection& Selection() const;
    UnitViews& Views() const;
    UnitModels& Models() const;
    UnitPrices& Prices() const;
    DanjiPages& Pages() const;
    ListingDetails& Details() const;
    DanjiClock& Clock() const;
    ItemLocationTag& LocationTag() const;

    /// The view in which the camera last came to rest.
    DanjiCameraState LastCameraState() const;
    /// Seconds since a finger last touched the scene.
    float StayingTime() const;
    /// A stride of the walk-through is under way.
    bool IsWalking() const;
    /// The header's title in that view.
    std::string HeaderTextByCameraState(DanjiCameraState state) const;
    /// Asks whether to leave, unless the camera is in flight.
    void ExitApp();

    void Initialize() override;
    void Begin() override;
    void FinalBegin() override;
    bool IsVerified() const override;
    void Do() override;
    void LastDo() override;
    void End(bool forRelease) override;
    void FinalEnd(bool forRelease) override;
    void Release(ReleaseReason reason) override;

private:
    struct Parts;

    Parts& Begun() const;
    void TakeLoadedComplex();
    void BeginDanji();
    void Subscribe();
    void OnFinishLoad();
    void OnMessageFromReact(const MessageHandler& message);
    DanjiHoTourController* Tour() const;

    const DanjiServices& services;
    DanjiFetcher& fetcher;
    Ref<SceneObject> scene;
    /// Comes before the loading, because it hears of the downloads that fail then.
    std::unique_ptr<DanjiSelection> selection;
    std::unique_ptr<Parts> parts;
    bool verifiedBegin = false, verified = false;
};

}  // namespace plinth::danji
