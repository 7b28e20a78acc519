#pragma once

// Reading a settled clipboard change into a CapturedClip: the kept representations of the copy,
// honouring the markers by which other programs ask not to be recorded (password managers'
// concealed and transient types, KDE's x-kde-passwordManagerHint "secret"), pictures in TIFF
// turned into PNG, copies above 64 MiB refused, and the draft, plain text and thumbnail made.
// Nothing here reports errors: none means the copy is not recorded. Any thread, given a
// clipboard that may be read there.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/clipboard/clips/clip.h"
#include "tools/clipboard/clips/clip_payload.h"

namespace korvane::platform {
class ClipboardReader;
class Pasteboard;
class PictureCodec;
}  // namespace korvane::platform

namespace korvane {

// The largest copy recorded; exactly this many bytes is still kept.
inline constexpr std::int64_t kMaxCapturedClipBytes = 64 * 1024 * 1024;
// The longer side of a picture clip's thumbnail.
inline constexpr int kClipThumbnailPixels = 360;

struct ClipboardReading {
    std::vector<ClipPayload::Item> items;
    std::optional<std::string> declaredSource;  // the application the copy says it came from
    bool isOtherDevice = false;
};

struct CapturedClip {
    ClipDraft draft;
    ClipPayload payload;
    std::optional<std::string> thumbnail;  // PNG
    std::optional<std::string> declaredSource;
    bool isOtherDevice = false;
};

// Whether the copy's targets ask not to be recorded; `data` reads a target's bytes.
bool isConcealedCopy(const std::vector<std::string>& targets,
                     const std::function<std::optional<std::string>(std::string_view)>& data);

// The copy on the clipboard while its change count (the Pasteboard's) is `changeCount`, read
// through `reader`; none when it moved on before or during the reading, is marked not to be
// recorded, passes 64 MiB, or holds nothing the history keeps. No target is read past the cap.
std::optional<ClipboardReading> readClipboard(const platform::Pasteboard& pasteboard,
                                              platform::ClipboardReader& reader,
                                              std::int64_t changeCount);

std::optional<CapturedClip> makeCapturedClip(ClipboardReading reading,
                                             const platform::PictureCodec& codec);

// Reads the copy of a change count and makes its clip (readClipboard, then makeCapturedClip): the
// capture of a clipboard history over these ports, which must outlive it.
std::function<std::optional<CapturedClip>(std::int64_t changeCount)> clipboardCapture(
    const platform::Pasteboard& pasteboard, platform::ClipboardReader& reader,
    const platform::PictureCodec& codec);

// The payload's plain text, first item only: its UTF-8 text (even empty), else the text of its
// RTF, else of its HTML.
std::optional<std::string> clipPlainText(const ClipPayload& payload);

// The "#RRGGBB(AA)" of application/x-color bytes (four 16-bit words, red, green, blue, alpha, in
// the machine's byte order), and back.
std::optional<std::string> colorHexFromClipboardColor(std::string_view bytes);
std::optional<std::string> clipboardColorData(const std::optional<std::string>& hex);

}  // namespace korvane
