#include "app/app_delegate.h"

#include <csignal>

#include "app/termination_signals.h"
#include "app/tray_icon.h"

namespace korvane::app {

namespace {

std::string_view signalName(int signalNumber) {
    switch (signalNumber) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        default:
            return "signal";
    }
}

}  // namespace

AppDelegate::AppDelegate(Scheduler& mainQueue, std::function<void(int)> exitEventLoop)
    : shutdown_(mainQueue, std::move(exitEventLoop)) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::didFinishLaunching() {
    // Signals first, so that a SIGTERM during the rest of start-up still ends the program in order.
    auto installed = TerminationSignals::install(
        [this](int signalNumber) { requestQuit(signalName(signalNumber)); });
    if (installed) {
        signals_ = std::move(installed).value();
    } else {
        log_.error("Termination signals are not handled: {}", installed.error().message);
    }

    trayIcon_ = std::make_unique<TrayIcon>([this] { requestQuit("menu"); });
    log_.notice("Korvane is running");
}

void AppDelegate::requestQuit(std::string_view reason) {
    shutdown_.begin(reason);
}

}  // namespace korvane::app
