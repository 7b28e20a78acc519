#include "tools/clipboard/clips/clip_mime_types.h"

#include <algorithm>
#include <utility>

#include "core/text/utf8_sequence.h"
#include "tools/clipboard/clips/clip_text.h"

namespace korvane {

namespace {

namespace types = clip_types;

struct TargetMapping {
    std::string_view target;
    std::string_view clipType;
};

constexpr TargetMapping kTargets[] = {
    {"text/plain;charset=utf-8", types::kPlainText},
    {"UTF8_STRING", types::kPlainText},
    {"text/plain", types::kPlainText},
    {"text/html", types::kHtml},
    {"text/rtf", types::kRtf},
    {"application/rtf", types::kRtf},
    {"image/png", types::kPng},
    {"image/jpeg", types::kJpeg},
    {"image/heic", types::kHeic},
    {"image/heif", types::kHeic},
    {"image/gif", types::kGif},
    {"image/webp", types::kWebp},
    {"image/tiff", types::kTiff},
    {"text/x-moz-url", types::kUrl},
    {"text/uri-list", types::kFileUrl},
    {"application/x-color", types::kColor},
};

// The MIME type each clip type is written back as.
constexpr TargetMapping kWriteTargets[] = {
    {"text/plain", types::kPlainText}, {"text/html", types::kHtml},
    {"text/rtf", types::kRtf},         {"image/png", types::kPng},
    {"image/jpeg", types::kJpeg},      {"image/heic", types::kHeic},
    {"image/gif", types::kGif},        {"image/webp", types::kWebp},
    {"image/tiff", types::kTiff},      {"application/x-color", types::kColor},
};

std::string utf16FromUtf8Le(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        char32_t c = byte(i);
        std::size_t length = 1;
        if (c >= 0xF0 && i + 3 < text.size()) {
            c = ((c & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) | ((byte(i + 2) & 0x3F) << 6) |
                (byte(i + 3) & 0x3F);
            length = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            c = ((c & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
            length = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            c = ((c & 0x1F) << 6) | (byte(i + 1) & 0x3F);
            length = 2;
        }
        i += length;
        const auto unit = [&](unsigned value) {
            out += static_cast<char>(value & 0xFF);
            out += static_cast<char>(value >> 8);
        };
        if (c >= 0x10000) {
            c -= 0x10000;
            unit(0xD800 + (static_cast<unsigned>(c) >> 10));
            unit(0xDC00 + (static_cast<unsigned>(c) & 0x3FF));
        } else {
            unit(static_cast<unsigned>(c));
        }
    }
    return out;
}

std::vector<std::string> uriListLines(std::string_view list) {
    std::vector<std::string> lines;
    while (!list.empty()) {
        const auto end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            lines.emplace_back(line);
    }
    return lines;
}

}  // namespace

std::optional<std::string> utf8FromUtf16(std::string_view bytes) {
    bool bigEndian = false;
    if (bytes.size() >= 2) {
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto second = static_cast<unsigned char>(bytes[1]);
        if (first == 0xFE && second == 0xFF) {
            bigEndian = true;
            bytes.remove_prefix(2);
        } else if (first == 0xFF && second == 0xFE) {
            bytes.remove_prefix(2);
        }
    }
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8) | b : (b << 8) | a;
    };
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 3 >= bytes.size())
                return std::nullopt;
            const char32_t low = unitAt(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return std::nullopt;
        }
        if (unit == 0)
            break;  // a terminating NUL some programs add
        appendUtf8(out, unit);
    }
    return out;
}

std::optional<std::string_view> clipTypeOfTarget(std::string_view target) {
    for (const TargetMapping& mapping : kTargets) {
        if (mapping.target == target)
            return mapping.clipType;
    }
    return std::nullopt;
}

std::vector<ClipPayload::Item> clipItemsFromSelection(
    const std::vector<platform::PasteboardRepresentation>& targets) {
    ClipPayload::Item first;
    std::vector<std::string> fileUrls;
    std::optional<std::string> otherUrl;  // a web address in a URI list
    const auto has = [&](std::string_view type) {
        return std::any_of(first.begin(), first.end(),
                           [&](const auto& representation) { return representation.type == type; });
    };
    for (const auto& target : targets) {
        const auto type = clipTypeOfTarget(target.type);
        if (!type || has(*type))
            continue;
        if (*type == types::kPlainText) {
            if (isValidUtf8(target.data))
                first.push_back({std::string(*type), target.data});
        } else if (*type == types::kUrl) {
            const auto text = utf8FromUtf16(target.data);
            if (!text)
                continue;
            const auto lines = uriListLines(*text);
            if (lines.empty())
                continue;
            first.push_back({std::string(types::kUrl), lines.front()});
            if (lines.size() > 1)
                first.push_back({std::string(types::kUrlName), lines[1]});
        } else if (*type == types::kFileUrl) {
            if (!fileUrls.empty())
                continue;
            for (std::string& line : uriListLines(target.data)) {
                if (platform::pathFromFileUrl(line))
                    fileUrls.push_back(std::move(line));
                else if (!otherUrl)
                    otherUrl = std::move(line);
            }
        } else {
            first.push_back({std::string(*type), target.data});
        }
    }
    if (otherUrl && !has(types::kUrl))
        first.push_back({std::string(types::kUrl), *otherUrl});
    std::vector<ClipPayload::Item> items;
    if (!fileUrls.empty())
        first.push_back({std::string(types::kFileUrl), fileUrls.front()});
    if (!first.empty())
        items.push_back(std::move(first));
    for (std::size_t i = 1; i < fileUrls.size(); ++i)
        items.push_back({{std::string(types::kFileUrl), fileUrls[i]}});
    return items;
}

std::vector<platform::PasteboardRepresentation> selectionFromClipItems(
    const std::vector<ClipPayload::Item>& items) {
    std::vector<platform::PasteboardRepresentation> targets;
    std::vector<std::string> fileUrls;
    std::optional<std::string> url;
    std::optional<std::string> urlName;
    const auto offers = [&](std::string_view mime) {
        return std::any_of(targets.begin(), targets.end(),
                           [&](const auto& target) { return target.type == mime; });
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const auto& representation : items[i]) {
            if (representation.type == types::kFileUrl) {
                fileUrls.push_back(representation.data);
                continue;
            }
            // Only the first item offers anything but files: X11 has one item a copy.
            if (i > 0)
                continue;
            if (representation.type == types::kUrl) {
                url = url.value_or(representation.data);
                continue;
            }
            if (representation.type == types::kUrlName) {
                urlName = urlName.value_or(representation.data);
                continue;
            }
            for (const TargetMapping& mapping : kWriteTargets) {
                if (mapping.clipType == representation.type && !offers(mapping.target))
                    targets.push_back({std::string(mapping.target), representation.data});
            }
        }
    }
    if (url) {
        targets.push_back(
            {"text/x-moz-url", utf16FromUtf8Le(*url + (urlName ? "\n" + *urlName : ""))});
        if (!offers("text/plain"))
            targets.push_back({"text/plain", *url});
    }
    if (!fileUrls.empty()) {
        std::string list;
        std::string copied = "copy";
        for (const std::string& fileUrl : fileUrls) {
            list += fileUrl + "\r\n";
            copied += "\n" + fileUrl;
        }
        targets.push_back({"text/uri-list", std::move(list)});
        targets.push_back({"x-special/gnome-copied-files", std::move(copied)});
    }
    return targets;
}

}  // namespace korvane
