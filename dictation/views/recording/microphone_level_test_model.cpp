#include "dictation/views/recording/microphone_level_test_model.h"

#include "core/localized.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/views/recording/level_meter.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {

MicrophoneLevelTestModel::MicrophoneLevelTestModel(AppSettings& settings, AudioRecorder& recorder,
                                                   QObject* parent)
    : QObject(parent), settings_(settings), recorder_(recorder) {
    levelChanges_ = recorder_.level.subscribe([this](float) { emit levelChanged(); });
    recordingChanges_ = recorder_.isRecording.subscribe([this](bool recording) {
        // A dictation that ended gives the microphone back to the test.
        if (!recording && testing_)
            monitorChosenInput();
    });
    deviceChanges_ = settings_.inputDeviceUID.subscribe([this](const std::string&) {
        if (testing_)
            monitorChosenInput();
    });
    monitorFailures_ = recorder_.monitorError.subscribe([this](const std::optional<Error>& error) {
        if (!error || !testing_)
            return;
        setTesting(false);
        setFailure(ui::qtString(error->message));
    });
    thresholdChanges_ = settings_.voiceThreshold.subscribe([this](double) { emit markChanged(); });
    thresholdSwitchChanges_ =
        settings_.voiceThresholdEnabled.subscribe([this](bool) { emit markChanged(); });
}

MicrophoneLevelTestModel::~MicrophoneLevelTestModel() {
    disappeared();
}

QString MicrophoneLevelTestModel::buttonTitle() const {
    return ui::qtString(testing_ ? localized("MicrophoneLevelTest", "Stop")
                                 : localized("MicrophoneLevelTest", "Test"));
}

double MicrophoneLevelTestModel::meterWidth() const {
    return LevelMeterSize{}.width;
}

double MicrophoneLevelTestModel::meterHeight() const {
    return LevelMeterSize{}.height;
}

double MicrophoneLevelTestModel::fillWidth() const {
    return levelMeterFillWidth(recorder_.level.get(), testing_);
}

QString MicrophoneLevelTestModel::fill() const {
    switch (levelMeterFill(recorder_.level.get(), testing_)) {
        case LevelMeterFill::clear:
            return QStringLiteral("clear");
        case LevelMeterFill::green:
            return QStringLiteral("green");
        case LevelMeterFill::yellow:
            return QStringLiteral("yellow");
        case LevelMeterFill::red:
            return QStringLiteral("red");
    }
    return QStringLiteral("clear");
}

double MicrophoneLevelTestModel::markOffset() const {
    if (!settings_.voiceThresholdEnabled.get())
        return -1;
    return levelMeterMarkOffset(static_cast<float>(settings_.voiceThreshold.get()));
}

void MicrophoneLevelTestModel::toggleTest() {
    if (testing_) {
        setTesting(false);
        recorder_.stopMonitoring();
        return;
    }
    setFailure({});
    setTesting(true);
    monitorChosenInput();
}

void MicrophoneLevelTestModel::disappeared() {
    if (!testing_)
        return;
    setTesting(false);
    recorder_.stopMonitoring();
}

void MicrophoneLevelTestModel::monitorChosenInput() {
    recorder_.startMonitoring(settings_.inputDeviceUID.get());
}

void MicrophoneLevelTestModel::setTesting(bool testing) {
    if (testing_ == testing)
        return;
    testing_ = testing;
    emit testingChanged();
    emit levelChanged();
}

void MicrophoneLevelTestModel::setFailure(QString failure) {
    if (failure_ == failure)
        return;
    failure_ = std::move(failure);
    emit failureChanged();
}

}  // namespace korvane

#include "moc_microphone_level_test_model.cpp"
