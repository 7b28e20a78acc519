#pragma once

// MermaidDiagramCache: the folder of rendered Mermaid diagrams that the session store keeps beside
// its sessions ("assistant-diagrams"). Each entry is named by the key of its diagram's source and a
// key of the rendering options joined by "-", with the extension "plist"; the source key is
// sourceKey(), which the renderer names its entries with. The session store sweeps the entries no
// saved answer refers to any more, and those not rendered for 30 days.
//
// A plain value over a folder; prune() runs on the calling thread and ignores every file error.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/assistant_session_record.h"
#include "core/clock.h"

namespace korvane {

class MermaidDiagramCache {
public:
    // How long an entry is kept after it was last written.
    static constexpr Duration kMaxAge = std::chrono::hours(24 * 30);

    explicit MermaidDiagramCache(std::filesystem::path directory)
        : directory_(std::move(directory)) {}
    const std::filesystem::path& directory() const { return directory_; }

    // The key an entry of this diagram source starts with: 16 lower-case hexadecimal digits.
    static std::string sourceKey(std::string_view source);

    // The sources of the diagram blocks (AssistantMarkdown) in every answer's text and original
    // text. Texts without "mermaid" in any letter case are not parsed.
    static std::set<std::string> referencedSources(
        const std::vector<AssistantSessionRecord>& records);
    // The sources of the diagram blocks of one text, in order.
    static std::vector<std::string> mermaidBlocks(std::string_view text);

    // Deletes every ".plist" entry whose source key is not the key of one of `sources`, or that
    // was written more than kMaxAge before `now` (an entry whose date cannot be read counts as
    // older). A folder that cannot be listed holds nothing.
    void prune(const std::set<std::string>& sources, WallTime now) const;

private:
    std::filesystem::path directory_;
};

}  // namespace korvane
