#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/async/TaskScope.h"

namespace plinth::danji {

class ListingDetails;

/// Finds the agent for the selected unit, that of its listing or else the complex's, and then opens `InquireUI`.
class InquiryOpening {
public:
    InquiryOpening(const DanjiServices& services, ListingDetails& details) : services(services), details(details) {}

    /// When a request fails, nothing opens.
    void Start();
    void Cancel() { task.StopAll(); }

private:
    Task<> TryOpen();
    Task<> OpenInquireUI();

    const DanjiServices& services;
    ListingDetails& details;
    TaskScope task;
};

}  // namespace plinth::danji
