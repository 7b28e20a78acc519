#pragma once

// CalculatorServiceSim: a CalculatorService for tests that records every call, in order, in
// `calls`, and keeps whether it holds the keyboard.

#include <string>
#include <vector>

#include "tools/calculator/calculator_service.h"

namespace korvane::testing {

class CalculatorServiceSim final : public CalculatorService {
public:
    void startObserving() override { calls.push_back("startObserving"); }
    void startTyping() override {
        calls.push_back("startTyping");
        typing = true;
    }
    void stopTyping() override {
        calls.push_back("stopTyping");
        typing = false;
    }

    std::vector<std::string> calls;
    bool typing = false;
};

}  // namespace korvane::testing
