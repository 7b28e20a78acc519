#include "app/journeys/testing/observed_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace korvane::journeys {

struct ObservedProcess::Output {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::string text;
    // The offset at which each line starts, with the time it came.
    std::vector<std::pair<std::size_t, Clock::time_point>> lines;
    bool lineStart = true;
    // The pipe's read end (non-blocking), read under the mutex; -1 once it is closed.
    int readEnd = -1;
    bool ended = false;
    std::atomic<bool> stop{false};
    std::thread reader;

    // Takes in whatever the pipe holds now, under the mutex, so that the reader thread and a
    // caller that knows the process has ended append in the order it was written. False once
    // the pipe is closed: every writer is gone.
    bool drainLocked() {
        char chunk[4096];
        while (readEnd >= 0) {
            const ssize_t got = ::read(readEnd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return true;
            if (got <= 0) {
                ::close(readEnd);
                readEnd = -1;
                ended = true;
                break;
            }
            const auto now = Clock::now();
            for (ssize_t i = 0; i < got; ++i) {
                if (lineStart)
                    lines.emplace_back(text.size(), now);
                text += chunk[i];
                lineStart = chunk[i] == '\n';
            }
        }
        changed.notify_all();
        return false;
    }
};

std::string ExitStatus::describe() const {
    if (exited)
        return "exit " + std::to_string(code);
    return "signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")";
}

ObservedProcess::ObservedProcess(const std::string& executable,
                                 const std::vector<std::string>& environment,
                                 const std::vector<std::string>& arguments)
    : output_(std::make_shared<Output>()) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    std::vector<std::string> variables = environment;
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = {executable};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (pid_ < 0) {
        pid_ = 0;
        ::close(pipeEnds[0]);
        return;
    }
    group_ = pid_;
    output_->readEnd = pipeEnds[0];
    ::fcntl(output_->readEnd, F_SETFL, ::fcntl(output_->readEnd, F_GETFL) | O_NONBLOCK);
    output_->reader = std::thread([output = output_, readEnd = pipeEnds[0]] {
        while (!output->stop) {
            pollfd readable{readEnd, POLLIN, 0};
            if (::poll(&readable, 1, 200) == 0)
                continue;
            std::lock_guard guard(output->mutex);
            if (!output->drainLocked())
                return;
        }
        std::lock_guard guard(output->mutex);
        if (output->readEnd >= 0)
            ::close(std::exchange(output->readEnd, -1));
        output->ended = true;
        output->changed.notify_all();
    });
}

ObservedProcess::~ObservedProcess() {
    if (pid_ > 0 && !exitStatus()) {
        ::kill(-group_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // A child the program left behind may still hold the pipe open: the reader stops anyway.
    output_->stop = true;
    if (output_->reader.joinable())
        output_->reader.join();
}

bool ObservedProcess::running() {
    return pid_ > 0 && !exitStatus();
}

std::optional<ExitStatus> ObservedProcess::exitStatus() {
    if (status_ || pid_ <= 0)
        return status_;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_)
        return std::nullopt;
    ExitStatus ended;
    ended.exited = WIFEXITED(status);
    ended.code = ended.exited ? WEXITSTATUS(status) : 0;
    ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // All it wrote is in the pipe now: taken in before its end is told, so that what it printed
    // last (a helper's one answer, a sanitizer's report) is never read as missing.
    {
        std::lock_guard guard(output_->mutex);
        output_->drainLocked();
    }
    status_ = ended;
    return status_;
}

std::optional<ExitStatus> ObservedProcess::waitForExit(std::chrono::milliseconds within) {
    const auto deadline = Clock::now() + within;
    while (!exitStatus() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return exitStatus();
}

bool ObservedProcess::follow(pid_t successor) {
    if (pid_ <= 0 || !exitStatus())
        return false;
    // Looks without reaping: a successor that has ended already is reaped by exitStatus().
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(successor), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return false;
    pid_ = successor;
    status_.reset();
    return true;
}

void ObservedProcess::sendSignal(int signalNumber) {
    if (running())
        ::kill(pid_, signalNumber);
}

std::string ObservedProcess::output() const {
    std::lock_guard guard(output_->mutex);
    return output_->text;
}

std::string ObservedProcess::outputTail(std::size_t lines) const {
    std::lock_guard guard(output_->mutex);
    const auto& starts = output_->lines;
    if (starts.size() <= lines)
        return output_->text;
    return output_->text.substr(starts[starts.size() - lines].first);
}

std::string ObservedProcess::sanitizerReport() const {
    const std::string text = output();
    // A report opens with "==PID==ERROR:" (LeakSanitizer's too), a fatal signal's
    // "Sanitizer:DEADLYSIGNAL", the allocator's own "Sanitizer: CHECK failed" when the heap is
    // too damaged to report on, or UBSan's "runtime error:".
    std::size_t start = std::string::npos;
    for (const char* opening : {"==ERROR: ", "Sanitizer:DEADLYSIGNAL", "Sanitizer: CHECK failed",
                                ": runtime error: ", "==WARNING: "}) {
        const std::size_t at = text.find(opening);
        if (at != std::string::npos)
            start = std::min(start, at);
    }
    if (start == std::string::npos)
        return {};
    start = text.rfind('\n', start);
    start = start == std::string::npos ? 0 : start + 1;
    // Reports end with "==PID==ABORTING" or a SUMMARY line; keep all that follows.
    return text.substr(start);
}

std::size_t ObservedProcess::outputMark() const {
    std::lock_guard guard(output_->mutex);
    return output_->text.size();
}

std::optional<Clock::time_point> ObservedProcess::waitForLine(const std::string& text,
                                                              std::chrono::milliseconds within,
                                                              std::size_t mark) {
    const auto deadline = Clock::now() + within;
    std::unique_lock lock(output_->mutex);
    for (;;) {
        const std::size_t at = output_->text.find(text, mark);
        if (at != std::string::npos) {
            // The time of the line the text starts in.
            auto line = output_->lines.rbegin();
            while (line != output_->lines.rend() && line->first > at)
                ++line;
            return line != output_->lines.rend() ? line->second : Clock::now();
        }
        if (output_->ended || Clock::now() >= deadline)
            return std::nullopt;
        output_->changed.wait_until(
            lock, std::min(deadline, Clock::now() + std::chrono::milliseconds(100)));
    }
}

std::vector<std::pair<Clock::time_point, std::string>> ObservedProcess::linesAfter(
    std::size_t mark) const {
    std::lock_guard guard(output_->mutex);
    std::vector<std::pair<Clock::time_point, std::string>> lines;
    const auto& starts = output_->lines;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i].first < mark)
            continue;
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1].first : output_->text.size();
        std::string line = output_->text.substr(starts[i].first, end - starts[i].first);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        lines.emplace_back(starts[i].second, std::move(line));
    }
    return lines;
}

bool ObservedProcess::printed(const std::string& text, std::size_t mark) const {
    std::lock_guard guard(output_->mutex);
    return output_->text.find(text, mark) != std::string::npos;
}

}  // namespace korvane::journeys
