#include "core/logger.h"

#include <dlfcn.h>
#include <sys/syslog.h>
#include <systemd/sd-journal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace korvane {

namespace {

int syslogPriority(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return LOG_DEBUG;
        case LogLevel::Info: return LOG_INFO;
        case LogLevel::Notice: return LOG_NOTICE;
        case LogLevel::Warning: return LOG_WARNING;
        case LogLevel::Error: return LOG_ERR;
        case LogLevel::Fault: return LOG_CRIT;
    }
    return LOG_INFO;
}

// sd_journal_send, found in libsystemd when the journal sink is first needed: a program that never
// logs to the journal (a command-line tool, a run without journald) does not load libsystemd and
// the libraries it pulls in (libgcrypt, the compressors), about 0.8 MB resident from the start.
using JournalSend = decltype(&sd_journal_send);

JournalSend loadJournalSend() {
    void* library = dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    return reinterpret_cast<JournalSend>(dlsym(library, "sd_journal_send"));
}

class JournalSink final : public LogSink {
public:
    explicit JournalSink(JournalSend send) : send_(send) {}

    void write(LogLevel level, std::string_view subsystem, std::string_view category,
               std::string_view message) override {
        send_("MESSAGE=%.*s", static_cast<int>(message.size()), message.data(),
                        "PRIORITY=%d", syslogPriority(level), "KORVANE_SUBSYSTEM=%.*s",
                        static_cast<int>(subsystem.size()), subsystem.data(),
                        "KORVANE_CATEGORY=%.*s", static_cast<int>(category.size()),
                        category.data(), "SYSLOG_IDENTIFIER=korvane", nullptr);
    }

private:
    JournalSend send_;
};

class StandardErrorSink final : public LogSink {
public:
    void write(LogLevel level, std::string_view subsystem, std::string_view category,
               std::string_view message) override {
        std::lock_guard guard(mutex_);
        fmt::print(stderr, "[{}] {}/{}: {}\n", logLevelName(level), subsystem, category, message);
    }

private:
    std::mutex mutex_;
};

std::shared_ptr<LogSink> defaultSink() {
    // The journal's socket exists only where journald runs; elsewhere (containers, CI), or
    // without libsystemd, stderr.
    if (std::filesystem::exists("/run/systemd/journal/socket")) {
        static const JournalSend send = loadJournalSend();
        if (send) return std::make_shared<JournalSink>(send);
    }
    return std::make_shared<StandardErrorSink>();
}

LogLevel levelFromEnvironment() {
    const char* text = std::getenv("KORVANE_LOG_LEVEL");
    if (!text) return LogLevel::Info;
    const std::string_view value = text;
    for (auto level : {LogLevel::Debug, LogLevel::Info, LogLevel::Notice, LogLevel::Warning,
                       LogLevel::Error, LogLevel::Fault}) {
        if (value == logLevelName(level)) return level;
    }
    return LogLevel::Info;
}

bool privateFromEnvironment() {
    const char* text = std::getenv("KORVANE_LOG_PRIVATE");
    return text && std::string_view(text) == "1";
}

std::mutex sinkMutex;
std::shared_ptr<LogSink>& currentSink() {
    static std::shared_ptr<LogSink> sink = defaultSink();
    return sink;
}
std::atomic<LogLevel> minimumLevel{levelFromEnvironment()};
std::atomic<bool> privateEnabled{privateFromEnvironment()};

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Notice: return "notice";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Fault: return "fault";
    }
    return "info";
}

std::shared_ptr<LogSink> setLogSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard guard(sinkMutex);
    auto previous = currentSink();
    currentSink() = sink ? std::move(sink) : defaultSink();
    return previous;
}

void setMinimumLogLevel(LogLevel level) { minimumLevel = level; }
void setPrivateLoggingEnabled(bool enabled) { privateEnabled = enabled; }
bool privateLoggingEnabled() { return privateEnabled; }

bool Logger::enabled(LogLevel level) { return level >= minimumLevel.load(); }

void Logger::write(LogLevel level, std::string_view message) const {
    std::shared_ptr<LogSink> sink;
    {
        std::lock_guard guard(sinkMutex);
        sink = currentSink();
    }
    sink->write(level, subsystem_, category_, message);
}

}  // namespace korvane
