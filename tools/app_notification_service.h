#pragma once

// AppNotificationService: the one notifications-mirror service, which shows other programs'
// banners in the island; the notices subsystem fills out the watching. At quit the program stops
// the watcher with stopWatching(). Main thread; never released.

namespace korvane {

class AppNotificationService {
public:
    // Created on first use, on the main thread; not watching.
    static AppNotificationService& shared();

    // Tears the banner watcher down when it is watching; does nothing when it is not.
    void stopWatching();
    bool watching() const { return watching_; }

private:
    AppNotificationService() = default;
    bool watching_ = false;
};

}  // namespace korvane
