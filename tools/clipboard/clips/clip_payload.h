#pragma once

// ClipPayload: the stored clipboard content of one clip: items in clipboard order, each a list of
// typed representations in the order the item offered them. The types are the clipboard
// history's own identifiers below; clip_pasteboard_types.h maps them to the X11 selection's MIME
// targets. Two payloads are equal when every item holds the same types and bytes. Plain values,
// any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

namespace clip_types {
inline constexpr std::string_view kPng = "public.png";
inline constexpr std::string_view kJpeg = "public.jpeg";
inline constexpr std::string_view kHeic = "public.heic";
inline constexpr std::string_view kGif = "com.compuserve.gif";
inline constexpr std::string_view kWebp = "org.webmproject.webp";
inline constexpr std::string_view kTiff = "public.tiff";
inline constexpr std::string_view kPlainText = "public.utf8-plain-text";
inline constexpr std::string_view kRtf = "public.rtf";
inline constexpr std::string_view kHtml = "public.html";
inline constexpr std::string_view kUrl = "public.url";
inline constexpr std::string_view kUrlName = "public.url-name";
inline constexpr std::string_view kFileUrl = "public.file-url";
inline constexpr std::string_view kColor = "com.apple.cocoa.pasteboard.color";

// The picture types, in the order one is preferred among several.
inline constexpr std::string_view kImageFamily[] = {kPng, kJpeg, kHeic, kGif, kWebp, kTiff};
inline constexpr std::string_view kTextFamily[] = {kPlainText, kRtf, kHtml};

bool isImageType(std::string_view type);
bool isTextType(std::string_view type);
// Whether the history keeps a representation of this type: 1 to 255 bytes of printable ASCII, as
// every type it knows is written. One rule for reading and writing the stored payloads: a
// representation of any other type is left out of both, never failing the rest.
bool isStoredType(std::string_view type);
}  // namespace clip_types

struct ClipPayload {
    struct Representation {
        std::string type;
        std::string data;

        bool operator==(const Representation&) const = default;
    };
    using Item = std::vector<Representation>;

    std::vector<Item> items;

    // One item holding the text as plain text.
    static ClipPayload ofPlainText(std::string_view text);

    // Bytes of every representation of every item.
    std::int64_t byteCount() const;
    // The first representation of `type` in the first item.
    std::optional<std::string> data(std::string_view type) const;
    // Each item's first representation of `type`, items without it skipped.
    std::vector<std::string> allData(std::string_view type) const;
    // The first picture representation of the first item that has one, in the item's order.
    std::optional<Representation> firstImage() const;
    // The local paths of the items' file URLs.
    std::vector<std::string> filePaths() const;

    bool operator==(const ClipPayload&) const = default;
};

// The types of one item worth keeping, in the item's order: the preferred picture type (so TIFF
// goes when PNG is there too), the text types, links, file URLs and colours.
std::vector<std::string> keptPasteboardTypes(const std::vector<std::string>& types);

// The file-name extension of a picture type: "jpg" for JPEG, "png" when the type is unknown.
std::string imageFileExtension(std::string_view type);

}  // namespace korvane
