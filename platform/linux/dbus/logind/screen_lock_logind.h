#pragma once

// ScreenLockLogind: locks the screen through systemd-logind: the program's own login session
// (GetSessionByPID) is asked to Lock, which logind passes to the desktop's locker. No system bus,
// no session or a refusal answers false.
//
// Needs a QCoreApplication; main thread only.

#include <memory>
#include <string>

#include "platform/display/screen_lock.h"

class QObject;

namespace korvane::platform {

class DbusBusConnection;

class ScreenLockLogind final : public ScreenLock {
public:
    struct Options {
        // Empty: the system bus of the environment.
        std::string systemBusAddress;
    };

    explicit ScreenLockLogind(Options options);
    ~ScreenLockLogind() override;

    void lockScreenNow(std::function<void(bool locked)> done) override;

private:
    std::unique_ptr<DbusBusConnection> connection_;
    // Owns the calls in flight; they end with it, before the connection closes.
    std::unique_ptr<QObject> calls_;
};

}  // namespace korvane::platform
