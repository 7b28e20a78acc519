#pragma once

// UnavailableFocusService: Focus modes on this desktop, which has none: choosing a mode answers
// that the system has no such mode, and a press (toggling the current mode) answers that it failed.
// Its state stays unknown and every mode missing. It records nothing. Main thread.

#include <functional>

#include "tools/focus_service.h"

namespace korvane {

class UnavailableFocusService final : public FocusService {
public:
    UnavailableFocusService() {
        FocusDirectory none;
        for (FocusMode mode : kAllFocusModes)
            none.availability[mode] = FocusAvailability::missing;
        directory.set(std::move(none));
    }

    void request(FocusMode mode, std::function<void(FocusOutcome)> done) override {
        done(FocusOutcome{FocusOutcome::Missing{mode}});
    }
    void serialized(Intent intent, std::function<void(FocusOutcome)> done) override {
        if (intent.mode) {
            done(FocusOutcome{FocusOutcome::Missing{*intent.mode}});
        } else {
            done(FocusOutcome{FocusOutcome::Failed{}});
        }
    }
    void refresh() override {}
};

}  // namespace korvane
