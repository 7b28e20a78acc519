// The clipboard history service's drag-out preparation and thumbnail cache.

#include "core/scheduling/scheduler.h"
#include "platform/input/pasteboard.h"
#include "tools/clipboard/capture/clip_capture.h"
#include "tools/clipboard/clips/clip_pasteboard_items.h"
#include "tools/clipboard/clipboard_history_service.h"
#include "tools/clipboard/store/clipboard_store.h"

namespace korvane {

namespace {

ClipDragState dragStateOf(std::optional<std::vector<ClipPayload::Item>> items) {
    if (!items)
        return {ClipDragState::Kind::unavailable, {}};
    return {ClipDragState::Kind::ready, std::move(*items)};
}

}  // namespace

void ClipboardHistoryService::prepareDrag(const Uuid& clip) {
    const std::uint64_t preparation = ++dragPreparation_;
    const Clip* found = history.get().clip(clip);
    if (!found) {
        dragging_ = std::pair{clip, ClipDragState{ClipDragState::Kind::unavailable, {}}};
        return;
    }
    if (found->kind == ClipKind::files) {
        dragging_ = std::pair{clip, dragStateOf(clipPasteboardItems(*found, std::nullopt,
                                                                    std::nullopt, std::nullopt))};
        return;
    }
    dragging_ = std::pair{clip, ClipDragState{ClipDragState::Kind::preparing, {}}};
    const auto settle = [clip, preparation](ClipboardHistoryService& service,
                                            const std::optional<ClipPayload>& payload,
                                            const std::optional<std::string>& fileUrl) {
        if (service.dragPreparation_ != preparation || !service.dragging_ ||
            service.dragging_->first != clip) {
            return;
        }
        const Clip* current = service.history.get().clip(clip);
        if (!current) {
            service.dragging_->second = {ClipDragState::Kind::unavailable, {}};
            return;
        }
        const auto colorData =
            current->kind == ClipKind::color ? clipboardColorData(current->colorHex) : std::nullopt;
        service.dragging_->second =
            dragStateOf(clipPasteboardItems(*current, payload, fileUrl, colorData));
    };
    store_.payload(clip,
                   [weak = std::weak_ptr(self_), clip, settle](std::optional<ClipPayload> payload) {
                       const auto self = weak.lock();
                       if (!self)
                           return;
                       ClipboardHistoryService& service = **self;
                       const Clip* current = service.history.get().clip(clip);
                       const auto image = payload ? payload->firstImage() : std::nullopt;
                       if (!current || current->kind != ClipKind::image || !image) {
                           settle(service, payload, std::nullopt);
                           return;
                       }
                       const std::string name = service.environment_.imageFileName(
                           current->firstCopiedAt, imageFileExtension(image->type));
                       service.store_.dragFile(image->data, name, clip,
                                               [weak, settle, payload = std::move(payload)](
                                                   std::optional<std::filesystem::path> file) {
                                                   const auto self = weak.lock();
                                                   if (!self)
                                                       return;
                                                   std::optional<std::string> fileUrl;
                                                   if (file)
                                                       fileUrl = platform::fileUrl(*file);
                                                   settle(**self, payload, fileUrl);
                                               });
                   });
}

std::optional<ClipDragState> ClipboardHistoryService::dragState(const Uuid& clip) const {
    if (!dragging_ || dragging_->first != clip)
        return std::nullopt;
    return dragging_->second;
}

void ClipboardHistoryService::endDrag(const Uuid& clip) {
    if (!dragging_ || dragging_->first != clip)
        return;
    ++dragPreparation_;
    dragging_.reset();
}

void ClipboardHistoryService::loadThumbnail(const Uuid& clip) {
    if (cachedThumbnail(clip) || loadingThumbnails_.contains(clip))
        return;
    loadingThumbnails_.insert(clip);
    store_.thumbnail(clip, [weak = std::weak_ptr(self_), clip](std::optional<std::string> png) {
        const auto self = weak.lock();
        if (!self)
            return;
        (*self)->loadingThumbnails_.erase(clip);
        (*self)->setThumbnail(std::move(png), clip);
    });
}

const std::string* ClipboardHistoryService::cachedThumbnail(const Uuid& clip) const {
    for (const auto& [id, png] : thumbnails_) {
        if (id == clip)
            return &png;
    }
    return nullptr;
}

void ClipboardHistoryService::setThumbnail(std::optional<std::string> png, const Uuid& clip) {
    std::erase_if(thumbnails_, [&](const auto& entry) { return entry.first == clip; });
    if (!png)
        return;
    thumbnails_.emplace_back(clip, std::move(*png));
    if (thumbnails_.size() > kMaxCachedThumbnails)
        thumbnails_.erase(thumbnails_.begin());
    thumbnailsLoaded.set(thumbnailsLoaded.get() + 1);
}

}  // namespace korvane
