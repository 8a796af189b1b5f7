#pragma once

#include "engine/async/TaskScope.h"
#include "framework/diagnostics/AnalyticsTypes.h"
#include "ui/core/ScreenUI.h"
#include "ui/helpers/PhoneConsentForm.h"

namespace plinth::inline engine {
class RawImage;
class RectTransform;
}  // namespace plinth::inline engine

namespace plinth::inline data {
class NetworkManager;
}

namespace plinth::modelhouse {

class ModelhouseManager;

/// The form that asks for sale information: a mobile number, the two required consents and an optional one, sent as
/// one request for the campaign. On success it closes and a toast thanks the user; a refusal shows its reason.
class ModelhouseInquireUI : public ScreenUI, public IBackButtonEventReceiver {
public:
    struct ModelhouseInquireUIParam {
        /// Where it was opened from, for analytics.
        std::string sectionName;
    };

    ModelhouseInquireUI();
    ~ModelhouseInquireUI() override;

    void Construct(NetworkManager& network, ModelhouseManager& manager) {
        networkManager = &network;
        modelhouseManager = &manager;
    }

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Do() override;
    void LastDo() override;
    void Close() override;
    void OnBackButtonEventReceived() override { OnClickPopupCloseButton(); }

private:
    /// The consents in the form's order: the two required ones, then the optional one for marketing messages.
    enum ConsentIndex : std::size_t { Private, Third, RecvInfo };

    void RegisterEvent();
    void UnregisterEvent();
    void ClearInputField();
    void ExpandTerms(bool expand);
    bool CheckPhoneNumber();
    bool CheckTermsToggle();
    void ShowWarning(std::string text);
    void SetConfirmable(bool confirmable);

    void OnSelectInput(const std::string& text);
    void OnEndEdit(const std::string& text);
    void OnChangeAllTermsToggle(bool value);
    void OnChangeSubTermsToggle();
    void OnClickOpenTermsButton();
    void OpenTerms(std::string_view path);
    void OnClickChatbot();
    void OnClickPopupConfirmButton();
    void OnClickPopupCloseButton();

    Task<> LoadEventImage();
    Task<> RequestInquire(std::string phoneNumber);
    void Record(PinpointEventType type, const char* buttonName, bool withCode) const;

    std::optional<PhoneConsentForm> form;
    Ref<SceneObject> Loading;
    Ref<RawImage> EventImage;
    Ref<TextField> InputField;
    Ref<Toggle> AllTermsToggle, PrivateTermsToggle, ThirdTermsToggle, RecvInfoTermsToggle;
    Ref<RectTransform> PopupBg, KeyboardOffset, Toggles;
    NetworkManager* networkManager = nullptr;
    ModelhouseManager* modelhouseManager = nullptr;
    std::string sectionName;
    std::string PhoneNumberText;
    bool IsClickSubTermsToggle = false;
    bool IsDirtyPhoneNumerInput = false;
    bool open = false;
    TaskScope eventImageDownload, request;  // Last, so that they end before what they use.
};

}  // namespace plinth::modelhouse
