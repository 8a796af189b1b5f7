/*
 * Adds and removes the lines of a scrolling text list.
 */
#include "ui/dev/TextList.h"

#include "engine/canvas/graphics/Text.h"

namespace plinth::inline ui {

void AddTextLine(SceneObject& list, SceneObject& lineTemplate, std::string_view text) {
    SceneObject& line = Instantiate(lineTemplate, list);
    line.SetName("Text");
    line.Require<Text>().SetText(text);
    // The copy is switched on here, so the template itself can stay hidden.
    line.SetActive(true);
}

void TrimTextLines(SceneObject& list, int keep) {
    // Destruction must be immediate: `Child(0)` has to be the next line on each pass. Five lines
    // with `keep` 3 lose the oldest two.
    for (int surplus = list.ChildCount() - keep; surplus > 0; --surplus)
        DestroyImmediate(list.Child(0));
}

}  // namespace plinth::inline ui
