#pragma once

#include <string>

namespace plinth::inline engine {
class Fields;
}

namespace plinth::inline framework {

/// How a mode is loaded.
struct LoadingConfigures {
    /// The name of a `PlinthMode` member.
    std::string plinthModeName;
    /// The path of a built-in template that carries a `LoadingIntroPlayer`.
    std::string loadingObjectTemplate;
    std::string nextSceneName;

    void Describe(Fields& fields);
};

}  // namespace plinth::inline framework
