#pragma once

// CalculatorService: the island's calculator: it evaluates what the user types and takes the
// keyboard (an X11 keyboard grab) while its page is open. The island starts its observation,
// hands the keyboard over as pages change and shows its reports as messages. The calculator
// subsystem provides the implementation; callers take the service by reference, so tests use the
// sim in testing/.
//
// Main thread.

#include <functional>

namespace korvane {

// The outcome of a calculator action that the island turns into a message (or a fold).
enum class CalculatorReport {
    copied,
    nothingToCopy,
    nothingToPaste,
    // The clipboard holds a number or a calculation, but longer than a paste takes.
    tooLongToPaste,
    inserted,
    copiedWithoutAccessibility,
    dismissed,
};

class CalculatorService {
public:
    virtual ~CalculatorService() = default;

    // Installed by the island.
    std::function<void(CalculatorReport)> report;

    // Once: from then on, activating another application, sleep, the screens sleeping or the
    // session going inactive stop typing.
    virtual void startObserving() = 0;
    // Takes the keyboard unless another tool holds it.
    virtual void startTyping() = 0;
    // Releases the keyboard when the calculator holds it.
    virtual void stopTyping() = 0;
};

}  // namespace korvane
