#pragma once

#include "engine/async/TaskScope.h"
#include "ui/sheets/SheetPage.h"

#include <functional>

namespace plinth::modelhouse {

/// The page of the model house's full-screen web screens. The view stays hidden until its page has loaded, and takes
/// its top margin again a frame after each change of the screen's size, when the canvas has its new scale.
///
/// It loads an http or https address, whatever the case of its scheme, and takes anything else for the name of a page
/// that ships with the library.
class ModelhouseWebPage : public Tracked {
public:
    /// In pixels, from the top of the screen.
    using TopMargin = std::function<int()>;

    ModelhouseWebPage(WebView& view, bool alerts, TopMargin topMargin);
    ~ModelhouseWebPage();

    static constexpr float LoadPatienceSeconds = 30;

    /// Empties the queue of the page's commands and loads. False, and nothing loads, when there is nothing to load.
    bool Open(std::string_view address);
    /// Leaves the view blank and hidden; nothing more comes from the page.
    void Close();
    bool IsLoaded() const { return page.IsLoaded(); }
    WebView& View() const { return page.View(); }

    /// The view has just been shown.
    Event<> loaded;
    /// The page could not be had, or did not load in `LoadPatienceSeconds`; the view is blank.
    Event<> failed;
    /// One a frame, at its end.
    Event<std::string> commandReceived;
    Event<std::string> alerted;

private:
    void ApplyMargins();
    Task<> FollowResolution();
    Task<> GiveUpOnAStalledLoad();

    SheetPage page;
    TopMargin topMargin;
    bool open = false;
    TaskScope tasks;
};

}  // namespace plinth::modelhouse
