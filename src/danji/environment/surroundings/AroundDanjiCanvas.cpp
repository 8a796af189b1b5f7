/*
 * Fills a title from a record, passes its button's clicks on through `clicked`, and swaps its
 * colours when it is selected. The references listed in `Describe` must be set before `Construct`,
 * which writes to the texts and then calls `SetSelected` to start in the unselected colours.
 */
#include "danji/environment/surroundings/AroundDanjiCanvas.h"

#include "data/records/DanjiAroundData.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/util/Format.h"
#include "ui/widgets/ScaleInterpolator.h"

namespace plinth::danji {
namespace {

constexpr Color SelectedBackground = Color::Hex(0x111111), UnselectedText = Color::Hex(0xA6A6A6);

}  // namespace

void AroundDanjiCanvas::Construct(const AroundDanjiData& data) {
    Object().SetName("Title" + data.areaDanjiName);
    buttonText->SetLiteral(fmt::format("{}({}세대)", data.areaDanjiName, FormatNumber(data.세대수, "N0")));
    itemCountInformationText->SetLiteral(data.사용승인일);
    // An empty date hides its whole object, so that no blank second row stays under the name.
    itemCountInformationText->Object().SetActive(!data.사용승인일.empty());
    Object().Require<Button>("Button").clicked.Add(this, [this] { clicked.Raise(); });
    SetSelected(false);
}

void AroundDanjiCanvas::Describe(Fields& fields) {
    fields("buttonText", buttonText);
    fields("itemCountInformationText", itemCountInformationText);
    fields("backgroundImage", backgroundImage);
    fields("selectedInterpolator", selectedInterpolator);
}

void AroundDanjiCanvas::SetSelected(bool selected) {
    backgroundImage->SetColor(selected ? SelectedBackground : colors::White);
    for (const Ref<Text>& text : {buttonText, itemCountInformationText})
        text->SetColor(selected ? colors::White : UnselectedText);

    if (!selectedInterpolator)
        return;
    // Enabled before it is activated. Deselecting only disables it, and the colours above change
    // even where there is no interpolator.
    selectedInterpolator->SetEnabled(selected);
    if (selected)
        selectedInterpolator->Activate();
}

float AroundDanjiCanvas::Width() const {
    return backgroundImage->Transform().Width();
}

}  // namespace plinth::danji
