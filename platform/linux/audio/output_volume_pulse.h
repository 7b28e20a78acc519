#pragma once

// OutputVolumePulse: the output volume as PulseAudio's default sink has it. A thread of the
// adapter's own connects, subscribes to the server's and the sinks' changes and keeps the default
// sink's name, volume and mute up to date; reads answer from that copy at once, sets are sent
// without waiting for the answer (the copy takes the new value at once, and the server's change
// event confirms or corrects it). A sink's state that the server sent before it had a set of ours
// does not overwrite the copy: two volume-key presses in a row each step from the one before. Until the first answer, and while no server runs, there is no
// output. Safe from any thread. Linux adapter code only.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/output_volume.h"
#include "platform/linux/audio/pulse_connection.h"

struct pa_server_info;
struct pa_sink_info;

namespace korvane::platform {

class OutputVolumePulse final : public OutputVolume {
public:
    OutputVolumePulse();
    ~OutputVolumePulse() override;
    OutputVolumePulse(const OutputVolumePulse&) = delete;
    OutputVolumePulse& operator=(const OutputVolumePulse&) = delete;

    std::optional<double> volume() const override;
    bool canSetVolume() const override;
    void setVolume(double level) override;
    bool isMuted() const override;
    bool setMuted(bool muted) override;
    OutputDevice device() const override;

private:
    // The default sink's name, volume and mute as last read or set (its volume is the library's
    // pa_cvolume, so it is defined with the code).
    struct Sink;

    // Loop thread, lock held: asks which sink is the default, then its state.
    void query();
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void onSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void onVolumeSet(pa_context* context, int success, void* self);
    static void onMuteSet(pa_context* context, int success, void* self);

    mutable std::mutex mutex_;
    const std::unique_ptr<Sink> sink_;
    // Sets sent whose answer has not come: the server answers in order, so a sink's state that
    // arrives before them was read before the set.
    int volumeSetsPending_ = 0;
    int muteSetsPending_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread starter_;  // connects once, off the caller's thread
    // Declared last: destroyed first, so that its loop stops before the copy it writes goes.
    PulseConnection connection_;
};

}  // namespace korvane::platform
