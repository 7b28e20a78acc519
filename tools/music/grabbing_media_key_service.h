#pragma once

// GrabbingMediaKeyService: the keyboard's volume, mute and brightness keys, taken from the desktop
// (the MediaKeyGrab port) while the island has them switched on. Volume up and down step the
// default output's volume on a grid of 16 steps (64 with Alt and Shift), muting it at 0 and
// unmuting it above, and play the volume feedback sound; mute toggles the output's mute. Each hands
// the island the level and the mute state read back from the output. Brightness up and down step
// the display under the pointer through the display service, on the same grids, and hand the island
// the brightness set. A key the program cannot act on (no output whose volume can be set, a mute
// the output refuses, or no display under the pointer whose brightness the program sets) goes on
// to the desktop untouched. When another program holds the keys the service logs that and stays
// off; a later switch-on tries again.
//
// The feedback sound plays on the first press of a key, not on its repeats: while the desktop's
// feedback is on unless Shift is held, while it is off only with Shift.
//
// Main thread: the port's handler and `show` run there.

#include <functional>

#include "tools/island_level.h"
#include "tools/music/media_key_service.h"

namespace korvane {

namespace platform {
class MediaKeyGrab;
class OutputVolume;
class ShutterSound;
struct MediaKeyPress;
struct OutputDevice;
}  // namespace platform

// The output a level notice names for the default output's device: Bluetooth devices by their
// name (AirPods Max, AirPods Pro, AirPods, Beats, other headphones), then plugged-in
// headphones, a display's output, and speakers for everything else.
IslandOutput islandOutputOf(const platform::OutputDevice& device);

class DisplaysService;

class GrabbingMediaKeyService final : public MediaKeyService {
public:
    // `feedbackOn` asks the desktop, at each press, whether volume changes make a sound.
    GrabbingMediaKeyService(platform::MediaKeyGrab& keys, platform::OutputVolume& output,
                            platform::ShutterSound& feedback, std::function<bool()> feedbackOn,
                            DisplaysService& displays);
    ~GrabbingMediaKeyService() override;
    GrabbingMediaKeyService(const GrabbingMediaKeyService&) = delete;
    GrabbingMediaKeyService& operator=(const GrabbingMediaKeyService&) = delete;

    void setEnabled(bool enabled) override;
    bool isEnabled() const;

    // One key-down; false when the key is not the program's to act on.
    bool handle(const platform::MediaKeyPress& press);

private:
    void stepVolume(bool up, const platform::MediaKeyPress& press);
    bool toggleMute();
    bool stepBrightness(bool up, const platform::MediaKeyPress& press);
    void showVolume();

    platform::MediaKeyGrab& keys_;
    platform::OutputVolume& output_;
    platform::ShutterSound& feedback_;
    std::function<bool()> feedbackOn_;
    DisplaysService& displays_;
};

}  // namespace korvane
