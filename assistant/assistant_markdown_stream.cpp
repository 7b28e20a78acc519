#include "assistant/assistant_markdown_stream.h"

namespace korvane {

const std::vector<AssistantMarkdown::Block>& AssistantMarkdownStream::read(std::string_view text) {
    std::size_t from = 0;
    std::size_t kept = 0;
    if (text.starts_with(text_)) {
        // The last restart point whose line the earlier text already ended with a line feed:
        // everything read before it stays as it was.
        for (std::size_t i = restarts_.size(); i-- > 0;) {
            if (text_.find('\n', restarts_[i].offset) != std::string::npos) {
                from = restarts_[i].offset;
                kept = restarts_[i].blocks;
                restarts_.resize(i);
                break;
            }
        }
    }
    if (from == 0) {
        kept = 0;
        restarts_.clear();
    }
    blocks_.resize(kept);
    if (from > 0)
        text_.append(text.substr(text_.size()));  // only what was added
    else
        text_.assign(text);
    AssistantMarkdown::parseFrom(text_, from, blocks_, restarts_);
    return blocks_;
}

}  // namespace korvane
