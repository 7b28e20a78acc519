#pragma once

// The log of the assistant service, its engine runs and its jobs on sessions: subsystem "app.korvane",
// category "Assistant". Lines carry labels, names, counts and error texts, never a user's or an
// answer's text.

namespace korvane {

class Logger;

const Logger& assistantServiceLog();

}  // namespace korvane
