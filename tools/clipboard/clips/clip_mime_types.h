#pragma once

// The one table between the clipboard history's representation types (clip_payload.h) and the
// MIME targets of the X11 CLIPBOARD selection:
//
//   public.utf8-plain-text  text/plain;charset=utf-8, UTF8_STRING, text/plain (valid UTF-8)
//   public.html             text/html
//   public.rtf              text/rtf, application/rtf
//   public.png ... tiff     image/png, image/jpeg, image/heic (image/heif), image/gif,
//                           image/webp, image/tiff
//   public.url, url-name    text/x-moz-url (UTF-16: the address, a line break, the title)
//   public.file-url         text/uri-list, one item per file; written back with
//                           x-special/gnome-copied-files as the file managers paste it
//   pasteboard colour       application/x-color (red, green, blue, alpha as 16-bit words)
//
// X11 offers one item per copy; a file list becomes one item per file, the first one sharing the
// copy's other representations. Pure, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pasteboard.h"
#include "tools/clipboard/clips/clip_payload.h"

namespace korvane {

// The clip type a target is read as; none for a target the history does not keep.
std::optional<std::string_view> clipTypeOfTarget(std::string_view target);

// The items of one selection read target by target, in the owner's order (the first target of
// each clip type wins). A representation whose bytes do not read as its type is left out.
std::vector<ClipPayload::Item> clipItemsFromSelection(
    const std::vector<platform::PasteboardRepresentation>& targets);

// What to offer on the selection to put these items back.
std::vector<platform::PasteboardRepresentation> selectionFromClipItems(
    const std::vector<ClipPayload::Item>& items);

// UTF-16 (little-endian unless a byte-order mark says otherwise) to UTF-8; none when it does not
// decode.
std::optional<std::string> utf8FromUtf16(std::string_view bytes);

}  // namespace korvane
