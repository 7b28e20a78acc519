#pragma once

// The clipboard history's records: `Clip`, one stored entry; `ClipSource`, the application (or
// other device) it was copied from; `ClipDraft`, the content fields read from a copy before it
// becomes a clip. Plain values compared field by field; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "tools/clipboard/clips/clip_kind.h"

namespace korvane {

struct ClipSource {
    std::optional<std::string> bundleID;  // the desktop entry's id of the writing application
    std::optional<std::string> name;      // that application's display name
    bool isOtherDevice = false;

    bool operator==(const ClipSource&) const = default;
};

struct ClipDraft {
    ClipKind kind = ClipKind::text;
    std::optional<std::string> preview;
    std::optional<std::int64_t> textLength;  // characters of the text or link
    std::optional<std::string> link;
    std::optional<std::vector<std::string>> files;
    std::optional<std::string> colorHex;
    std::optional<std::int64_t> pixelWidth;
    std::optional<std::int64_t> pixelHeight;
    bool hasRichText = false;
    std::string digest;

    bool operator==(const ClipDraft&) const = default;
};

struct Clip {
    Uuid id;
    ClipKind kind = ClipKind::text;
    WallTime firstCopiedAt;
    WallTime lastCopiedAt;  // orders the history, newest first
    bool isPinned = false;
    std::optional<ClipSource> source;
    std::optional<std::string> preview;
    std::optional<std::int64_t> textLength;
    std::optional<std::string> link;
    std::optional<std::vector<std::string>> files;
    std::optional<std::string> colorHex;
    std::optional<std::int64_t> pixelWidth;
    std::optional<std::int64_t> pixelHeight;
    bool hasRichText = false;
    std::int64_t byteCount = 0;  // bytes of the stored pasteboard content
    std::string digest;          // 32 lower-case hex digits; equal digests are the same content

    // Takes over every content field of `draft` (kind to digest).
    void setContent(const ClipDraft& draft);

    bool operator==(const Clip&) const = default;
};

}  // namespace korvane
