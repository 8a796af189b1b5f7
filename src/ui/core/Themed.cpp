/*
 * Applies the launch's theme to buttons, toggles and texts, taking colours from `ColorHelper` and
 * sprites from the components' own fields.
 */
#include "ui/core/Themed.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/ImageView.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "framework/lifecycle/LaunchOptions.h"
#include "framework/util/ColorHelper.h"

namespace plinth::inline ui {

void ThemeButton::ApplyTheme(const LaunchOptions& options) {
    auto& button = Object().Require<Button>();
    ColorHelper::SetButtonColorSet(button, options.IsHestara());

    // The sprite is optional: the picture stays as it was when the graphic is no `ImageView`,
    // there are fewer than two sprites, or the theme's entry is empty. A `UiTheme()` of 1 picks
    // the second entry.
    const Ref<ImageView> image = button.TargetGraphic().As<ImageView>();
    if (image && sprites.size() >= 2 && sprites[options.UiTheme()])
        image->SetSprite(sprites[options.UiTheme()]);
}

void ThemeButton::Describe(Fields& fields) {
    fields("sprites", sprites);
}

void ThemeToggle::ApplyTheme(const LaunchOptions& options) {
    // A check graphic of another kind is left alone.
    if (const Ref<ImageView> image = Object().Require<Toggle>().CheckGraphic().As<ImageView>())
        image->SetSprite(options.IsHestara() ? hestaraSprite : norvaleSprite);
}

void ThemeToggle::Describe(Fields& fields) {
    fields("hestara", hestaraSprite);
    fields("norvale", norvaleSprite);
}

void ThemeText::ApplyTheme(const LaunchOptions& options) {
    ColorHelper::SetTextColor(Object().Require<Text>(), options.IsHestara());
}

}  // namespace plinth::inline ui
