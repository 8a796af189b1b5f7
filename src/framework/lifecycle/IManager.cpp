/*
 * Makes a manager's logger on first use, because `typeid(*this)` cannot name the derived class
 * during base construction.
 */
#include "framework/lifecycle/IManager.h"

#include "engine/util/TypeName.h"

namespace plinth::inline framework {

const Logger& IManager::GetLogger() const {
    if (!lazyLogger)
        lazyLogger.emplace(FullTypeName(typeid(*this)));
    return *lazyLogger;
}

}  // namespace plinth::inline framework
