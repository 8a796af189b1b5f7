/*
 * Fills an on-screen list by cloning a template text into the content object, one row per item.
 * Rows are added when there are too few and hidden when there are too many, so their number
 * follows the largest update so far.
 */
#include "framework/diagnostics/DiagnosticPanel.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"

namespace plinth::inline framework {

void DiagnosticPanel::Describe(Fields& fields) {
    fields("itemTemplate", itemTemplate);
    fields("content", content);
    fields("closeButton", closeButton);
}

void DiagnosticPanel::OnCreate() {
    closeButton->clicked.Add(this, &DiagnosticPanel::Toggle);
}

void DiagnosticPanel::UpdateWithItems(const OrderedMap<std::string, std::string>& items) {
    while (rows.size() < items.size())
        rows.emplace_back(Instantiate(*itemTemplate, content));

    // With five rows and three items, rows 3 and 4 are hidden but kept for a later, longer update.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->Object().SetActive(i < items.size());
    for (auto row = rows.begin(); const auto& [key, value] : items)
        (*row++)->SetText("<b>" + LiteralText(key) + "</b> : " + LiteralText(value));
}

}  // namespace plinth::inline framework
