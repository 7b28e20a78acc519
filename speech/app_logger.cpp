#include "speech/app_logger.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <mutex>

namespace korvane::speech {

namespace {

struct SharedConfiguration {
    std::mutex lock;
    AppLogger::Configuration value;
};

SharedConfiguration& configuration() {
    static SharedConfiguration shared;
    return shared;
}

AppLogger::Configuration configurationSnapshot() {
    auto& shared = configuration();
    std::lock_guard guard(shared.lock);
    return shared.value;
}

// Guarded although the subsystem is meant to be set once at start: an unguarded std::string
// read while another thread assigns it is undefined behaviour.
std::mutex subsystemLock;
std::string& defaultSubsystemStorage() {
    static std::string subsystem = "com.tamberforge";
    return subsystem;
}

std::atomic<int> errorDescriptor{-1};
std::atomic<int> outputDescriptor{-1};

LogLevel coreLevel(AppLogger::Level level) {
    switch (level) {
        case AppLogger::Level::debug:
            return LogLevel::Debug;
        case AppLogger::Level::info:
            return LogLevel::Info;
        case AppLogger::Level::notice:
            return LogLevel::Notice;
        case AppLogger::Level::warning:
            return LogLevel::Warning;
        case AppLogger::Level::error:
            return LogLevel::Error;
        case AppLogger::Level::fault:
            return LogLevel::Fault;
    }
    return LogLevel::Info;
}

// Local wall time as HH:mm:ss.SSS.
std::string consoleTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec,
                       millis);
}

void writeConsoleLine(AppLogger::Level level, std::string_view category, std::string_view message) {
    const std::string line = fmt::format("[{}] [{}] [Tamberlune.{}] {}\n", consoleTime(),
                                         AppLogger::consoleName(level), category, message);
    const int redirectedError = errorDescriptor.load();
    const int fd = redirectedError >= 0 ? redirectedError : STDERR_FILENO;
    // One write call per line, so lines from different threads do not interleave mid-line; a
    // short write (a full pipe) or an interrupted one continues with the rest.
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (rest.empty())
        return;
    const std::string failure =
        fmt::format("Failed to write to stderr: {}\n", std::strerror(errno));
    const int redirectedOutput = outputDescriptor.load();
    const int out = redirectedOutput >= 0 ? redirectedOutput : STDOUT_FILENO;
    // Nothing more can be done when standard output fails as well.
    [[maybe_unused]] const ssize_t ignored = ::write(out, failure.data(), failure.size());
}

}  // namespace

AppLogger::AppLogger(std::string category) : AppLogger(defaultSubsystem(), std::move(category)) {}

AppLogger::AppLogger(std::string subsystem, std::string category)
    : logger_(std::move(subsystem), std::move(category)) {}

void AppLogger::log(Level level, std::string_view message) const {
    const Configuration config = configurationSnapshot();
    if (level < config.minimumLevel)
        return;
    if (Logger::enabled(coreLevel(level)))
        logger_.log(coreLevel(level), "{}", message);
    if (level >= Level::warning && config.mirrorsToConsole) {
        writeConsoleLine(level, logger_.category(), message);
    }
}

bool AppLogger::isEnabled(Level level) {
    const Configuration config = configurationSnapshot();
    if (level < config.minimumLevel)
        return false;
    return Logger::enabled(coreLevel(level)) ||
           (level >= Level::warning && config.mirrorsToConsole);
}

AppLogger::Level AppLogger::minimumLevel() {
    return configurationSnapshot().minimumLevel;
}

void AppLogger::setMinimumLevel(Level level) {
    auto& shared = configuration();
    std::lock_guard guard(shared.lock);
    shared.value.minimumLevel = level;
}

bool AppLogger::mirrorsToConsole() {
    return configurationSnapshot().mirrorsToConsole;
}

void AppLogger::setMirrorsToConsole(bool mirrors) {
    auto& shared = configuration();
    std::lock_guard guard(shared.lock);
    shared.value.mirrorsToConsole = mirrors;
}

std::string AppLogger::defaultSubsystem() {
    std::lock_guard guard(subsystemLock);
    return defaultSubsystemStorage();
}

void AppLogger::setDefaultSubsystem(std::string subsystem) {
    std::lock_guard guard(subsystemLock);
    defaultSubsystemStorage() = std::move(subsystem);
}

std::string_view AppLogger::consoleName(Level level) {
    switch (level) {
        case Level::debug:
            return "DEBUG";
        case Level::info:
            return "INFO";
        case Level::notice:
            return "NOTICE";
        case Level::warning:
            return "WARN";
        case Level::error:
            return "ERROR";
        case Level::fault:
            return "FAULT";
    }
    return "INFO";
}

void AppLogger::setConsoleDescriptorsForTest(int errorFd, int outputFd) {
    errorDescriptor = errorFd;
    outputDescriptor = outputFd;
}

}  // namespace korvane::speech
