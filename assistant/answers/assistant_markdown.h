#pragma once

// AssistantMarkdown: the one reader of the Markdown-like text of assistant answers. parse() turns
// an answer into a flat list of blocks: paragraphs, headings, bullet and numbered lists, fenced
// code, Mermaid diagrams and pipe tables. Nothing nests (a list item is one line, quotes and nested
// lists are not recognised), and inline markup (emphasis, code spans, links) stays untouched in
// the block texts for the answer view to render. The reader is line-oriented, never fails (every
// input gives a list of blocks, possibly empty) and holds no state: every function is pure and
// may run on any thread. A carriage return before a line feed goes with the line feed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class AssistantMarkdown {
public:
    AssistantMarkdown() = delete;

    struct Table {
        enum class Alignment { leading, center, trailing };

        // At least one cell.
        std::vector<std::string> header;
        // One per header cell.
        std::vector<Alignment> alignments;
        // Every row has exactly as many cells as the header; may be empty.
        std::vector<std::vector<std::string>> rows;

        bool operator==(const Table&) const = default;
    };

    struct BulletItem {
        // 0 to 3: the nesting depth shown as indentation.
        int level = 0;
        // May be empty.
        std::string text;

        bool operator==(const BulletItem&) const = default;
    };

    struct NumberedItem {
        // The numeric characters as written ("1", "02"); never renumbered.
        std::string number;
        std::string text;

        bool operator==(const NumberedItem&) const = default;
    };

    struct Block {
        enum class Kind { paragraph, heading, bullets, numbered, code, diagram, table };

        Kind kind = Kind::paragraph;
        // paragraph: its trimmed lines joined with "\n"; heading: its text; code: the code
        // lines joined with "\n" (no final line break); diagram: the Mermaid source, untrimmed.
        std::string text;
        // code: the fence's language word as written, if any.
        std::optional<std::string> language;
        std::vector<BulletItem> bullets;
        std::vector<NumberedItem> numbered;
        Table table;

        static Block paragraph(std::string text);
        static Block heading(std::string text);
        static Block bulletList(std::vector<BulletItem> items);
        static Block numberedList(std::vector<NumberedItem> items);
        static Block code(std::string text, std::optional<std::string> language);
        static Block diagram(std::string source);
        static Block tableBlock(Table table);

        bool operator==(const Block&) const = default;
    };

    // A fence line: the character repeated (backtick or tilde), how many in a row (at least 3),
    // how many spaces and tabs stand before them, and the language of an opening fence.
    struct Fence {
        char marker = '`';
        std::size_t length = 3;
        std::size_t indent = 0;
        std::optional<std::string> language;

        bool operator==(const Fence&) const = default;
    };

    // The whole reader.
    static std::vector<Block> parse(std::string_view text);

    // A line of a text where reading may start again: no fence or paragraph is open there, and
    // `blocks` blocks were read by then. Every block before it is final whatever follows, but
    // for a list or table as the last block, which later items or rows still join: it had
    // `lastItems` of them then, and `inTable` says whether the line may still be a row of it.
    // `offset` is where the line starts in the text.
    struct RestartPoint {
        std::size_t offset = 0;
        std::size_t blocks = 0;
        std::size_t lastItems = 0;
        bool inTable = false;
    };
    // parse() of `text` from the restart point `from` on, given `blocks`, the blocks of the text
    // before it as they were there; the restart points met are added to `restarts`.
    static void parseFrom(std::string_view text, const RestartPoint& from,
                          std::vector<Block>& blocks, std::vector<RestartPoint>& restarts);

    // Recognisers of single lines, used by parse().
    static std::optional<Fence> fence(std::string_view line);
    static bool isClosingFence(std::string_view line, char marker, std::size_t length);
    // The line with at most `count` leading spaces and tabs removed.
    static std::string_view removingIndent(std::string_view line, std::size_t count);
    // Always at least one cell; "\|" is an escaped pipe inside a cell.
    static std::vector<std::string> tableCells(std::string_view line);
    // A table without rows when `line` and `separator` make a table's head.
    static std::optional<Table> tableHead(std::string_view line, std::string_view separator);
    // Given the trimmed line.
    static std::optional<std::string> heading(std::string_view line);
    // Given the untrimmed line: its indentation sets the level.
    static std::optional<BulletItem> bulletItem(std::string_view line);
    // Given the trimmed line.
    static std::optional<NumberedItem> numberedItem(std::string_view line);
};

}  // namespace korvane
