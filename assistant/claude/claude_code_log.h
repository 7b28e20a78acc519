#pragma once

// The logger of the `claude` tool's engine and its runs (questions, prompts and answers are never
// logged). Any thread.

namespace korvane {

class Logger;

const Logger& claudeCodeLogger();

}  // namespace korvane
