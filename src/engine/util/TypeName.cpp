/*
 * Demangles type names through the C++ ABI, and falls back to the raw name when that fails.
 */
#include "engine/util/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace plinth::inline engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangled text is allocated with `malloc`, so it must be released with `free`.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return full ? full.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first "<" skips scopes within template arguments: "a::Box<b::C>"
    // gives "Box<b::C>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace plinth::inline engine
