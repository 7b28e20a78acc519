#pragma once

// ClipboardService: the clipboard history: it follows the clipboard while the history is on,
// keeps the clips on disk, and puts a clip back on the clipboard (pasting it into the front
// application unless only a copy was asked). The island starts it and calls it from the clips
// page. The clipboard-history subsystem provides the implementation; callers take the service by
// reference, so tests use the sim in testing/.
//
// Main thread: called there; answers come there, exactly once.

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/observable.h"
#include "core/uuid.h"

namespace korvane {

// How a clip is used: pasted as it is, pasted as plain text, or only copied.
enum class ClipUse { paste, pastePlainText, copy };

// What using a clip came to.
enum class ClipUseOutcome {
    pasted,
    copied,
    // Copied, but not pasted: the program may not post keys (no accessibility access).
    copiedNotPasted,
    // The clip or its payload is gone.
    unavailable,
};

// What copying the text of a picture clip came to: the text recognised (none: the picture holds
// none, or its text is already being read), and whether it went onto the clipboard.
struct ClipTextCopy {
    std::optional<std::string> text;
    bool copied = false;

    bool operator==(const ClipTextCopy&) const = default;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;

    // The clips whose text is being recognised.
    Observable<std::set<Uuid>> readingText;

    // Once: loads the history when its file exists, then follows the history switch and the
    // retention settings.
    virtual void start() = 0;
    // Puts the clip's payload (its plain-text form for `pastePlainText`) on the clipboard and,
    // unless `copy` was asked, pastes it into the front application.
    virtual void use(Uuid clip, ClipUse how, std::function<void(ClipUseOutcome)> done) = 0;
    // For a picture clip not already being read: recognises its text, records it as a text clip
    // and copies it; answers the text (none when there is none) and whether the copy was taken.
    virtual void copyText(Uuid clip, std::function<void(ClipTextCopy)> done) = 0;
    // Opens a link clip's address; shows a files clip's existing files in the file manager; other
    // clips do nothing.
    virtual void open(Uuid clip) = 0;
};

}  // namespace korvane
