#include "app/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace korvane::app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

std::atomic<int> signalPipe{-1};  // write end, read by the handler
struct sigaction previousActions[std::size(kSignals)];

void onSignal(int signalNumber) {
    const int savedErrno = errno;
    const int fd = signalPipe.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // Non-blocking: when the pipe is full the signal is already pending there anyway.
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

Result<std::unique_ptr<TerminationSignals>> TerminationSignals::install(Handler handler) {
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        return fail("signal-pipe",
                    std::string("Could not create the signal pipe: ") + std::strerror(errno));
    }
    int expected = -1;
    if (!signalPipe.compare_exchange_strong(expected, fds[1])) {
        ::close(fds[0]);
        ::close(fds[1]);
        return fail("signals-installed", "Termination signals are already being watched.");
    }
    std::unique_ptr<TerminationSignals> watcher(
        new TerminationSignals(fds[0], fds[1], std::move(handler)));

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &action, &previousActions[i]);
    }
    return watcher;
}

TerminationSignals::TerminationSignals(int readFd, int writeFd, Handler handler)
    : readFd_(readFd),
      writeFd_(writeFd),
      handler_(std::move(handler)),
      notifier_(std::make_unique<QSocketNotifier>(readFd, QSocketNotifier::Read)) {
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { drain(); });
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &previousActions[i], nullptr);
    }
    signalPipe.store(-1);
    notifier_.reset();
    ::close(readFd_);
    ::close(writeFd_);
}

void TerminationSignals::drain() {
    unsigned char buffer[16];
    for (;;) {
        const auto count = ::read(readFd_, buffer, sizeof buffer);
        if (count <= 0)
            break;  // EAGAIN: drained
        for (ssize_t i = 0; i < count; ++i)
            handler_(buffer[i]);
    }
}

}  // namespace korvane::app
