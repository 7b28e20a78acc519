#include "assistant/mermaid_diagram_cache.h"

#include <fmt/format.h>

#include "assistant/assistant_markdown.h"
#include "settings/assistant_label.h"

namespace korvane {
namespace fs = std::filesystem;
namespace {

bool containsMermaid(std::string_view text) {
    constexpr std::string_view kWord = "mermaid";
    if (text.size() < kWord.size())
        return false;
    for (std::size_t i = 0; i + kWord.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < kWord.size() && (text[i + k] | 0x20) == kWord[k])
            ++k;
        if (k == kWord.size())
            return true;
    }
    return false;
}

}  // namespace

std::string MermaidDiagramCache::sourceKey(std::string_view source) {
    return fmt::format("{:016x}", fnv1aHash(source));
}

std::vector<std::string> MermaidDiagramCache::mermaidBlocks(std::string_view text) {
    std::vector<std::string> blocks;
    for (AssistantMarkdown::Block& block : AssistantMarkdown::parse(text))
        if (block.kind == AssistantMarkdown::Block::Kind::diagram)
            blocks.push_back(std::move(block.text));
    return blocks;
}

std::set<std::string> MermaidDiagramCache::referencedSources(
    const std::vector<AssistantSessionRecord>& records) {
    std::set<std::string> sources;
    const auto add = [&](std::string_view text) {
        if (!containsMermaid(text))
            return;
        for (std::string& block : mermaidBlocks(text))
            sources.insert(std::move(block));
    };
    for (const AssistantSessionRecord& record : records)
        for (const AssistantSessionAnswer& answer : record.answers) {
            add(answer.text);
            if (answer.originalText)
                add(*answer.originalText);
        }
    return sources;
}

void MermaidDiagramCache::prune(const std::set<std::string>& sources, WallTime now) const {
    std::set<std::string> keys;
    for (const std::string& source : sources)
        keys.insert(sourceKey(source));
    std::error_code ec;
    fs::directory_iterator entries(directory_, ec);
    if (ec)
        return;
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& entry : entries) {
        const fs::path& path = entry.path();
        if (path.extension() != ".plist")
            continue;
        const std::string stem = path.stem().string();
        const std::string key = stem.substr(0, stem.find('-'));
        bool keep = keys.count(key) > 0;
        if (keep) {
            std::error_code timeError;
            const auto written = fs::last_write_time(path, timeError);
            keep = !timeError && std::chrono::file_clock::to_sys(written) >= now - kMaxAge;
        }
        if (!keep)
            doomed.push_back(path);
    }
    for (const fs::path& path : doomed)
        fs::remove(path, ec);
}

}  // namespace korvane
