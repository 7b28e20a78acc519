#include "platform/system/child_process.h"

namespace korvane::platform {

void OutputLineSplitter::append(std::string_view chunk) {
    if (!onLine_)
        return;
    pending_.append(chunk);
    std::size_t lineStart = 0;
    for (;;) {
        const auto feed = pending_.find('\n', scanned_);
        if (feed == std::string::npos)
            break;
        onLine_(std::string_view(pending_).substr(lineStart, feed - lineStart));
        lineStart = feed + 1;
        scanned_ = lineStart;
    }
    if (lineStart > 0) {
        pending_.erase(0, lineStart);
    }
    scanned_ = pending_.size();
}

void OutputLineSplitter::finish() {
    if (onLine_ && !pending_.empty())
        onLine_(pending_);
    pending_.clear();
    scanned_ = 0;
}

}  // namespace korvane::platform
