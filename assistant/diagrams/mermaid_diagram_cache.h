#pragma once

// MermaidDiagramCache: drawn Mermaid diagrams kept on disk, one small binary property list per
// diagram and drawing options, in the folder "assistant-diagrams" of the program's data folder.
// A file is named by the key of its diagram's source and the key of the drawing options joined
// by "-", with the extension "plist" (24 + 1 + 24 characters before it); both keys are digest()s.
// The renderer loads an entry before it draws and stores what it drew; the session store prunes
// the entries that no saved answer refers to any more, and those not used for 30 days. A file's
// modification date is when it was last used, to within a day.
//
// A plain value over a folder. Every file error is silent: an entry that cannot be read or
// decoded is a miss (the next store replaces it), one that cannot be written stays unwritten.
// Entries are read without libplist, every length and offset checked against the bytes (a size
// that is not a finite number of points, or a text with a NUL, is damage too); something other
// than a file in an entry's place is set aside (logged). Entries are written whole under a
// locked temporary name and renamed into place, so a reader never sees half of one, and pruning
// removes the temporary files of stores that were killed. Blocks on the file system; any thread.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/diagrams/mermaid_request.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/time/clock.h"

namespace korvane {

namespace platform {
class Paths;
}

class MermaidDiagramCache {
public:
    // How long an entry is kept after it was last used.
    static constexpr Duration kMaxAge = std::chrono::hours(24 * 30);
    // An entry's date is brought up to date on loading once it is older than this.
    static constexpr Duration kTouchAfter = std::chrono::hours(24);

    // One file's content.
    struct Entry {
        // Points; 0 x 0 for a failure.
        double width = 0;
        double height = 0;
        std::optional<std::string> png;
        std::optional<std::string> pdf;
        // The message of a diagram that could not be drawn.
        std::optional<std::string> failure;

        bool operator==(const Entry&) const = default;
    };

    struct Keys {
        std::string source;
        std::string options;
    };

    explicit MermaidDiagramCache(std::filesystem::path directory)
        : directory_(std::move(directory)) {}
    // The program's cache: "assistant-diagrams" in its data folder, where the session store
    // keeps its own.
    static MermaidDiagramCache inAppSupport(const platform::Paths& paths);
    const std::filesystem::path& directory() const { return directory_; }

    // The first 12 bytes of the SHA-256 of `text`'s UTF-8 bytes, as 24 lower-case hexadecimal
    // digits.
    static std::string digest(std::string_view text);
    // The key of a diagram source: digest(source).
    static std::string sourceKey(std::string_view source) { return digest(source); }
    // The source's key, and the digest of "<appearance>|<font size>|<width>|<fingerprint>"
    // (for example "dark|15|0|0123456789abcdef") with the page scripts' fingerprint.
    static Keys keys(const MermaidRequest& request, std::string_view fingerprint);

    // The entry of `keys`; none when it is missing, unreadable or not an entry (width and height
    // are needed). An entry last used more than kTouchAfter before `now` is dated `now`.
    std::optional<Entry> load(const Keys& keys, WallTime now) const;
    // Writes `entry` under `keys`, making the folder as needed and replacing an older file.
    void store(const Entry& entry, const Keys& keys) const;

    // The sources of the diagram blocks (AssistantMarkdown) in every answer's text and original
    // text. Texts without "mermaid" in any letter case are not parsed.
    static std::set<std::string> diagramSources(const std::vector<AssistantSessionRecord>& records);
    // The sources of the diagram blocks of one text, in order.
    static std::vector<std::string> mermaidBlocks(std::string_view text);

    // Deletes every ".plist" entry whose source key (its name up to the first "-", empty pieces
    // dropped) is not the key of one of `sources`, or that was last used more than kMaxAge before
    // `now` (an entry whose date cannot be read counts as older), and the temporary files that
    // killed stores left (no link, none a store still writes). Other hidden files and other
    // extensions stay. A folder that cannot be listed holds nothing.
    void prune(const std::set<std::string>& sources, WallTime now) const;

    // The binary property list of an entry, and the entry of one; none when the bytes are not a
    // property list of an entry.
    static std::optional<std::string> encode(const Entry& entry);
    static std::optional<Entry> decode(std::string_view bytes);

private:
    std::filesystem::path fileOf(const Keys& keys) const;
    // False when something other than a file is at `path` and could not be set aside.
    bool setAsideAnythingButAFile(const std::filesystem::path& path) const;
    void removeLeftovers() const;

    std::filesystem::path directory_;
};

}  // namespace korvane
