#include "engine/render/pipeline/ReportSkipped.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/system/Log.h"

#include <unordered_map>

namespace plinth::inline engine {
namespace {

/// The handle tells a renderer from a later one at the same address.
struct Reported : std::unordered_map<const Renderer*, Ref<const Renderer>> {};

}  // namespace

void ReportSkipped(const Renderer& renderer, std::string_view reason) {
    Ref<const Renderer>& reported = Service<Reported>()[&renderer];
    if (reported)
        return;

    reported = renderer;
    Log::Warning("{} is not drawn: {}", renderer.Object().Path(), reason);
}

}  // namespace plinth::inline engine
