#include "assistant/mermaid_diagram_cache.h"

#include <fmt/format.h>

#include <optional>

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

// The fence that opens or closes a block: its character and length, after at most three spaces.
struct Fence {
    char mark = 0;
    std::size_t length = 0;
    std::string_view rest;  // after the fence
};

std::optional<Fence> fenceOf(std::string_view line) {
    std::size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ')
        ++indent;
    if (indent > 3 || indent >= line.size())
        return std::nullopt;
    const char mark = line[indent];
    if (mark != '`' && mark != '~')
        return std::nullopt;
    std::size_t end = indent;
    while (end < line.size() && line[end] == mark)
        ++end;
    if (end - indent < 3)
        return std::nullopt;
    return Fence{mark, end - indent, line.substr(end)};
}

std::string_view firstWord(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return text.substr(start, end - start);
}

bool isMermaidInfo(std::string_view info) {
    const std::string_view word = firstWord(info);
    if (word.size() != 7)
        return false;
    return containsMermaid(word);
}

}  // namespace

std::string MermaidDiagramCache::sourceKey(std::string_view source) {
    return fmt::format("{:016x}", fnv1aHash(source));
}

std::vector<MermaidDiagramCache::Segment> MermaidDiagramCache::segments(std::string_view text) {
    std::vector<Segment> segments;
    const auto append = [&segments](bool diagram, std::string_view line) {
        if (segments.empty() || segments.back().diagram != diagram || diagram)
            segments.push_back({diagram, std::string(line)});
        else
            segments.back().text.append("\n").append(line);
    };
    std::optional<Fence> open;
    bool mermaid = false;
    std::string source;
    bool firstLine = true;
    std::size_t position = 0;
    while (position <= text.size()) {
        const std::size_t newline = text.find('\n', position);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view line = text.substr(position, end - position);
        if (!open) {
            if (auto fence = fenceOf(line);
                fence && !(fence->mark == '`' && fence->rest.find('`') != std::string_view::npos)) {
                open = fence;
                mermaid = isMermaidInfo(fence->rest);
                source.clear();
                firstLine = true;
            }
            if (!mermaid || !open)
                append(false, line);
        } else if (auto fence = fenceOf(line); fence && fence->mark == open->mark &&
                                               fence->length >= open->length &&
                                               firstWord(fence->rest).empty()) {
            if (mermaid)
                append(true, source);
            else
                append(false, line);
            open.reset();
            mermaid = false;
        } else if (mermaid) {
            if (!firstLine)
                source.push_back('\n');
            source.append(line);
            firstLine = false;
        } else {
            append(false, line);
        }
        if (newline == std::string_view::npos)
            break;
        position = newline + 1;
    }
    if (open && mermaid)
        append(true, source);
    return segments;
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
