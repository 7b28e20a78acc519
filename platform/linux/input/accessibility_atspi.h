#pragma once

// AccessibilityAtspi: the accessibility port over AT-SPI2 (libatspi): the focused element is
// the element with the focused state inside the active window, the frontmost application the one
// whose window is active. Qt applications count text offsets in UTF-16 units, the others in code
// points, and elements say which.
//
// Every request runs on a worker thread of the adapter's own (libatspi is used nowhere else),
// started with the first request, and the caller waits for it at most `callTimeLimit`: an
// application that does not answer makes the request fail as "didn't answer", and while that
// request still hangs later ones fail at once instead of queueing behind it. Asking an application
// to expose its tree switches the desktop's accessibility on (the org.a11y.Status IsEnabled
// property of the session bus), which toolkits such as Qt follow at run time.
//
// Main thread only (the worker is internal). libatspi connects once per process, to the
// accessibility bus of the session the process started in; instances share that connection.
// Without an accessibility bus nothing is found.

#include <chrono>
#include <memory>

#include "platform/input/accessibility.h"

namespace korvane::platform {

namespace atspi {
class Worker;
}

class AccessibilityAtspi final : public Accessibility {
public:
    explicit AccessibilityAtspi(
        std::chrono::milliseconds callTimeLimit = std::chrono::milliseconds(250));
    ~AccessibilityAtspi() override;

    std::unique_ptr<AccessibleElement> focusedElement() override;
    std::optional<AccessibleApplication> frontmostApplication() override;
    AccessibilityStatus exposeTree(const AccessibleApplication& application) override;
    std::unique_ptr<AccessibleElement> focusedElement(
        const AccessibleApplication& application) override;

private:
    std::shared_ptr<atspi::Worker> worker_;
};

}  // namespace korvane::platform
