#include "platform/input/accessibility.h"

namespace korvane::platform {

std::string_view describe(AccessibilityStatus status) {
    switch (status) {
        case AccessibilityStatus::success:
            return "ok";
        case AccessibilityStatus::noValue:
            return "no value";
        case AccessibilityStatus::permissionMissing:
            return "Accessibility permission missing";
        case AccessibilityStatus::attributeUnsupported:
            return "attribute unsupported";
        case AccessibilityStatus::cannotComplete:
            return "app didn't answer";
        case AccessibilityStatus::notImplemented:
            return "not implemented";
        case AccessibilityStatus::invalidElement:
            return "stale element";
        case AccessibilityStatus::failure:
            break;
    }
    return "request failed";
}

}  // namespace korvane::platform
