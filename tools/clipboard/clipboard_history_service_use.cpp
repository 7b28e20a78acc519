// The operations of the clipboard history service on clips already in the history: using one
// (copy, paste, paste as plain text), copying the text of a picture, opening a link or revealing
// files, deleting and discarding clips.

#include <filesystem>
#include <system_error>

#include "core/http/url.h"
#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "core/text/ascii_text.h"
#include "platform/input/pasteboard.h"
#include "tools/clipboard/capture/clip_capture.h"
#include "tools/clipboard/capture/clip_draft_reading.h"
#include "tools/clipboard/clips/clip_mime_types.h"
#include "tools/clipboard/clips/clip_pasteboard_items.h"
#include "tools/clipboard/clipboard_history_service.h"
#include "tools/clipboard/store/clipboard_store.h"

namespace korvane {

namespace {

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Links that open in the user's handler; a file address is revealed instead, any other scheme
// (a copied "javascript:" or a program's own) is not opened at all.
bool opensAsLink(std::string_view link) {
    const auto parts = urlParts(link);
    if (parts && (parts->scheme == "http" || parts->scheme == "https"))
        return true;
    // A mail address has no "//": "mailto:someone@example.org".
    constexpr std::string_view kMailto = "mailto:";
    return link.size() > kMailto.size() &&
           asciiLowercased(link.substr(0, kMailto.size())) == kMailto;
}

}  // namespace

bool ClipboardHistoryService::write(const std::vector<ClipPayload::Item>& items) {
    // One own write is one change: the clearing and the writing come back as the count the
    // write answers, which the watcher then passes over.
    const std::int64_t count = environment_.pasteboard.write(selectionFromClipItems(items));
    watch_.noteOwn(count);
    // The desktop may refuse the write while another client keeps the selection: the count
    // still moves on X11, so only the clipboard's owner tells whether it took the write.
    return environment_.pasteboard.changeCount() == count && !items.empty() &&
           environment_.pasteboard.holdsOwnWrite();
}

void ClipboardHistoryService::use(Uuid clip, ClipUse how,
                                  std::function<void(ClipUseOutcome)> done) {
    const Clip* found = history.get().clip(clip);
    if (!found) {
        done(ClipUseOutcome::unavailable);
        return;
    }
    store_.payload(clip, [weak = std::weak_ptr(self_), clip, how,
                          done = std::move(done)](std::optional<ClipPayload> payload) {
        const auto self = weak.lock();
        if (!self)
            return;
        ClipboardHistoryService& service = **self;
        const Clip* current = service.history.get().clip(clip);
        if (!payload || !current) {
            done(ClipUseOutcome::unavailable);
            return;
        }
        std::optional<std::vector<ClipPayload::Item>> items;
        if (how == ClipUse::pastePlainText) {
            std::optional<std::string> text = clipPlainText(*payload);
            if (!text)
                text = current->link;
            if (!text)
                text = current->preview;
            if (!text) {
                done(ClipUseOutcome::unavailable);
                return;
            }
            items = ClipPayload::ofPlainText(*text).items;
        } else {
            const auto colorData = current->kind == ClipKind::color
                                       ? clipboardColorData(current->colorHex)
                                       : std::nullopt;
            items = clipPasteboardItems(*current, payload, std::nullopt, colorData);
        }
        if (!items || !service.write(*items)) {
            done(ClipUseOutcome::unavailable);
            return;
        }
        service.changeHistory([&](ClipHistory& clips) {
            clips.moveToFront(clip, service.environment_.mainQueue.clock().now());
        });
        service.scheduleSave();
        if (how == ClipUse::copy) {
            done(ClipUseOutcome::copied);
        } else if (service.environment_.canPostKeys()) {
            done(service.environment_.postPaste() ? ClipUseOutcome::pasted
                                                  : ClipUseOutcome::copied);
        } else {
            done(ClipUseOutcome::copiedNotPasted);
        }
    });
}

void ClipboardHistoryService::copyText(Uuid clip, std::function<void(ClipTextCopy)> done) {
    const Clip* found = history.get().clip(clip);
    if (readingText.get().contains(clip) || !found || found->kind != ClipKind::image) {
        done({});
        return;
    }
    auto reading = readingText.get();
    reading.insert(clip);
    readingText.set(std::move(reading));
    const auto finish = [clip](ClipboardHistoryService& service) {
        auto stillReading = service.readingText.get();
        stillReading.erase(clip);
        service.readingText.set(std::move(stillReading));
    };
    store_.payload(clip, [weak = std::weak_ptr(self_), clip, finish,
                          done = std::move(done)](std::optional<ClipPayload> payload) mutable {
        const auto self = weak.lock();
        if (!self)
            return;
        ClipboardHistoryService& service = **self;
        if (!payload) {
            finish(service);
            done({});
            return;
        }
        service.environment_.captureQueue.post([weak, clip, finish, done = std::move(done),
                                                recognize = service.environment_.recognizeText,
                                                &mainQueue = service.environment_.mainQueue,
                                                payload = std::move(*payload)]() mutable {
            std::optional<std::string> text = recognize ? recognize(payload) : std::nullopt;
            mainQueue.post(
                [weak, clip, finish, done = std::move(done), text = std::move(text)]() mutable {
                    const auto self = weak.lock();
                    if (!self)
                        return;
                    ClipboardHistoryService& service = **self;
                    finish(service);
                    if (!text) {
                        done({});
                        return;
                    }
                    const ClipPayload textPayload = ClipPayload::ofPlainText(*text);
                    const ClipDraft draft = clipDraftFromText(*text, false);
                    const Clip* picture = service.history.get().clip(clip);
                    const std::optional<ClipSource> source =
                        picture ? picture->source : std::optional<ClipSource>();
                    std::optional<ClipHistory::Recorded> recorded;
                    service.changeHistory([&](ClipHistory& clips) {
                        recorded = clips.record(draft, source, textPayload.byteCount(),
                                                service.environment_.mainQueue.clock().now());
                    });
                    if (recorded->kind != ClipHistory::Recorded::Kind::unchanged)
                        service.store_.save(textPayload, std::nullopt, recorded->id);
                    const bool written = service.write(textPayload.items);
                    service.scheduleSave();
                    // The text stays recorded as a clip; a refused write is no copy.
                    done({*text, written});
                });
        });
    });
}

void ClipboardHistoryService::open(Uuid clip) {
    const Clip* found = history.get().clip(clip);
    if (!found)
        return;
    if (found->kind == ClipKind::link && found->link) {
        if (opensAsLink(*found->link)) {
            environment_.openUrl(*found->link);
        } else if (const auto path = platform::pathFromFileUrl(*found->link);
                   path && fileExists(path->string())) {
            environment_.revealFiles({path->string()});
        }
        return;
    }
    if (found->kind == ClipKind::files && found->files) {
        std::vector<std::string> existing;
        for (const std::string& path : *found->files) {
            if (fileExists(path))
                existing.push_back(path);
        }
        if (!existing.empty())
            environment_.revealFiles(existing);
    }
}

void ClipboardHistoryService::remove(const Uuid& clip) {
    changeHistory([&](ClipHistory& clips) { clips.remove({clip}); });
    discard({clip});
}

void ClipboardHistoryService::discard(const std::set<Uuid>& ids) {
    if (ids.empty())
        return;
    if (dragging_ && ids.contains(dragging_->first)) {
        ++dragPreparation_;
        dragging_.reset();
    }
    store_.remove(ids);
    std::erase_if(thumbnails_, [&](const auto& entry) { return ids.contains(entry.first); });
    scheduleSave();
}

void ClipboardHistoryService::setPinned(bool pinned, const Uuid& clip) {
    changeHistory([&](ClipHistory& clips) { clips.setPinned(pinned, clip); });
    scheduleSave();
}

void ClipboardHistoryService::refreshMissingFiles() {
    std::set<std::string> missing;
    for (const Clip& clip : history.get().clips) {
        for (const std::string& path : clip.files.value_or(std::vector<std::string>{})) {
            if (!fileExists(path))
                missing.insert(path);
        }
    }
    missingFiles.set(std::move(missing));
}

}  // namespace korvane
