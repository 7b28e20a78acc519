#pragma once

// FocusServiceSim: a FocusService for tests that records every request and intent and answers
// `answer` at once, on the calling thread; the test sets `state` and `directory` itself and
// refresh() counts its calls.

#include <vector>

#include "tools/focus_service.h"

namespace korvane::testing {

class FocusServiceSim final : public FocusService {
public:
    void request(FocusMode mode, std::function<void(FocusOutcome)> done) override {
        requested.push_back(mode);
        done(answer);
    }
    void serialized(Intent intent, std::function<void(FocusOutcome)> done) override {
        intents.push_back(intent);
        done(answer);
    }
    void refresh() override { ++refreshes; }

    std::vector<FocusMode> requested;
    std::vector<Intent> intents;
    FocusOutcome answer{FocusOutcome::Off{}};
    int refreshes = 0;
};

}  // namespace korvane::testing
