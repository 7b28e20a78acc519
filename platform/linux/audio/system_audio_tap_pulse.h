#pragma once

// SystemAudioTapPulse: the system-audio tap over PulseAudio: a record stream from the monitor
// source of a sink, which carries everything that sink plays. A tap bound to an output follows
// that sink (its UID is the sink's name); the unbound tap follows the server's default sink. The
// stream takes the sink's own rate and channels as 32-bit float and hands every piece the server
// sends to the IO handler on the connection's thread. Status codes are PulseAudio's PA_ERR_*.

#include <optional>
#include <string>

#include "platform/audio/system_audio_tap.h"
#include "platform/linux/audio/pulse_connection.h"

struct pa_stream;

namespace korvane::platform {

class SystemAudioTapPulse final : public SystemAudioTap {
public:
    SystemAudioTapPulse();
    ~SystemAudioTapPulse() override;

    int createTap(const std::optional<std::string>& deviceUID) override;
    std::optional<AudioStreamFormat> tapFormat() override;
    int startIO(IOHandler handler) override;
    void stopIO() override;
    void destroyTap() override;
    int probeTapCreation() override;

private:
    static void onRead(pa_stream* stream, std::size_t bytes, void* self);
    // Lock held: the monitor source of the sink, or an error status.
    int findMonitor(const std::optional<std::string>& deviceUID, std::string& monitor,
                    AudioStreamFormat& format);
    void closeStream();

    PulseConnection connection_;
    std::optional<std::string> monitorSource_;
    AudioStreamFormat format_;
    pa_stream* stream_ = nullptr;
    IOHandler handler_;
};

}  // namespace korvane::platform
