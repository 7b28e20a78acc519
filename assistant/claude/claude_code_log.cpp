#include "assistant/claude/claude_code_log.h"

#include "core/logger.h"

namespace korvane {

const Logger& claudeCodeLogger() {
    static const Logger logger("app.korvane", "ClaudeCode");
    return logger;
}

}  // namespace korvane
