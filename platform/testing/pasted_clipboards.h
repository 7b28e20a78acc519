#pragma once

// pastedClipboards: the clipboards every paste of the program is tried with, beside the plain
// text it expects: nothing copied, a picture only, a file list only, 40 MB of text, and text
// offered only under a type no reader knows. A paste of each answers and changes nothing it
// should not; a clipboard without text had crashed the Calculator's paste. Each case is its
// representations as MIME type and bytes, for a PasteboardSim, a QMimeData or another
// application's copy (ClipboardOwnerProcess). Test code only.

#include <string>
#include <utility>
#include <vector>

namespace korvane::platform::testing {

enum class PastedClipboard { empty, pictureOnly, fileListOnly, fortyMegabytesOfText, unknownType };

struct PastedClipboardCase {
    PastedClipboard kind;
    const char* name;
    std::vector<std::pair<std::string, std::string>> representations;
};

// A PNG file of one orange pixel.
inline std::string onePixelPng() {
    static constexpr unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0xf8, 0xdf, 0xc0, 0x00, 0x00, 0x04, 0x01, 0x01, 0x80, 0xc5, 0x2a, 0x18,
        0x5d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Lines of digits and words, 40 MB of them: a number, a name list and prose alike.
inline std::string fortyMegabytesOfText() {
    const std::string line = "12345 Ann Lee, Tom Ray; the quick brown fox jumps over the dog\n";
    std::string text;
    text.reserve(40'000'000);
    while (text.size() + line.size() <= 40'000'000)
        text += line;
    return text;
}

// The bytes of a text type no program reads as text.
inline constexpr char kUnknownTextType[] = "text/x-korvane-unknown-note";

inline std::vector<PastedClipboardCase> pastedClipboards() {
    return {
        {.kind = PastedClipboard::empty, .name = "an empty clipboard", .representations = {}},
        {.kind = PastedClipboard::pictureOnly,
         .name = "a picture only",
         .representations = {{"image/png", onePixelPng()}}},
        {.kind = PastedClipboard::fileListOnly,
         .name = "a file list only",
         .representations = {{"text/uri-list", "file:///tmp/korvane-pasted/notes.txt\r\n"}}},
        {.kind = PastedClipboard::fortyMegabytesOfText,
         .name = "40 MB of text",
         .representations = {{"text/plain", fortyMegabytesOfText()}}},
        {.kind = PastedClipboard::unknownType,
         .name = "text in a format no reader knows",
         .representations = {{kUnknownTextType, "42 in a note of its own kind"}}},
    };
}

}  // namespace korvane::platform::testing
