#include "tools/clipboard/clips/clip_pasteboard_items.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/input/pasteboard.h"

namespace korvane {

namespace {

bool itemOffers(const ClipPayload::Item& item, std::string_view type) {
    return std::any_of(item.begin(), item.end(), [&](const auto& r) { return r.type == type; });
}

}  // namespace

std::optional<std::vector<ClipPayload::Item>> clipPasteboardItems(
    const Clip& clip, const std::optional<ClipPayload>& payload,
    const std::optional<std::string>& fileUrl, const std::optional<std::string>& colorData) {
    const bool hasItems = payload && !payload->items.empty();
    switch (clip.kind) {
        case ClipKind::text:
            if (!hasItems)
                return std::nullopt;
            return payload->items;
        case ClipKind::link: {
            if (!hasItems)
                return std::nullopt;
            auto items = payload->items;
            if (clip.link && !itemOffers(items.front(), clip_types::kUrl)) {
                items.front().insert(items.front().begin(),
                                     {std::string(clip_types::kUrl), *clip.link});
            }
            return items;
        }
        case ClipKind::image: {
            const auto image = payload ? payload->firstImage() : std::nullopt;
            if (!image)
                return std::nullopt;
            ClipPayload::Item item;
            if (fileUrl)
                item.push_back({std::string(clip_types::kFileUrl), *fileUrl});
            item.push_back(*image);
            return std::vector<ClipPayload::Item>{std::move(item)};
        }
        case ClipKind::files: {
            std::vector<ClipPayload::Item> items;
            for (const std::string& path : clip.files.value_or(std::vector<std::string>{})) {
                std::error_code error;
                if (!std::filesystem::exists(path, error))
                    continue;
                items.push_back({{std::string(clip_types::kFileUrl), platform::fileUrl(path)}});
            }
            if (items.empty())
                return std::nullopt;
            return items;
        }
        case ClipKind::color: {
            if (!hasItems)
                return std::nullopt;
            auto items = payload->items;
            if (colorData && !itemOffers(items.front(), clip_types::kColor))
                items.front().push_back({std::string(clip_types::kColor), *colorData});
            return items;
        }
    }
    return std::nullopt;
}

}  // namespace korvane
