#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/async/TaskScope.h"

namespace plinth::danji {

/// Finds the agent for the selected unit, that of its listing or else the complex's, and then opens `InquireUI`.
class InquiryOpening {
public:
    explicit InquiryOpening(const DanjiServices& services) : services(services) {}

    /// When a request fails, nothing opens.
    void Start();
    void Cancel() { task.StopAll(); }

private:
    Task<> TryOpen();
    Task<> OpenInquireUI();

    const DanjiServices& services;
    TaskScope task;
};

}  // namespace plinth::danji
