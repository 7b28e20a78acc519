#include "tools/clipboard/capture/clip_draft_reading.h"

#include <algorithm>

#include "core/http/url.h"
#include "core/sha256.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"
#include "platform/input/pasteboard.h"
#include "platform/media/picture_codec.h"
#include "tools/clipboard/clips/clip_color.h"
#include "tools/clipboard/clips/clip_text.h"

namespace korvane {

namespace {

constexpr std::size_t kMaxLinkLength = 8192;

bool hasWhitespaceInside(std::string_view text) {
    // Any white space character: ASCII blanks and line breaks, and the Unicode spaces.
    for (std::size_t offset = 0; offset < text.size();) {
        if (isWhitespaceOrNewline(codePointAt(text, offset)))
            return true;
        offset += utf8SequenceAt(text, offset).first;
    }
    return false;
}

// RFC 3986: a letter, then letters, digits, "+", "-" or ".", then ":".
bool startsWithScheme(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(text[0]))
        return false;
    return std::all_of(
        text.begin() + 1, text.begin() + static_cast<std::ptrdiff_t>(colon), [&](char c) {
            return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        });
}

ClipDraft imageDraft(const std::string& bytes, const platform::PictureCodec& codec) {
    ClipDraft draft;
    draft.kind = ClipKind::image;
    if (const auto size = codec.headerSize(bytes)) {
        draft.pixelWidth = size->width;
        draft.pixelHeight = size->height;
    }
    draft.digest = clipDigest(ClipKind::image, bytes);
    return draft;
}

std::optional<ClipDraft> filesDraft(const ClipPayload& payload) {
    const std::vector<std::string> paths = payload.filePaths();
    if (paths.empty())
        return std::nullopt;
    std::string joined;
    for (const std::string& path : paths) {
        if (!joined.empty())
            joined += '\n';
        joined += path;
    }
    ClipDraft draft;
    draft.kind = ClipKind::files;
    draft.files = paths;
    draft.digest = clipDigest(ClipKind::files, joined);
    return draft;
}

std::optional<ClipDraft> urlDraft(const std::string& data, bool hasRichText) {
    if (!isValidUtf8(data))
        return std::nullopt;
    const std::string link = trimmedWhitespace(data);
    if (link.empty() || !startsWithScheme(link) || hasWhitespaceInside(link))
        return std::nullopt;
    ClipDraft draft;
    draft.kind = ClipKind::link;
    draft.preview = link;
    draft.link = link;
    draft.textLength = static_cast<std::int64_t>(characterCount(link));
    draft.hasRichText = hasRichText;
    draft.digest = clipDigest(ClipKind::link, link);
    return draft;
}

}  // namespace

std::string clipDigest(ClipKind kind, std::string_view content) {
    std::string bytes(rawValue(kind));
    bytes += '\0';
    bytes.append(content);
    return sha256HexOf(bytes).substr(0, 32);
}

std::optional<std::string> linkUrl(std::string_view text) {
    // No character takes more than four bytes (a cluster may, but no link holds such runs), so a
    // long copy is turned down before it is trimmed or counted.
    if (text.empty() || trimmedWhere(text, isWhitespaceOrNewline).size() > 4 * kMaxLinkLength)
        return std::nullopt;
    std::string trimmed = trimmedWhitespace(text);
    if (trimmed.empty() || characterCount(trimmed) > kMaxLinkLength || hasWhitespaceInside(trimmed))
        return std::nullopt;
    const auto parts = urlParts(trimmed);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https") || parts->host.empty())
        return std::nullopt;
    return trimmed;
}

ClipDraft clipDraftFromText(std::string_view text, bool hasRichText) {
    ClipDraft draft;
    draft.hasRichText = hasRichText;
    if (auto link = linkUrl(text)) {
        draft.kind = ClipKind::link;
        draft.preview = *link;
        draft.textLength = static_cast<std::int64_t>(characterCount(*link));
        draft.digest = clipDigest(ClipKind::link, *link);
        draft.link = std::move(link);
        return draft;
    }
    if (const auto color = ClipColor::fromText(text)) {
        draft.kind = ClipKind::color;
        draft.preview = clipPreviewText(text);
        draft.colorHex = color->hexText();
        draft.digest = clipDigest(ClipKind::color, *draft.colorHex);
        return draft;
    }
    draft.kind = ClipKind::text;
    draft.preview = clipPreviewText(text);
    draft.textLength = static_cast<std::int64_t>(characterCount(text));
    draft.digest = clipDigest(ClipKind::text, text);
    return draft;
}

std::optional<ClipDraft> clipDraftFromPayload(const ClipPayload& payload,
                                              const std::optional<std::string>& text,
                                              const std::optional<std::string>& colorHex,
                                              const platform::PictureCodec& codec) {
    if (auto files = filesDraft(payload))
        return files;
    if (payload.items.empty())
        return std::nullopt;
    const ClipPayload::Item& first = payload.items.front();
    const bool hasRichText = std::any_of(first.begin(), first.end(), [](const auto& r) {
        return r.type == clip_types::kRtf || r.type == clip_types::kHtml;
    });
    for (const ClipPayload::Representation& representation : first) {
        const std::string& type = representation.type;
        if (clip_types::isImageType(type))
            return imageDraft(representation.data, codec);
        if (type == clip_types::kColor && colorHex) {
            ClipDraft draft;
            draft.kind = ClipKind::color;
            draft.colorHex = *colorHex;
            draft.digest = clipDigest(ClipKind::color, *colorHex);
            return draft;
        }
        if (type == clip_types::kUrl) {
            if (auto draft = urlDraft(representation.data, hasRichText))
                return draft;
            continue;
        }
        if (clip_types::isTextType(type)) {
            if (text && !trimmedWhitespace(*text).empty())
                return clipDraftFromText(*text, hasRichText);
            const auto image = std::find_if(first.begin(), first.end(), [](const auto& r) {
                return clip_types::isImageType(r.type);
            });
            if (image == first.end())
                return std::nullopt;
            return imageDraft(image->data, codec);
        }
    }
    return std::nullopt;
}

}  // namespace korvane
