/*
 * Names the canvas component types to the component registry in one place: base parts, graphics,
 * layout, widgets and pager.
 */
#include "engine/canvas/CanvasComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/graphics/Icon.h"
#include "engine/canvas/graphics/ImageView.h"
#include "engine/canvas/graphics/Line.h"
#include "engine/canvas/graphics/Panel.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/AspectRatioFitter.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/Pager.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/TextField.h"
#include "engine/canvas/widgets/Toggle.h"

namespace plinth::inline engine {

// `DragTrigger`, `RowLayout`, `ColumnLayout`, `ToggleGroup` and `PagerCell` have no include of
// their own above; they come in with the headers that are included, so dropping one of those can
// break this list. The split into several calls follows the kinds of component, and a type goes
// into the call of its kind.
void RegisterCanvasComponents() {
    RegisterComponents<RectTransform, Canvas, CanvasScaler, CanvasGroup, Mask, EventTrigger, DragTrigger>();
    RegisterComponents<Panel, Text, Icon, ImageView, RawImage, Line>();
    RegisterComponents<RowLayout, ColumnLayout, LayoutElement, ContentSizeFitter, AspectRatioFitter>();
    RegisterComponents<Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, Dropdown, TextField>();
    RegisterComponents<Pager, PagerCell>();
}

}  // namespace plinth::inline engine
