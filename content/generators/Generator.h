#pragma once

#include "content/kit/BundleWriter.h"

namespace plinth::content {

/// Makes one group of the catalogue's files. Defining one at namespace scope is all it takes to have it run:
///
///     const Generator trees("trees", GenerateTrees);
class Generator {
public:
    using Function = void (*)(BundleWriter&);

    Generator(std::string group, Function generate);

    /// Runs all generators side by side and adds their files to `bundle`. An error names the group that raised it.
    static void RunAll(BundleWriter& bundle);
};

}  // namespace plinth::content
