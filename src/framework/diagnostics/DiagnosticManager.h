#pragma once

#include "engine/util/OrderedMap.h"
#include "framework/diagnostics/IDiagnostic.h"
#include "framework/diagnostics/ShakeDetector.h"
#include "framework/lifecycle/IManager.h"

#include <string>

namespace plinth::inline framework {

class DiagnosticPanel;
struct LaunchOptions;

/// What the module tells about itself: values, metadata and breadcrumbs for error reports, and the frame rate.
/// On the dev and preview stages, shaking the device shows the values on screen.
class DiagnosticManager : public IManager, public IDiagnostic {
public:
    /// The panel may be empty.
    DiagnosticManager(const LaunchOptions& options, Ref<DiagnosticPanel> panel = {});
    DiagnosticManager(const DiagnosticManager&) = delete;
    DiagnosticManager& operator=(const DiagnosticManager&) = delete;
    /// Error reports keep the values as they are.
    ~DiagnosticManager() override;

    void AddDiagnosticData(std::string_view key, std::string_view data) override;
    /// Tags error reports with "plinth." and the key; a blank value removes the tag.
    void SetUserMetadata(std::string_view key, std::string_view value);
    void LeaveBreadcrumb(std::string_view text);

    /// Since the last reset; 0 when no frame was counted.
    float AvgFps() const { return framesPassed == 0 ? 0 : fpsTotal / float(framesPassed); }
    void ResetFPS();

    void Begin() override;
    void FinalBegin() override { verified = begun; }
    bool IsVerified() const override { return verified; }
    void Do() override;
    void LastDo() override;
    void FinalEnd(bool) override { begun = verified = false; }

private:
    /// Error reports carry the values from now on, as they are when each is made.
    void PublishItems() const;

    OrderedMap<std::string, std::string> items;
    Ref<DiagnosticPanel> panel;
    int panelTick = 0;
    ShakeDetector shakeDetector;
    int framesPassed = 0;
    float fpsTotal = 0;
    bool begun = false;
    bool verified = false;
};

}  // namespace plinth::inline framework
