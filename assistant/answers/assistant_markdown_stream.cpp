#include "assistant/answers/assistant_markdown_stream.h"

namespace korvane {

const std::vector<AssistantMarkdown::Block>& AssistantMarkdownStream::read(std::string_view text) {
    AssistantMarkdown::RestartPoint from;
    if (text.starts_with(text_)) {
        // The last restart point whose line the earlier text already ended with a line feed:
        // everything read before it stays as it was, but for the items or rows that a list or
        // table as the last block took from there on.
        for (std::size_t i = restarts_.size(); i-- > 0;) {
            if (text_.find('\n', restarts_[i].offset) != std::string::npos) {
                from = restarts_[i];
                restarts_.resize(i);
                break;
            }
        }
    }
    if (from.offset == 0) {
        from = {};
        restarts_.clear();
    }
    blocks_.resize(from.blocks);
    if (!blocks_.empty()) {
        AssistantMarkdown::Block& last = blocks_.back();
        if (last.kind == AssistantMarkdown::Block::Kind::bullets)
            last.bullets.resize(from.lastItems);
        else if (last.kind == AssistantMarkdown::Block::Kind::numbered)
            last.numbered.resize(from.lastItems);
        else if (last.kind == AssistantMarkdown::Block::Kind::table)
            last.table.rows.resize(from.lastItems);
    }
    if (from.offset > 0)
        text_.append(text.substr(text_.size()));  // only what was added
    else
        text_.assign(text);
    AssistantMarkdown::parseFrom(text_, from, blocks_, restarts_);
    return blocks_;
}

}  // namespace korvane
