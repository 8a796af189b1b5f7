#pragma once

#include "danji/core/DanjiCameraState.h"
#include "danji/core/DanjiServices.h"
#include "framework/lifecycle/IManager.h"

#include <memory>

namespace plinth::inline engine {
class SceneObject;
}
namespace plinth::inline framework {
struct MessageHandler;
}
namespace plinth::inline data {
class DanjiFetcher;
}

namespace plinth::danji {

class DanjiClock;
class DanjiHoTourController;
class DanjiPages;
class DanjiSelection;
class ItemLocationTag;
class ListingDetails;
class LoadedDanji;
class UnitModels;
class UnitPrices;
class UnitViews;

/// The controller of the complex scene. It builds the scene from the loaded complex, drives its parts each frame in a
/// fixed order, and is the front to the collaborators that own the scene's state.
class DanjiManager : public IManager {
public:
    DanjiManager(const DanjiServices& services, LoadedDanji& danji, DanjiSelection& selection, DanjiFetcher& fetcher,
                 SceneObject& sceneContainer);
    ~DanjiManager() override;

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
    struct Collaborators;
    struct Parts;

    Parts& Begun() const;
    void TakeLoadedComplex();
    void BeginDanji();
    void Subscribe();
    void OnFinishLoad();
    void OnMessageFromReact(const MessageHandler& message);
    DanjiHoTourController* Tour() const;

    const DanjiServices& services;
    LoadedDanji& danji;
    DanjiSelection& selection;
    DanjiFetcher& fetcher;
    Ref<SceneObject> scene;
    std::unique_ptr<Collaborators> collaborators;
    std::unique_ptr<Parts> parts;
    bool verifiedBegin = false, verified = false;
};

}  // namespace plinth::danji
