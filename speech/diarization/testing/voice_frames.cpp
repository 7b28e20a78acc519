#include "speech/diarization/testing/voice_frames.h"

#include "speech/diarization/testing/toy_voice_classifier.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech::testing {

void addPooledMelFrames(const std::vector<float>& audio,
                        const AudioMelSpectrogram::Parameters& parameters, std::int64_t pool,
                        LabelledFrames& frames) {
    AudioMelSpectrogram mel(parameters);
    const MelFeatures features = mel.computeFlat(audio);
    const std::int64_t bands = parameters.nMels;
    for (std::int64_t first = 0; first + pool <= features.frames; first += pool) {
        std::vector<float> mean(static_cast<std::size_t>(bands), 0.0f);
        for (std::int64_t f = first; f < first + pool; ++f) {
            for (std::int64_t b = 0; b < bands; ++b)
                mean[static_cast<std::size_t>(b)] +=
                    features.values[static_cast<std::size_t>(f * bands + b)] / static_cast<float>(pool);
        }
        bool audible = false;
        const std::int64_t from = first * parameters.hopLength;
        const std::int64_t to = std::min<std::int64_t>((first + pool) * parameters.hopLength,
                                                       static_cast<std::int64_t>(audio.size()));
        for (std::int64_t i = from; i < to && !audible; ++i)
            audible = isAudibleSample(audio[static_cast<std::size_t>(i)]);
        (audible ? frames.speech : frames.silence).push_back(std::move(mean));
    }
}

const ToyVoiceClassifier& logMelVoiceClassifier() {
    static const ToyVoiceClassifier classifier = [] {
        const auto& conversation = twoVoiceConversation();
        const AudioMelSpectrogram::Parameters parameters;
        LabelledFrames a, b;
        addPooledMelFrames(conversation.calibrationA, parameters, 8, a);
        addPooledMelFrames(conversation.calibrationB, parameters, 8, b);
        a.silence.insert(a.silence.end(), b.silence.begin(), b.silence.end());
        return ToyVoiceClassifier::fit(a.speech, b.speech, a.silence);
    }();
    return classifier;
}

}  // namespace korvane::speech::testing
