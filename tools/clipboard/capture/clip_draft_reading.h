#pragma once

// Classifying a copy: a payload (with the plain text and colour the capture derived from it) into
// a ClipDraft with its kind, preview, link, paths, colour, picture size, rich-text flag and
// content digest. Nothing here reports errors: none means the copy is not worth recording. Pure
// apart from reading a picture's header through the codec; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "tools/clipboard/clips/clip.h"
#include "tools/clipboard/clips/clip_payload.h"

namespace korvane::platform {
class PictureCodec;
}

namespace korvane {

// 32 lower-case hex digits: the first 16 bytes of SHA-256 over the kind's raw value, a zero byte
// and the content.
std::string clipDigest(ClipKind kind, std::string_view content);

// A web link (http or https with a host, no white space inside, at most 8192 characters once
// trimmed), as its trimmed text; none otherwise.
std::optional<std::string> linkUrl(std::string_view text);

// A draft from plain text alone: a link, else a colour, else text.
ClipDraft clipDraftFromText(std::string_view text, bool hasRichText);

// Files first (any item's file URLs), then the first type of the first item that decides: a
// picture, a colour (with `colorHex`), a URL, or text (`text`, else the item's first picture).
std::optional<ClipDraft> clipDraftFromPayload(const ClipPayload& payload,
                                              const std::optional<std::string>& text,
                                              const std::optional<std::string>& colorHex,
                                              const platform::PictureCodec& codec);

}  // namespace korvane
