#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace plinth::inline ui {

class IUICollection;

/// A first-use hint. Each kind also has a `bool Focus(...)` of its own, which shows it if it can.
class UiIndicator {
public:
    virtual ~UiIndicator() = default;

    /// Takes the hint off the screen.
    virtual void Cancel() = 0;

    /// It has been shown in this session; cancelling leaves this set.
    bool Focusing = false;
};

/// The toast that tells to tap a unit.
class HoPanelIndicator : public UiIndicator {
public:
    HoPanelIndicator(IUICollection& ui, std::function<bool()> hasSelectedDong)
        : ui(ui), hasSelectedDong(std::move(hasSelectedDong)) {}

    bool Focus();
    void Cancel() override;

private:
    IUICollection& ui;
    std::function<bool()> hasSelectedDong;
};

/// A window tag of the floor plan, as its hint sees it.
class IHoWindowTag {
public:
    virtual bool IsLivingRoom() const = 0;
    virtual void Focus(bool focused) = 0;

protected:
    ~IHoWindowTag() = default;
};

/// Highlights one window tag on each floor of the plan: the living room's, or else any.
class HoWindowTagIndicator : public UiIndicator {
public:
    using Floor = std::vector<Ref<IHoWindowTag>>;

    bool Focus(const std::vector<Floor>& floors);
    void Cancel() override;

private:
    std::vector<Ref<IHoWindowTag>> highlighted;
};

}  // namespace plinth::inline ui
