#pragma once

#include <cstdint>
#include <typeinfo>

namespace plinth::inline engine {

class Component;
class SceneObject;

/// Changes whenever an object comes, goes or moves in the hierarchy, or a component comes or goes, in any scene; so a
/// walk over part of the hierarchy may be kept while it stays the same. Objects that merely go live or stop leave it as
/// it is: a walk that takes those in watches the types of component on them. So may objects that only change places
/// among their siblings, which frees nothing, once a walk watches the order.
std::uint64_t HierarchyVersion();
void MarkHierarchyChanged();

/// From now on, tells `watcher` the parent whose children change places, instead of changing the version. Watched from
/// the thread that runs the scenes.
void WatchSiblingOrder(void (*watcher)(SceneObject& parent));

/// From now on, tells `watcher` each time a component of exactly this type starts or stops running. A few types at
/// most, watched from the thread that runs the scenes.
void WatchComponentType(const std::type_info& type, void (*watcher)(Component&));
/// Called as any component starts or stops running.
void TellComponentWatcher(Component& component);

}  // namespace plinth::inline engine
