#pragma once

#include <string>
#include <typeinfo>

namespace plinth::inline engine {

/// The name of a class with its namespaces: "plinth::engine::Camera".
std::string FullTypeName(const std::type_info& type);
/// The name of a class without its namespaces: "Camera".
std::string ShortTypeName(const std::type_info& type);

}  // namespace plinth::inline engine
