#include "tools/clipboard/store/clip_history.h"

#include <algorithm>

namespace korvane {

void Clip::setContent(const ClipDraft& draft) {
    kind = draft.kind;
    preview = draft.preview;
    textLength = draft.textLength;
    link = draft.link;
    files = draft.files;
    colorHex = draft.colorHex;
    pixelWidth = draft.pixelWidth;
    pixelHeight = draft.pixelHeight;
    hasRichText = draft.hasRichText;
    digest = draft.digest;
}

const Clip* ClipHistory::clip(const Uuid& id) const {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.id == id; });
    return found == clips.end() ? nullptr : &*found;
}

void ClipHistory::setPinned(bool pinned, const Uuid& id) {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.id == id; });
    if (found != clips.end())
        found->isPinned = pinned;
}

void ClipHistory::moveToFront(const Uuid& id, WallTime at) {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.id == id; });
    if (found == clips.end())
        return;
    found->lastCopiedAt = at;
    std::rotate(clips.begin(), found, found + 1);
}

void ClipHistory::remove(const std::set<Uuid>& ids) {
    if (ids.empty())
        return;
    std::erase_if(clips, [&](const Clip& clip) { return ids.contains(clip.id); });
}

std::set<Uuid> ClipHistory::removeUnpinned() {
    std::set<Uuid> ids;
    for (const Clip& clip : clips) {
        if (!clip.isPinned)
            ids.insert(clip.id);
    }
    remove(ids);
    return ids;
}

std::set<Uuid> ClipHistory::expiredIds(WallTime now, std::optional<Duration> maxAge,
                                       std::size_t maxCount, std::int64_t maxBytes) const {
    std::set<Uuid> expired;
    if (maxAge) {
        const WallTime cutoff = now - std::chrono::duration_cast<WallTime::duration>(*maxAge);
        for (const Clip& clip : clips) {
            if (!clip.isPinned && clip.lastCopiedAt < cutoff)
                expired.insert(clip.id);
        }
    }
    std::vector<const Clip*> remaining;
    std::size_t unpinned = 0;
    std::int64_t bytes = 0;
    for (const Clip& clip : clips) {
        if (expired.contains(clip.id))
            continue;
        remaining.push_back(&clip);
        unpinned += clip.isPinned ? 0 : 1;
        bytes += clip.byteCount;
    }
    std::stable_sort(remaining.begin(), remaining.end(), [](const Clip* a, const Clip* b) {
        return a->lastCopiedAt < b->lastCopiedAt;
    });
    for (const Clip* clip : remaining) {
        if (clip->isPinned)
            continue;
        if (unpinned <= maxCount && bytes <= maxBytes)
            break;
        expired.insert(clip->id);
        unpinned -= 1;
        bytes -= clip->byteCount;
    }
    return expired;
}

void ClipHistory::sortNewestFirst() {
    std::stable_sort(clips.begin(), clips.end(),
                     [](const Clip& a, const Clip& b) { return a.lastCopiedAt > b.lastCopiedAt; });
}

ClipHistory::Recorded ClipHistory::record(const ClipDraft& draft,
                                          const std::optional<ClipSource>& source,
                                          std::int64_t byteCount, WallTime at) {
    if (!clips.empty() && clips.front().digest == draft.digest)
        return {Recorded::Kind::unchanged, clips.front().id};
    const auto same = std::find_if(clips.begin(), clips.end(),
                                   [&](const Clip& clip) { return clip.digest == draft.digest; });
    if (same != clips.end()) {
        same->setContent(draft);
        same->byteCount = byteCount;
        same->lastCopiedAt = at;
        if (source)
            same->source = source;
        std::rotate(clips.begin(), same, same + 1);
        return {Recorded::Kind::merged, clips.front().id};
    }
    Clip clip;
    clip.id = Uuid::random();
    clip.firstCopiedAt = at;
    clip.lastCopiedAt = at;
    clip.source = source;
    clip.setContent(draft);
    clip.byteCount = byteCount;
    clips.insert(clips.begin(), std::move(clip));
    return {Recorded::Kind::added, clips.front().id};
}

std::string recordedText(const ClipHistory::Recorded& recorded) {
    const char* name = "added";
    if (recorded.kind == ClipHistory::Recorded::Kind::merged)
        name = "merged";
    else if (recorded.kind == ClipHistory::Recorded::Kind::unchanged)
        name = "unchanged";
    return std::string(name) + "(" + recorded.id.toString() + ")";
}

}  // namespace korvane
