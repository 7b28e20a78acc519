#include "assistant/answers/assistant_markdown.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace korvane {
namespace assistant_markdown_text {

// The code point at `offset` and its byte length; an invalid byte reads as U+FFFD of length 1.
struct CodePoint {
    UChar32 value = 0;
    std::size_t length = 0;
};

CodePoint codePointAt(std::string_view text, std::size_t offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto end = static_cast<int32_t>(offset);
    UChar32 value = 0;
    U8_NEXT_OR_FFFD(bytes, end, static_cast<int32_t>(text.size()), value);
    return {value, static_cast<std::size_t>(end) - offset};
}

// The start of the code point that ends at `end`.
std::size_t codePointStartBefore(std::string_view text, std::size_t end) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto start = static_cast<int32_t>(end);
    UChar32 value = 0;
    U8_PREV_OR_FFFD(bytes, 0, start, value);
    return static_cast<std::size_t>(start);
}

// Horizontal white space: tab and the Unicode space separators (space, no-break space, ...).
bool isHorizontalSpace(UChar32 c) {
    return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

bool isSpaceOrNewline(UChar32 c) {
    return isHorizontalSpace(c) || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

template <typename IsSpace>
std::string_view trimmedBy(std::string_view text, IsSpace isSpace) {
    std::size_t start = 0;
    while (start < text.size()) {
        const CodePoint c = codePointAt(text, start);
        if (!isSpace(c.value))
            break;
        start += c.length;
    }
    std::size_t end = text.size();
    while (end > start) {
        const std::size_t before = codePointStartBefore(text, end);
        if (!isSpace(codePointAt(text, before).value))
            break;
        end = before;
    }
    return text.substr(start, end - start);
}

std::string_view trimmed(std::string_view text) {
    return trimmedBy(text, isHorizontalSpace);
}

std::string_view trimmedOfNewlines(std::string_view text) {
    return trimmedBy(text, isSpaceOrNewline);
}

std::size_t leadingSpacesAndTabs(std::string_view line) {
    std::size_t count = 0;
    while (count < line.size() && (line[count] == ' ' || line[count] == '\t'))
        ++count;
    return count;
}

// The first whitespace-separated word of `text`.
std::string_view firstWord(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size()) {
        const CodePoint c = codePointAt(text, end);
        if (isSpaceOrNewline(c.value))
            break;
        end += c.length;
    }
    return text.substr(0, end);
}

bool isNumeric(UChar32 c) {
    return u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

std::string joined(const std::vector<std::string_view>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text.push_back('\n');
        text.append(lines[i]);
    }
    return text;
}

// The text cut at every line feed, a carriage return before one going with it.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t position = 0;
    while (true) {
        const std::size_t newline = text.find('\n', position);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(position, end - position);
        if (newline != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (newline == std::string_view::npos)
            return lines;
        position = newline + 1;
    }
}

}  // namespace assistant_markdown_text

namespace text = assistant_markdown_text;
using Block = AssistantMarkdown::Block;

Block Block::paragraph(std::string text) {
    Block block;
    block.kind = Kind::paragraph;
    block.text = std::move(text);
    return block;
}

Block Block::heading(std::string text) {
    Block block;
    block.kind = Kind::heading;
    block.text = std::move(text);
    return block;
}

Block Block::bulletList(std::vector<BulletItem> items) {
    Block block;
    block.kind = Kind::bullets;
    block.bullets = std::move(items);
    return block;
}

Block Block::numberedList(std::vector<NumberedItem> items) {
    Block block;
    block.kind = Kind::numbered;
    block.numbered = std::move(items);
    return block;
}

Block Block::code(std::string text, std::optional<std::string> language) {
    Block block;
    block.kind = Kind::code;
    block.text = std::move(text);
    block.language = std::move(language);
    return block;
}

Block Block::diagram(std::string source) {
    Block block;
    block.kind = Kind::diagram;
    block.text = std::move(source);
    return block;
}

Block Block::tableBlock(Table table) {
    Block block;
    block.kind = Kind::table;
    block.table = std::move(table);
    return block;
}

std::optional<AssistantMarkdown::Fence> AssistantMarkdown::fence(std::string_view line) {
    const std::size_t indent = text::leadingSpacesAndTabs(line);
    if (indent >= line.size() || (line[indent] != '`' && line[indent] != '~'))
        return std::nullopt;
    const char marker = line[indent];
    std::size_t end = indent;
    while (end < line.size() && line[end] == marker)
        ++end;
    if (end - indent < 3)
        return std::nullopt;
    const std::string_view info = text::trimmedOfNewlines(line.substr(end));
    // Three backticks with more backticks after them open an inline code span, not a fence.
    if (marker == '`' && info.find('`') != std::string_view::npos)
        return std::nullopt;
    Fence fence{marker, end - indent, indent, std::nullopt};
    std::string_view word = text::firstWord(info);
    const auto isWrapper = [](char c) { return c == '{' || c == '}' || c == '.'; };
    while (!word.empty() && isWrapper(word.front()))
        word.remove_prefix(1);
    while (!word.empty() && isWrapper(word.back()))
        word.remove_suffix(1);
    if (!word.empty())
        fence.language = std::string(word);
    return fence;
}

bool AssistantMarkdown::isClosingFence(std::string_view line, char marker, std::size_t length) {
    const std::optional<Fence> found = fence(line);
    if (!found || found->marker != marker || found->length < length)
        return false;
    const std::string_view bare = text::trimmedOfNewlines(line);
    return std::all_of(bare.begin(), bare.end(), [marker](char c) { return c == marker; });
}

std::string_view AssistantMarkdown::removingIndent(std::string_view line, std::size_t count) {
    return line.substr(std::min(text::leadingSpacesAndTabs(line), count));
}

std::vector<std::string> AssistantMarkdown::tableCells(std::string_view line) {
    std::string_view rest = text::trimmed(line);
    if (rest.starts_with('|'))
        rest.remove_prefix(1);
    if (rest.ends_with('|') && !(rest.size() >= 2 && rest[rest.size() - 2] == '\\'))
        rest.remove_suffix(1);
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] == '|') {
            cell.push_back('|');
            ++i;
        } else if (rest[i] == '|') {
            cells.emplace_back(text::trimmed(cell));
            cell.clear();
        } else {
            cell.push_back(rest[i]);
        }
    }
    cells.emplace_back(text::trimmed(cell));
    return cells;
}

std::optional<AssistantMarkdown::Table> AssistantMarkdown::tableHead(std::string_view line,
                                                                     std::string_view separator) {
    if (line.find('|') == std::string_view::npos || separator.find('|') == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> header = tableCells(line);
    const std::vector<std::string> marks = tableCells(separator);
    if (header.size() != marks.size())
        return std::nullopt;
    Table table;
    for (const std::string& mark : marks) {
        std::string_view dashes = mark;
        const bool leadingColon = dashes.starts_with(':');
        while (dashes.starts_with(':'))
            dashes.remove_prefix(1);
        const bool trailingColon = dashes.ends_with(':');
        while (dashes.ends_with(':'))
            dashes.remove_suffix(1);
        if (dashes.empty() || dashes.find_first_not_of('-') != std::string_view::npos)
            return std::nullopt;
        if (leadingColon && trailingColon)
            table.alignments.push_back(Table::Alignment::center);
        else if (trailingColon)
            table.alignments.push_back(Table::Alignment::trailing);
        else
            table.alignments.push_back(Table::Alignment::leading);
    }
    table.header = std::move(header);
    return table;
}

std::optional<std::string> AssistantMarkdown::heading(std::string_view line) {
    std::size_t hashes = 0;
    while (hashes < line.size() && line[hashes] == '#')
        ++hashes;
    if (hashes < 1 || hashes > 6)
        return std::nullopt;
    const std::string_view rest = line.substr(hashes);
    if (rest.empty() || rest.front() != ' ')
        return std::nullopt;
    return std::string(text::trimmed(rest));
}

std::optional<AssistantMarkdown::BulletItem> AssistantMarkdown::bulletItem(std::string_view line) {
    const std::size_t indent = text::leadingSpacesAndTabs(line);
    std::string_view rest = line.substr(indent);
    constexpr std::string_view kBulletSign = "\u2022";
    std::size_t markerLength = 0;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '*' || rest.front() == '+'))
        markerLength = 1;
    else if (rest.starts_with(kBulletSign))
        markerLength = kBulletSign.size();
    if (markerLength == 0 || rest.size() <= markerLength || rest[markerLength] != ' ')
        return std::nullopt;
    int width = 0;
    for (std::size_t i = 0; i < indent; ++i)
        width += line[i] == '\t' ? 2 : 1;
    return BulletItem{std::min(width / 2, 3),
                      std::string(text::trimmed(rest.substr(markerLength + 1)))};
}

std::optional<AssistantMarkdown::NumberedItem> AssistantMarkdown::numberedItem(
    std::string_view line) {
    std::size_t end = 0;
    int digits = 0;
    while (end < line.size()) {
        const text::CodePoint c = text::codePointAt(line, end);
        if (!text::isNumeric(c.value))
            break;
        end += c.length;
        if (++digits > 3)
            return std::nullopt;
    }
    if (digits == 0 || end + 1 >= line.size() || (line[end] != '.' && line[end] != ')') ||
        line[end + 1] != ' ')
        return std::nullopt;
    return NumberedItem{std::string(line.substr(0, end)),
                        std::string(text::trimmed(line.substr(end + 2)))};
}

std::vector<Block> AssistantMarkdown::parse(std::string_view input) {
    std::vector<Block> blocks;
    std::vector<RestartPoint> restarts;
    parseFrom(input, RestartPoint{}, blocks, restarts);
    return blocks;
}

void AssistantMarkdown::parseFrom(std::string_view input, const RestartPoint& from,
                                  std::vector<Block>& blocks, std::vector<RestartPoint>& restarts) {
    const std::vector<std::string_view> lines = text::linesOf(input.substr(from.offset));
    std::vector<std::string_view> paragraph;
    std::optional<Fence> open;
    std::vector<std::string_view> fenced;
    // The last block is a table that a line with a pipe adds a row to.
    bool inTable = from.inTable;

    const auto flushParagraph = [&] {
        if (paragraph.empty())
            return;
        blocks.push_back(Block::paragraph(text::joined(paragraph)));
        paragraph.clear();
    };
    const auto closeFence = [&] {
        std::string code = text::joined(fenced);
        std::string lowered = open->language.value_or("");
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lowered == "mermaid" && !text::trimmedOfNewlines(code).empty())
            blocks.push_back(Block::diagram(std::move(code)));
        else
            blocks.push_back(Block::code(std::move(code), open->language));
        open.reset();
        fenced.clear();
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!open && paragraph.empty()) {
            const std::size_t lastItems = blocks.empty() ? 0
                                                         : blocks.back().bullets.size() +
                                                               blocks.back().numbered.size() +
                                                               blocks.back().table.rows.size();
            restarts.push_back({static_cast<std::size_t>(line.data() - input.data()), blocks.size(),
                                lastItems, inTable});
        }
        if (inTable) {
            if (line.find('|') != std::string_view::npos) {
                Table& table = blocks.back().table;
                std::vector<std::string> cells = tableCells(line);
                cells.resize(table.header.size());
                table.rows.push_back(std::move(cells));
                continue;
            }
            inTable = false;
        }
        if (open) {
            if (isClosingFence(line, open->marker, open->length))
                closeFence();
            else
                fenced.push_back(removingIndent(line, open->indent));
            continue;
        }
        if (std::optional<Fence> opening = fence(line)) {
            flushParagraph();
            open = std::move(opening);
            continue;
        }
        const std::string_view trimmedLine = text::trimmed(line);
        if (trimmedLine.empty()) {
            flushParagraph();
            continue;
        }
        if (i + 1 < lines.size()) {
            if (std::optional<Table> table = tableHead(trimmedLine, lines[i + 1])) {
                flushParagraph();
                blocks.push_back(Block::tableBlock(std::move(*table)));
                inTable = true;
                ++i;  // the separator line
                continue;
            }
        }
        if (std::optional<std::string> title = heading(trimmedLine)) {
            flushParagraph();
            blocks.push_back(Block::heading(std::move(*title)));
        } else if (std::optional<BulletItem> bullet = bulletItem(line)) {
            flushParagraph();
            if (blocks.empty() || blocks.back().kind != Block::Kind::bullets)
                blocks.push_back(Block::bulletList({}));
            blocks.back().bullets.push_back(std::move(*bullet));
        } else if (std::optional<NumberedItem> item = numberedItem(trimmedLine)) {
            flushParagraph();
            if (blocks.empty() || blocks.back().kind != Block::Kind::numbered)
                blocks.push_back(Block::numberedList({}));
            blocks.back().numbered.push_back(std::move(*item));
        } else {
            paragraph.push_back(trimmedLine);
        }
    }
    // An unclosed fence is never a diagram, and one without lines adds nothing.
    if (open && !fenced.empty())
        blocks.push_back(Block::code(text::joined(fenced), open->language));
    flushParagraph();
}

}  // namespace korvane
