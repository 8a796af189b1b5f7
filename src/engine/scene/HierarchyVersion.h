#pragma once

#include <cstdint>
#include <typeinfo>

namespace plinth::inline engine {

/// Changes whenever an object comes, goes or moves in the hierarchy, a component comes or goes, or a component of a
/// watched type starts or stops running, in any scene; so a walk over part of the hierarchy may be kept while it stays
/// the same. Objects that merely go live or stop are counted through the watched components on them.
std::uint64_t HierarchyVersion();
void MarkHierarchyChanged();

/// From now on, counts each time a component of exactly this type starts or stops running. A few types at most.
void WatchComponentType(const std::type_info& type);
bool IsWatchedComponentType(const std::type_info& type);

}  // namespace plinth::inline engine
