/*
 * Fills one dialog from a parameter object that callers can put together with a chaining builder.
 * Each opening clears the click handlers and hides both buttons, then shows the ones asked for and
 * sets the texts. Closing by a touch outside or the back button depends on a handler that Begin
 * adds only on request.
 */
#include "ui/popups/MessageBox.h"

#include "engine/canvas/widgets/Button.h"

#include <span>

namespace plinth::inline ui {
namespace {

constexpr const char* CloseButtonName = "btn1";
constexpr const char* ActionButtonName = "btn2";
constexpr const char* OutsideButtonName = "sys_out_button";
constexpr std::size_t ButtonCount = 2;

using Builder = MessageBox::MessageBoxUIParamBuilder;

}  // namespace

Builder& Builder::SetTitle(std::string text) {
    param.Title = std::move(text);
    return *this;
}

Builder& Builder::SetDesc(std::string text) {
    param.Desc = std::move(text);
    return *this;
}

Builder& Builder::SetCloseTouchOut(bool closeTouchOut) {
    param.CloseTouchOut = closeTouchOut;
    return *this;
}

Builder& Builder::AddButton(std::string text, Action action, bool closeButton) {
    param.Datas.push_back({std::move(text), std::move(action), closeButton});
    return *this;
}

void MessageBox::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    const auto* box = param.As<MessageBoxUIParam>();
    if (!box)
        return;

    // Handlers of one button add up, so those of an earlier opening would run beside the new ones.
    RemoveActions();
    SetActive(CloseButtonName, false);
    SetActive(ActionButtonName, false);
    // `first` must not ask for more than the span holds: one entry gives min(1, 2) = 1, three give
    // 2.
    for (const ButtonData& data : std::span(box->Datas).first(std::min(box->Datas.size(), ButtonCount)))
        ShowButton(data, box->CloseOnClick);
    if (box->CloseTouchOut)
        AddButtonClickEvent(OutsideButtonName, [this] { Close(); });

    SetText("title_txt", box->Title);
    SetText("desc_txt", box->Desc);
    SetActive("title_txt", !box->Title.empty());
    SetActive("desc_txt", !box->Desc.empty());
    SetActive("buttons", !box->Datas.empty());
    SetActive("bg", box->ShowBackground);
}

void MessageBox::Close() {
    RemoveActions();
    ScreenUI::Close();
}

void MessageBox::OnBackButtonEventReceived() {
    // Going through the outside button gives the back button the same rule as a touch: without
    // `CloseTouchOut` no handler is there and nothing closes.
    if (CanvasAnimCompleted())
        Click(OutsideButtonName);
}

void MessageBox::ShowButton(const ButtonData& data, bool closeOnClick) {
    // The kind of button, not its place in the list, picks the widget.
    const std::string name = data.CloseButton ? CloseButtonName : ActionButtonName;
    // Closing comes first, so that the action may open the box anew.
    if (data.CloseButton || closeOnClick)
        AddButtonClickEvent(name, [this] { Close(); });
    if (!data.CloseButton)
        AddButtonClickEvent(name, data.Action);
    SetActive(name, true);
    SetText(name + "_txt", data.Text);
}

void MessageBox::RemoveActions() {
    for (const char* name : {CloseButtonName, ActionButtonName, OutsideButtonName})
        RemoveButtonClickEvent(name);
}

}  // namespace plinth::inline ui
