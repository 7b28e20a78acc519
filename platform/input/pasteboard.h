#pragma once

// Pasteboard: the desktop's clipboard. Its content is a set of representations of one copied
// thing, each a MIME type with bytes ("text/plain" in UTF-8, "image/png", "text/uri-list", or any
// other type an application offered). The change count goes up by at least one on every change,
// made by this program or by any other, so a caller can tell whether the clipboard still holds
// what it saw or wrote. Reading what another application copied may wait for that application.
//
// Main thread only, but for changeCount(), which any thread may read: a copy read elsewhere
// (ClipboardReader) is still the current one while the count stays the same.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

struct PasteboardRepresentation {
    std::string type;
    std::string data;

    bool operator==(const PasteboardRepresentation&) const = default;
};

class Pasteboard {
public:
    static constexpr std::string_view kTextType = "text/plain";
    static constexpr std::string_view kPngType = "image/png";
    static constexpr std::string_view kFileListType = "text/uri-list";

    virtual ~Pasteboard() = default;

    virtual std::int64_t changeCount() const = 0;
    // The types offered now, in the order the owner offers them.
    virtual std::vector<std::string> types() const = 0;
    // The bytes of one type, or none when it is not offered.
    virtual std::optional<std::string> data(std::string_view type) const = 0;
    // Replaces the whole content (nothing: clears it). Returns the change count right after.
    virtual std::int64_t write(std::vector<PasteboardRepresentation> contents) = 0;
    // How many times the content this program wrote last has been fetched since, by another
    // application pasting it; none when this clipboard cannot tell.
    virtual std::optional<std::int64_t> fetchesOfOwnContent() const { return std::nullopt; }
    // Whether the clipboard holds what this program wrote last: false when the desktop refused
    // the write (another client kept the selection) or something else was copied since.
    virtual bool holdsOwnWrite() const { return true; }

    // Every representation offered now; writing it back restores the content.
    std::vector<PasteboardRepresentation> contents() const;
    std::optional<std::string> text() const { return data(kTextType); }
    std::optional<std::string> png() const { return data(kPngType); }
    // Local files named by the file list (other URLs in it are skipped).
    std::vector<std::filesystem::path> files() const;

    std::int64_t clear() { return write({}); }
    std::int64_t writeText(std::string_view text);
    std::int64_t writePng(std::string png);
    // Puts absolute paths on the clipboard as file URLs.
    std::int64_t writeFiles(const std::vector<std::filesystem::path>& files);
};

// A path with every byte but the ASCII letters and digits and "/-._~" percent-encoded (the form
// of a file URL's path and of a trash entry's Path).
std::string percentEncodedPath(const std::filesystem::path& path);
// "file://" URLs of absolute paths, percent-encoded, and back; decoding skips other URLs.
std::string fileUrl(const std::filesystem::path& path);
std::optional<std::filesystem::path> pathFromFileUrl(std::string_view url);

}  // namespace korvane::platform
