#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plinth::inline framework {

/// The screens that the framework opens, which belong to a layer above it.
class IFrameworkUI {
public:
    struct RetryChoices {
        std::function<void()> retry, exit, goAnyway;
    };

    /// A button of a message box. Every button closes the box.
    struct Choice {
        std::string caption;
        std::function<void()> action;
    };

    struct Notice {
        std::string title;
        std::string text;
        std::vector<Choice> choices;
        /// A touch outside the box does not close it.
        bool insistent = false;
    };

    virtual void ChangeLoadingProgress(float progress) = 0;
    virtual void OpenRetry(RetryChoices choices) = 0;
    virtual void CloseRetry() = 0;
    /// The screen whose only button leaves the module.
    virtual void OpenErrorExit() = 0;
    virtual void OpenMessageBox(Notice notice) = 0;

protected:
    ~IFrameworkUI() = default;
};

}  // namespace plinth::inline framework
