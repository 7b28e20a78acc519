#pragma once

// MicrophoneInputsSim: MicrophoneInputs for tests: `devices` and `defaultDevice` are what it
// lists; inputs named in `refuseMute` refuse mute writes (as one without a mute control does);
// every write changes `devices` and tells the observers at once, as plugging one in through
// plug() does. Test code only.

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "platform/audio/microphone_inputs.h"

namespace korvane::platform {

class MicrophoneInputsSim final : public MicrophoneInputs {
public:
    std::vector<MicrophoneInput> inputs() override { return devices; }
    std::optional<std::uint32_t> defaultInput() override { return defaultDevice; }
    bool setMuted(std::uint32_t id, bool muted) override {
        MicrophoneInput* input = find(id);
        if (!input || !input->canMute || refuseMute.contains(id))
            return false;
        input->muted = muted;
        changed();
        return true;
    }
    bool setVolume(std::uint32_t id, float level) override {
        MicrophoneInput* input = find(id);
        if (!input || !input->volume)
            return false;
        input->volume = std::clamp(level, 0.0f, 1.0f);
        changed();
        return true;
    }
    std::vector<RecordingProcess> recordingProcesses() override { return recording; }
    Subscription observe(std::function<void()> callback) override {
        const int id = nextObserver_++;
        (*observers_)[id] = std::move(callback);
        return Subscription([observers = observers_, id] { observers->erase(id); });
    }

    void plug(MicrophoneInput input) {
        devices.push_back(std::move(input));
        changed();
    }
    void changed() {
        const auto observers = *observers_;
        for (const auto& [id, callback] : observers)
            callback();
    }
    MicrophoneInput* find(std::uint32_t id) {
        auto found = std::find_if(devices.begin(), devices.end(),
                                  [id](const MicrophoneInput& input) { return input.id == id; });
        return found == devices.end() ? nullptr : &*found;
    }

    std::vector<MicrophoneInput> devices;
    std::optional<std::uint32_t> defaultDevice;
    std::set<std::uint32_t> refuseMute;
    std::vector<RecordingProcess> recording;

private:
    std::shared_ptr<std::map<int, std::function<void()>>> observers_ =
        std::make_shared<std::map<int, std::function<void()>>>();
    int nextObserver_ = 0;
};

}  // namespace korvane::platform
