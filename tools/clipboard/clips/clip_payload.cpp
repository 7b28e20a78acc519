#include "tools/clipboard/clips/clip_payload.h"

#include <algorithm>

#include "platform/input/pasteboard.h"

namespace korvane {

namespace clip_types {

bool isImageType(std::string_view type) {
    return std::find(std::begin(kImageFamily), std::end(kImageFamily), type) !=
           std::end(kImageFamily);
}

bool isTextType(std::string_view type) {
    return std::find(std::begin(kTextFamily), std::end(kTextFamily), type) != std::end(kTextFamily);
}

bool isStoredType(std::string_view type) {
    return !type.empty() && type.size() <= 255 &&
           std::all_of(type.begin(), type.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace clip_types

ClipPayload ClipPayload::ofPlainText(std::string_view text) {
    return {{{{std::string(clip_types::kPlainText), std::string(text)}}}};
}

std::int64_t ClipPayload::byteCount() const {
    std::int64_t total = 0;
    for (const Item& item : items) {
        for (const Representation& representation : item)
            total += static_cast<std::int64_t>(representation.data.size());
    }
    return total;
}

namespace {

const ClipPayload::Representation* firstOfType(const ClipPayload::Item& item,
                                               std::string_view type) {
    const auto found = std::find_if(item.begin(), item.end(), [&](const auto& representation) {
        return representation.type == type;
    });
    return found == item.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> ClipPayload::data(std::string_view type) const {
    if (items.empty())
        return std::nullopt;
    const Representation* found = firstOfType(items.front(), type);
    return found ? std::optional(found->data) : std::nullopt;
}

std::vector<std::string> ClipPayload::allData(std::string_view type) const {
    std::vector<std::string> all;
    for (const Item& item : items) {
        if (const Representation* found = firstOfType(item, type))
            all.push_back(found->data);
    }
    return all;
}

std::optional<ClipPayload::Representation> ClipPayload::firstImage() const {
    for (const Item& item : items) {
        for (const Representation& representation : item) {
            if (clip_types::isImageType(representation.type))
                return representation;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ClipPayload::filePaths() const {
    std::vector<std::string> paths;
    for (const std::string& url : allData(clip_types::kFileUrl)) {
        if (auto path = platform::pathFromFileUrl(url))
            paths.push_back(path->string());
    }
    return paths;
}

std::vector<std::string> keptPasteboardTypes(const std::vector<std::string>& types) {
    std::optional<std::string_view> preferredImage;
    for (const std::string_view image : clip_types::kImageFamily) {
        if (std::find(types.begin(), types.end(), image) != types.end()) {
            preferredImage = image;
            break;
        }
    }
    std::vector<std::string> kept;
    for (const std::string& type : types) {
        const bool keep = (preferredImage && type == *preferredImage) ||
                          clip_types::isTextType(type) || type == clip_types::kUrl ||
                          type == clip_types::kUrlName || type == clip_types::kFileUrl ||
                          type == clip_types::kColor;
        if (keep)
            kept.push_back(type);
    }
    return kept;
}

std::string imageFileExtension(std::string_view type) {
    using namespace clip_types;
    if (type == kJpeg)
        return "jpg";
    if (type == kPng)
        return "png";
    if (type == kHeic)
        return "heic";
    if (type == kGif)
        return "gif";
    if (type == kWebp)
        return "webp";
    if (type == kTiff)
        return "tiff";
    return "png";
}

}  // namespace korvane
