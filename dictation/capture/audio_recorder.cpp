#include "dictation/capture/audio_recorder.h"

#include "core/localized.h"
#include "core/program_instance.h"
#include "platform/audio/audio_devices.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/audio/audio_system.h"

namespace korvane {

AudioRecorder::AudioRecorder(platform::AudioSystem& audio, Scheduler& mainQueue)
    : audio_(audio),
      mainQueue_(mainQueue),
      engine_(std::make_unique<AudioCaptureEngine>(audio.makeInputEngine(), mainQueue)) {
    std::weak_ptr<bool> alive = alive_;
    engine_->setOnLevel([this, alive](float value) {
        mainQueue_.post([this, alive, value] {
            if (alive.lock())
                publishLevel(value);
        });
    });
    engine_->setOnCaptureLost([this](const Error& error) {
        if (isRecording.get()) {
            captureError.assign(error);
        } else if (monitoringDeviceUID_) {
            // A level test that lost its microphone ends, saying why, like one that failed to
            // start.
            endMonitoring();
            level.set(0.0f);
            monitorError.assign(error);
        }
    });
}

AudioRecorder& AudioRecorder::shared() {
    return ProgramInstance<AudioRecorder>::get("AudioRecorder::shared()");
}

AudioRecorder::~AudioRecorder() {
    // The engine's audio thread must stop posting levels before the recorder goes.
    engine_->setOnLevel({});
}

void AudioRecorder::publishLevel(float value) {
    level.set(value);
}

Result<void> AudioRecorder::start(const std::string& deviceUID) {
    if (isRecording.get())
        return {};
    if (monitoringDeviceUID_)
        endMonitoring();
    captureError.set(std::nullopt);
    auto started = engine_->start(inputDeviceID(audio_.devices(), deviceUID), false);
    if (!started)
        return started;
    isRecording.set(true);
    return {};
}

SampleBlock AudioRecorder::stop() {
    if (!isRecording.get())
        return {};
    isRecording.set(false);
    level.set(0.0f);
    return engine_->stop();
}

void AudioRecorder::endMonitoring() {
    (void)engine_->stop();
    monitoringDeviceUID_.reset();
}

void AudioRecorder::startMonitoring(const std::string& deviceUID) {
    if (isRecording.get() || monitoringDeviceUID_ == deviceUID)
        return;
    monitoringDeviceUID_ = deviceUID;
    monitorError.set(std::nullopt);
    std::weak_ptr<bool> alive = alive_;
    requestMicrophoneAccess([this, alive, deviceUID](bool granted) {
        if (!alive.lock())
            return;
        if (!granted) {
            // Only the request still current speaks: one the user stopped or moved on from is
            // no longer anyone's test.
            if (monitoringDeviceUID_ == deviceUID) {
                monitoringDeviceUID_.reset();
                monitorError.assign(Error{
                    "microphone.denied",
                    localized("AudioRecorder", "Korvane isn't allowed to use the microphone.")});
            }
            return;
        }
        if (isRecording.get() || monitoringDeviceUID_ != deviceUID)
            return;
        (void)engine_->stop();
        if (auto started = engine_->start(inputDeviceID(audio_.devices(), deviceUID), true);
            !started) {
            monitoringDeviceUID_.reset();
            level.set(0.0f);
            monitorError.assign(started.error());
        }
    });
}

void AudioRecorder::stopMonitoring() {
    if (isRecording.get() || !monitoringDeviceUID_)
        return;
    endMonitoring();
    level.set(0.0f);
}

bool AudioRecorder::microphoneDenied() {
    const platform::MicrophoneAuthorization status = audio_.devices().microphoneAuthorization();
    return status == platform::MicrophoneAuthorization::denied ||
           status == platform::MicrophoneAuthorization::restricted;
}

void AudioRecorder::requestMicrophoneAccess(std::function<void(bool granted)> done) {
    auto& devices = audio_.devices();
    switch (devices.microphoneAuthorization()) {
        case platform::MicrophoneAuthorization::authorized:
            mainQueue_.post([done = std::move(done)] { done(true); });
            return;
        case platform::MicrophoneAuthorization::denied:
        case platform::MicrophoneAuthorization::restricted:
            mainQueue_.post([done = std::move(done)] { done(false); });
            return;
        case platform::MicrophoneAuthorization::notDetermined:
            break;
    }
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
    devices.requestMicrophoneAccess(
        [&queue = mainQueue_, shared, alive = std::weak_ptr<bool>(alive_)](bool ok) {
            queue.post([shared, alive, ok] {
                if (alive.lock())
                    (*shared)(ok);
            });
        });
}

}  // namespace korvane
