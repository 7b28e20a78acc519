#pragma once

// ClipHistory: the clips, newest first by `lastCopiedAt`, ids unique. Its operations are pure list
// operations on the value they are called on; the clipboard service owns the one live history.
// Any thread.

#include <optional>
#include <set>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "tools/clipboard/clips/clip.h"

namespace korvane {

struct ClipHistory {
    // What recording a draft came to, with the clip concerned.
    struct Recorded {
        enum class Kind {
            added,   // a new clip at the front
            merged,  // a clip with the same digest further down, refreshed and moved to the front
            unchanged,  // the front clip already holds this content; nothing changed
        };
        Kind kind;
        Uuid id;

        bool operator==(const Recorded&) const = default;
    };

    std::vector<Clip> clips;

    const Clip* clip(const Uuid& id) const;
    void setPinned(bool pinned, const Uuid& id);
    // Takes the clip out, stamps it `at` and puts it first; an unknown id changes nothing.
    void moveToFront(const Uuid& id, WallTime at);
    void remove(const std::set<Uuid>& ids);
    // Removes every clip that is not pinned; answers their ids.
    std::set<Uuid> removeUnpinned();
    // The ids pruning removes: unpinned clips older than `maxAge` (none without one), then the
    // least recently copied unpinned clips until at most `maxCount` unpinned clips are left and
    // the bytes of all clips, pinned ones included, are within `maxBytes`. Changes nothing.
    std::set<Uuid> expiredIds(WallTime now, std::optional<Duration> maxAge, std::size_t maxCount,
                              std::int64_t maxBytes) const;
    void sortNewestFirst();
    // Records a copy: unchanged when the front clip has its digest; merged into the first later
    // clip with its digest (keeping id, first copy and pin; an absent source keeps the old one);
    // else added as a new clip. The clip concerned ends first.
    Recorded record(const ClipDraft& draft, const std::optional<ClipSource>& source,
                    std::int64_t byteCount, WallTime at);

    bool operator==(const ClipHistory&) const = default;
};

// The text form of a recording result for log lines: "added(<id>)", "merged(...)", ...
std::string recordedText(const ClipHistory::Recorded& recorded);

}  // namespace korvane
