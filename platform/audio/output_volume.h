#pragma once

// OutputVolume: the volume of the desktop's default sound output, as the sound mixer sets it. A
// port: PulseAudio's default sink on Linux (linux/audio/output_volume_pulse.h), followed on the
// adapter's own thread so that reads answer at once from what it last learnt and never wait for
// the server; an in-memory output in the sim (sim/output_volume_sim.h). Safe from any thread.

#include <optional>
#include <string>

namespace korvane::platform {

// What the default output is, as far as the sound server says: its name and what it plays into.
struct OutputDevice {
    std::string name;
    bool bluetooth = false;   // a Bluetooth headset or speaker
    bool headphones = false;  // plugged-in headphones (the port or the device says so)
    bool display = false;     // an HDMI or DisplayPort output
    bool operator==(const OutputDevice&) const = default;
};

class OutputVolume {
public:
    virtual ~OutputVolume() = default;

    // The default output's volume, 0 to 1 (a louder setting reads as 1); none while there is no
    // default output, or none is known yet.
    virtual std::optional<double> volume() const = 0;
    // Whether there is a default output whose volume can be set.
    virtual bool canSetVolume() const = 0;
    // Sets the default output's volume to `level` clamped to 0 to 1, and clears its mute when
    // `level` is above 0; nothing without an output or for a level that is no number.
    virtual void setVolume(double level) = 0;
    virtual bool isMuted() const = 0;
    // Mutes or unmutes the default output; false when there is none.
    virtual bool setMuted(bool muted) = 0;
    // The default output's device; empty fields while there is none.
    virtual OutputDevice device() const = 0;
};

}  // namespace korvane::platform
