#pragma once

#include <string_view>

namespace plinth::inline engine {

class Renderer;

/// Warns, once for each renderer, that it is not drawn. Not an error: data may leave a mesh empty.
void ReportSkipped(const Renderer& renderer, std::string_view reason);

}  // namespace plinth::inline engine
