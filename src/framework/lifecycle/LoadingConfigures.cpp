/*
 * Pairs each loading setting with a key of the same name; the key strings do not follow a renamed
 * member by themselves.
 */
#include "framework/lifecycle/LoadingConfigures.h"

#include "engine/assets/Fields.h"

namespace plinth::inline framework {

void LoadingConfigures::Describe(Fields& fields) {
    fields("plinthModeName", plinthModeName);
    fields("loadingObjectTemplate", loadingObjectTemplate);
    fields("nextSceneName", nextSceneName);
}

}  // namespace plinth::inline framework
