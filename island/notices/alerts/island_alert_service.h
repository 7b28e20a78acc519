#pragma once

// IslandAlertService: the one system-alert service, which watches power sources, headphones,
// caps lock and mounted drives and posts a notice for each event the user's alert settings
// allow. While suspended (the island stands at a free position) it watches nothing. The alerts
// subsystem provides the implementation; callers take the service by reference, so tests use the
// sim in testing/.
//
// Main thread: called there; `post` runs there.

#include <functional>
#include <string>

namespace korvane {

struct IslandNotice;

class IslandAlertService {
public:
    virtual ~IslandAlertService() = default;

    // Called with each alert notice to show; empty: none shown.
    std::function<void(const IslandNotice&)> post;
    // While set, the watchers stop; refresh() applies a change.
    bool isSuspended = false;

    // Subscribes to the alert settings and starts the watchers the settings and `isSuspended`
    // allow.
    virtual void start() = 0;
    // Re-decides which watchers run (power, headphones, caps lock, drives).
    virtual void refresh() = 0;
    // Ejects the volume mounted at `volumeURL` unless it is already being ejected; the outcome
    // comes as a drive notice.
    virtual void eject(const std::string& volumeURL) = 0;
    // Reads the battery after a power-source change and posts the power events now due.
    virtual void powerSourcesChanged() = 0;
    // Once: resets the power watch, primes it with the current reading (no notices) and follows
    // power-source changes.
    virtual void startPowerWatch() = 0;
    // Posts a drive notice for a newly mounted external, ejectable volume.
    virtual void volumeDidMount(const std::string& volumeURL) = 0;
};

}  // namespace korvane
