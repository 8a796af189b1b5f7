#pragma once

#include "engine/canvas/graphics/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace plinth::inline framework {
struct LaunchOptions;
}

namespace plinth::inline ui {

/// A component that dresses its object for the launch's theme when its screen is initialised.
class Themed : public Component {
public:
    virtual void ApplyTheme(const LaunchOptions& options) = 0;
};

/// Tints a button, whose graphic should be white, and may give it a sprite for each theme.
class ThemeButton : public Themed {
public:
    void ApplyTheme(const LaunchOptions& options) override;
    void Describe(Fields& fields) override;

private:
    /// By `LaunchOptions::UiTheme`.
    std::vector<Sprite> sprites;
};

/// Chooses the sprite that a toggle shows while it is on.
class ThemeToggle : public Themed {
public:
    void ApplyTheme(const LaunchOptions& options) override;
    void Describe(Fields& fields) override;

private:
    Sprite hestaraSprite, norvaleSprite;
};

/// Gives a text the theme's highlight colour, which is meant for dark backgrounds.
class ThemeText : public Themed {
public:
    void ApplyTheme(const LaunchOptions& options) override;
};

}  // namespace plinth::inline ui
