#pragma once

#include "danji/core/DanjiServices.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline framework {
class InputManager;
struct MouseParams;
}  // namespace plinth::inline framework

namespace plinth::danji {

/// The card in the window view with the unit's price, where that comes from, and whether the unit is listed.
class HoPriceUI : public ScreenUI {
public:
    void Construct(const DanjiServices& sceneServices, InputManager& inputManager);

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Close() override;

private:
    void Fill();
    void Expand(bool expanded);
    void OnMouseDown(const MouseParams& mouse);

    const DanjiServices* services = nullptr;
    InputManager* input = nullptr;
};

}  // namespace plinth::danji
