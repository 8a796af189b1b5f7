/*
 * Ties the fields of an interior model's marker, and of the window points inside it, to their
 * serialized names.
 */
#include "data/loading/DanjiHoModelingMeta.h"

#include "engine/assets/Fields.h"

namespace plinth::inline data {

// The names must be registered before `ReadFrom`, which fills the point through them.
void Read(const FieldValue& from, WindowPoint& point) {
    Fields fields;
    fields("Name", point.Name);
    fields("Window", point.Window);
    fields("Eye", point.Eye);
    fields("IsLivingRoom", point.IsLivingRoom);
    fields.ReadFrom(from);
}

void DanjiHoModelingMeta::Describe(Fields& fields) {
    fields("WindowPoints", WindowPoints);
    fields("Materials", Materials);
}

}  // namespace plinth::inline data
