#pragma once

// AppLogger: the speech package's logger value, a thin adapter over core's Logger. Each component
// keeps one, made from a category (its type name) and the package's subsystem. Messages are fmt
// format strings; values that may identify the user or hold their content (paths, URLs, user text,
// error texts that carry them) are passed as privateValue() and appear as "<private>" unless
// private logging is on (core/logger.h). Every message goes to core's Logger under the subsystem
// and category; warnings, errors and faults are also written to standard error as one line
// "[HH:mm:ss.SSS] [WARN] [Tamberlune.<category>] <message>". A process-wide configuration (minimum
// level, console mirror on/off) filters both outputs, before any message is formatted. Safe from
// any thread; the logger never fails its caller.

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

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

    // The single writing operation: `message` is written as it is (braces included).
    void log(Level level, std::string_view message) const;

    // The message formatted from `format` and `args`, when `level` is written anywhere.
    template <class... Args>
    void log(Level level, fmt::format_string<Args...> format, Args&&... args) const {
        if (isEnabled(level))
            log(level, std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::debug, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void notice(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::notice, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::warning, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::error, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void fault(fmt::format_string<Args...> format, Args&&... args) const {
        log(Level::fault, format, std::forward<Args>(args)...);
    }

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
