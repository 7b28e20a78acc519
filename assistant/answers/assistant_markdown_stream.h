#pragma once

// AssistantMarkdownStream: reads an answer as it grows. A text that begins with the text read
// before is read again only from the last line before which every block was final (a list as the
// last block is cut back to the items it had there) and whose next line was complete (a later
// line can still turn a paragraph's last line into a table's head), so
// a streamed answer costs about one reading of the whole instead of one per prefix. Any other text
// is read whole. The blocks are always parse()'s of the text. Not thread-safe.

#include <string>
#include <string_view>
#include <vector>

#include "assistant/answers/assistant_markdown.h"

namespace korvane {

class AssistantMarkdownStream {
public:
    const std::vector<AssistantMarkdown::Block>& read(std::string_view text);

private:
    std::string text_;
    std::vector<AssistantMarkdown::Block> blocks_;
    std::vector<AssistantMarkdown::RestartPoint> restarts_;
};

}  // namespace korvane
