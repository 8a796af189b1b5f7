/*
 * Turns a click on the intro's "Close" button into a `MessageClickExit`, leaving the exit itself
 * to whoever handles that message.
 */
#include "app/PlainIntro.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/messaging/FrameworkMessages.h"

namespace plinth::app {

void PlainIntro::OnCreate() {
    Object().Require<Button>("Close").clicked.Add([] { Dispatcher::Get<MessageClickExit>().Dispatch(); });
}

}  // namespace plinth::app
