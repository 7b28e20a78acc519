#pragma once

// UnavailableCalculatorService: the program's calculator until it is built: it takes no keys and
// reports nothing. It records nothing. Main thread.

#include "tools/calculator/calculator_service.h"

namespace korvane {

class UnavailableCalculatorService final : public CalculatorService {
public:
    void startObserving() override {}
    void startTyping() override {}
    void stopTyping() override {}
};

}  // namespace korvane
