#pragma once

// Logger: the project's one logging path. Each logger names a subsystem and a category; messages
// are fmt format strings. Values that may identify the user or hold their content are wrapped in
// privateValue() and appear as "<private>" unless private logging is switched on for debugging
// (KORVANE_LOG_PRIVATE=1). Messages go to the systemd journal when one is running, else to
// standard error. Safe from any thread.

#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace korvane {

enum class LogLevel { Debug, Info, Notice, Warning, Error, Fault };

std::string_view logLevelName(LogLevel level);

// Where finished log lines go.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view subsystem, std::string_view category,
                       std::string_view message) = 0;
};

// Replaces the process-wide sink (for tests); returns the previous one. Passing null restores the
// default sink.
std::shared_ptr<LogSink> setLogSink(std::shared_ptr<LogSink> sink);
void setMinimumLogLevel(LogLevel level);
void setPrivateLoggingEnabled(bool enabled);
bool privateLoggingEnabled();

template <class T>
struct PrivateValue {
    const T& value;
};

// Marks a value as private: it is redacted in log output.
template <class T>
PrivateValue<T> privateValue(const T& value) {
    return {value};
}

class Logger {
public:
    Logger(std::string subsystem, std::string category)
        : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const {
        log(LogLevel::Debug, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        log(LogLevel::Info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void notice(fmt::format_string<Args...> format, Args&&... args) const {
        log(LogLevel::Notice, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) const {
        log(LogLevel::Warning, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        log(LogLevel::Error, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void fault(fmt::format_string<Args...> format, Args&&... args) const {
        log(LogLevel::Fault, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    void log(LogLevel level, fmt::format_string<Args...> format, Args&&... args) const {
        if (!enabled(level))
            return;
        write(level, fmt::format(format, std::forward<Args>(args)...));
    }

    static bool enabled(LogLevel level);
    const std::string& subsystem() const { return subsystem_; }
    const std::string& category() const { return category_; }

private:
    void write(LogLevel level, std::string_view message) const;

    std::string subsystem_;
    std::string category_;
};

}  // namespace korvane

// A private value takes no format spec ("{}" only). The formatter needs only <fmt/core.h>, which
// is all that this header, included nearly everywhere, brings in.
template <class T>
struct fmt::formatter<korvane::PrivateValue<T>> {
    constexpr auto parse(fmt::format_parse_context& context) {
        auto end = context.begin();
        if (end != context.end() && *end != '}')
            context.on_error("a private value takes no spec");
        return end;
    }
    // The text is made with fmt::format and copied out: formatting into the context's own output
    // needs <fmt/format.h>'s inline definitions, which the shared fmt library does not export.
    template <class Context>
    auto format(const korvane::PrivateValue<T>& wrapped, Context& context) const {
        const std::string text = korvane::privateLoggingEnabled() ? fmt::format("{}", wrapped.value)
                                                                  : std::string("<private>");
        auto out = context.out();
        for (const char c : text)
            *out++ = c;
        return out;
    }
};
