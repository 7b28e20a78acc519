#pragma once

// ScreenshotReport: the outcome of a screenshot action that the island turns into a short message
// (or a fold). `folder` is set for `saved` and `saveNotAllowed` only: the folder's name as the
// user knows it. Plain value, any thread.

#include <string>

namespace korvane {

struct ScreenshotReport {
    enum class Kind {
        saved,
        saveNotAllowed,
        copied,
        copiedWithoutPaste,
        saveFailed,
        textCopied,
        noText,
        copiedBySystem,
        unavailable,
        deleted,
    };

    Kind kind = Kind::copied;
    std::string folder{};

    bool operator==(const ScreenshotReport&) const = default;
};

}  // namespace korvane
