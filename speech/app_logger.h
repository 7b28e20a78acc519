#pragma once

// AppLogger: the speech package's logger value. Each component keeps one, made from a category
// (its type name) and the package's subsystem. Messages go to core's Logger under that subsystem
// and category; warnings, errors and faults are also written to standard error as one line
// "[HH:mm:ss.SSS] [WARN] [Tamberlune.<category>] <message>". A process-wide configuration (minimum
// level, console mirror on/off) filters both outputs. Safe from any thread; the logger never fails
// its caller.

#include <string>
#include <string_view>

#include "core/logger.h"

namespace korvane::speech {

class AppLogger {
public:
    enum class Level { debug = 0, info = 1, notice = 2, warning = 3, error = 4, fault = 5 };

    struct Configuration {
        Level minimumLevel = Level::debug;
        bool mirrorsToConsole = true;
        bool operator==(const Configuration&) const = default;
    };

    // Uses the current default subsystem.
    explicit AppLogger(std::string category);
    AppLogger(std::string subsystem, std::string category);

    // The single writing operation; the message is complete text (nothing is deferred).
    void log(Level level, std::string_view message) const;
    void debug(std::string_view message) const { log(Level::debug, message); }
    void info(std::string_view message) const { log(Level::info, message); }
    void notice(std::string_view message) const { log(Level::notice, message); }
    void warning(std::string_view message) const { log(Level::warning, message); }
    void error(std::string_view message) const { log(Level::error, message); }
    void fault(std::string_view message) const { log(Level::fault, message); }

    const std::string& subsystem() const { return logger_.subsystem(); }
    const std::string& category() const { return logger_.category(); }

    // Process-wide settings, each read or written under the configuration lock.
    // True when a message of `level` would be written anywhere, so that a caller can skip
    // composing one that nobody reads.
    static bool isEnabled(Level level);
    static Level minimumLevel();
    static void setMinimumLevel(Level level);
    static bool mirrorsToConsole();
    static void setMirrorsToConsole(bool mirrors);

    // The subsystem of loggers made without one ("com.tamberforge" at start). Read when a logger
    // is made, so a change affects only loggers made afterwards. Set it before any component is
    // constructed.
    static std::string defaultSubsystem();
    static void setDefaultSubsystem(std::string subsystem);

    // The console name of a level: "DEBUG", "INFO", "NOTICE", "WARN", "ERROR", "FAULT".
    static std::string_view consoleName(Level level);

    // Redirects the console mirror (normally standard error, with failures reported on standard
    // output) to other descriptors; a negative value restores the standard one.
    static void setConsoleDescriptorsForTest(int errorDescriptor, int outputDescriptor);

private:
    Logger logger_;
};

}  // namespace korvane::speech
