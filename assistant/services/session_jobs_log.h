#pragma once

// The log of the assistant's jobs on sessions and their engine runs: subsystem "app.korvane",
// category "Assistant". Lines carry labels, names, counts and error texts, never a user's or an
// answer's text.

namespace korvane {

class Logger;

const Logger& assistantServiceLog();

}  // namespace korvane
