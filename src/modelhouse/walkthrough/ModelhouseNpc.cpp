#include "modelhouse/walkthrough/ModelhouseNpc.h"

#include "engine/assets/Fields.h"

namespace plinth::modelhouse {

void ModelhouseNpc::Describe(Fields& fields) {
    fields("lookTransform", lookTransform);
}

}  // namespace plinth::modelhouse
