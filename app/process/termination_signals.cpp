#include "app/process/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <utility>

namespace korvane::app {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// The pipe's write end, read by the handler; -1 while the signals are not caught.
std::atomic<int> signalPipe{-1};
int signalPipeReadEnd = -1;
struct sigaction previousActions[std::size(kSignals)];
bool watching = false;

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

void giveBack() {
    if (signalPipe.load() < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previousActions[i], nullptr);
    ::close(signalPipe.exchange(-1));
    ::close(std::exchange(signalPipeReadEnd, -1));
}

}  // namespace

Result<void> catchTerminationSignals() {
    if (signalPipe.load() >= 0)
        return {};
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        return fail("signal-pipe",
                    std::string("Could not create the signal pipe: ") + std::strerror(errno));
    }
    signalPipeReadEnd = fds[0];
    signalPipe.store(fds[1]);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &previousActions[i]);
    // The launcher (process/program_launcher.cpp) held them back while the loader opened the
    // libraries; one that came meanwhile reaches the handler now, and so the pipe.
    sigset_t caught;
    sigemptyset(&caught);
    for (const int signalNumber : kSignals)
        sigaddset(&caught, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
    return {};
}

void TerminationSignals::releaseForTest() {
    giveBack();
}

Result<std::unique_ptr<TerminationSignals>> TerminationSignals::install(Handler handler) {
    if (watching)
        return fail("signals-installed", "Termination signals are already being watched.");
    const bool ownsCatch = signalPipe.load() < 0;
    if (auto caught = catchTerminationSignals(); !caught)
        return fail(caught.error());
    watching = true;
    return std::unique_ptr<TerminationSignals>(
        new TerminationSignals(signalPipeReadEnd, ownsCatch, std::move(handler)));
}

TerminationSignals::TerminationSignals(int readFd, bool ownsCatch, Handler handler)
    : readFd_(readFd),
      ownsCatch_(ownsCatch),
      handler_(std::move(handler)),
      notifier_(std::make_unique<QSocketNotifier>(readFd, QSocketNotifier::Read)) {
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { drain(); });
    // Signals that arrived before are already in the pipe: the notifier reports them as soon as
    // the event loop runs.
}

TerminationSignals::~TerminationSignals() {
    notifier_.reset();
    if (ownsCatch_)
        giveBack();
    watching = false;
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
