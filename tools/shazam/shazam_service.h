#pragma once

// ShazamService: the one song-recognition service. Linux has no song-recognition service, so on
// this desktop `isOffered` stays false and the island offers no Recognize Song tool.
// Callers take the service by reference, so tests use the sim in testing/.
//
// Main thread.

#include <optional>

#include "core/observable.h"

namespace korvane {

// What the island's compact strip shows of song recognition.
enum class ShazamStripState { matched, listening };

class ShazamService {
public:
    enum class Status { matched, failed, idle, listening };

    virtual ~ShazamService() = default;

    // Whether song recognition is offered at all.
    Observable<bool> isOffered{false};
    Observable<Status> status{Status::idle};
    // None while the strip shows nothing of song recognition.
    Observable<std::optional<ShazamStripState>> stripState;

    // Starts recognising the song playing, unless already listening.
    virtual void listen() = 0;
    // Cancels a running recognition; the status becomes idle.
    virtual void stop() = 0;
};

}  // namespace korvane
