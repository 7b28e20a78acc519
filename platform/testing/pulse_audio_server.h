#pragma once

// PulseAudioServer: a private PulseAudio daemon for one test process, started by the first test
// that asks for it and stopped when the process ends. It has a null sink "korvane_null" (what is
// played into it comes out of its monitor source "korvane_null.monitor", in real time) and a
// virtual microphone "korvane_mic" (a source fed by that monitor), the default source. Starting it
// points PULSE_SERVER of this process at it, so every PulseAudio client of the process uses it.
// Its files live in a temporary folder; nothing of the user's session is touched. The daemon ends
// with the thread that started it (start it from the test's main thread), even on a crash. Test
// code only.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/testing/child_process.h"

namespace korvane::platform::testing {

class PulseAudioServer {
public:
    static constexpr const char* kNullSink = "korvane_null";
    static constexpr const char* kMonitor = "korvane_null.monitor";
    static constexpr const char* kMicrophone = "korvane_mic";

    // The process's server, started on first use; null when it cannot start (reason()).
    static PulseAudioServer* shared();
    static const std::string& reason();

    ~PulseAudioServer();
    PulseAudioServer(const PulseAudioServer&) = delete;
    PulseAudioServer& operator=(const PulseAudioServer&) = delete;

    const std::string& address() const { return address_; }

    // Runs pactl against the server; false when it fails. `output` receives what it prints.
    bool pactl(const std::vector<std::string>& arguments, std::string* output = nullptr);
    // Loads a module; its index, or absent on failure.
    std::optional<int> loadModule(const std::string& name, const std::string& arguments);
    bool unloadModule(int index);
    // The index of the module that made the virtual microphone.
    std::optional<int> microphoneModule();
    // Record streams of clients now open (the virtual microphone's own feed not counted).
    int clientRecordStreams();
    // Puts back what a test took away: the server if it is down, the virtual microphone as the
    // default source if it is gone.
    void restore();

    // Plays mono float samples at `sampleRate` into the null sink and returns once they are
    // played (a blocking client of the server's own). A tenth of a second of silence goes first:
    // the sink's first rendered piece of a new stream can be cut short, and the signal must not be.
    bool play(std::span<const float> samples, double sampleRate, const char* sink = kNullSink);
    // Speaks `text` with espeak-ng and plays it into the null sink; the speech's length in
    // seconds, or absent when it could not be made or played.
    std::optional<double> speak(const std::string& text);

    // Stops the daemon (as a crash or a logout would), and starts it again with the same setup.
    void stopDaemon();
    bool startDaemon();

private:
    PulseAudioServer() = default;
    bool waitUntilAnswering();

    std::string folder_;
    std::string address_;
    ChildProcess daemon_;
};

}  // namespace korvane::platform::testing
