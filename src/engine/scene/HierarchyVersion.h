#pragma once

#include <cstdint>
#include <typeinfo>

namespace plinth::inline engine {

class Component;

/// Changes whenever an object comes, goes or moves in the hierarchy, a component comes or goes, or a component of a
/// watched type starts or stops running, in any scene; so a walk over part of the hierarchy may be kept while it stays
/// the same. Objects that merely go live or stop are counted through the watched components on them.
std::uint64_t HierarchyVersion();
/// Changes as `HierarchyVersion` does, but for a component of a watched type starting or stopping: that leaves every
/// object and component where it is, and the type's watcher is told of it instead.
std::uint64_t StructureVersion();
void MarkHierarchyChanged();

/// From now on, counts each time a component of exactly this type starts or stops running, and tells `watcher` of it
/// if there is one. A few types at most, watched from the thread that runs the scenes.
void WatchComponentType(const std::type_info& type, void (*watcher)(Component&) = nullptr);
bool IsWatchedComponentType(const std::type_info& type);
/// Called as a component of a watched type starts or stops.
void MarkWatchedComponentChanged(Component& component);

}  // namespace plinth::inline engine
