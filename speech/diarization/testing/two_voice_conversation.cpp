#include "speech/diarization/testing/two_voice_conversation.h"

#include "platform/testing/espeak_speech.h"

namespace korvane::speech::testing {

namespace {

const std::vector<std::string> kVoiceA = {"-v", "en+m3", "-p", "20"};
const std::vector<std::string> kVoiceB = {"-v", "en+f4", "-p", "80"};

std::vector<float> voiced(const std::string& text, const std::vector<std::string>& voice) {
    return platform::testing::espeakSpeech(text, 0, 0, voice);
}

std::vector<float> joined(std::initializer_list<std::vector<float>> parts, std::size_t gap) {
    std::vector<float> samples;
    for (const auto& part : parts) {
        samples.insert(samples.end(), part.begin(), part.end());
        samples.resize(samples.size() + gap, 0.0f);
    }
    return samples;
}

TwoVoiceConversation makeConversation() {
    TwoVoiceConversation conversation;
    const std::size_t lead = 8000;
    const std::size_t gap = 11200;
    struct Turn {
        const char* label;
        const char* text;
        const std::vector<std::string>* voice;
    };
    const Turn turns[] = {
        {"A", "Good morning, I checked the numbers for the quarter last night.", &kVoiceA},
        {"B", "Thank you, were the figures better than we hoped for in spring?", &kVoiceB},
        {"A", "Mostly yes, although the shipping costs rose again in March.", &kVoiceA},
        {"B", "Then let us meet with the carriers before the end of the month.", &kVoiceB},
    };
    conversation.samples.assign(lead, 0.0f);
    for (const Turn& turn : turns) {
        const std::vector<float> speech = voiced(turn.text, *turn.voice);
        std::size_t first = 0, last = speech.size();
        while (first < last && !isAudibleSample(speech[first]))
            ++first;
        while (last > first && !isAudibleSample(speech[last - 1]))
            --last;
        const double at = static_cast<double>(conversation.samples.size());
        conversation.turns.push_back({turn.label, (at + static_cast<double>(first)) / kConversationSampleRate,
                                      (at + static_cast<double>(last)) / kConversationSampleRate});
        conversation.samples.insert(conversation.samples.end(), speech.begin(), speech.end());
        conversation.samples.resize(conversation.samples.size() + gap, 0.0f);
    }
    // The last turn's gap gives way to the lead's length of silence.
    conversation.samples.resize(conversation.samples.size() - gap + lead, 0.0f);
    const auto a1 = voiced("The quick brown fox jumps over the lazy dog near the river bank.", kVoiceA);
    const auto a2 = voiced("Please call Stella and ask her to bring these things from the store.", kVoiceA);
    const auto b1 = voiced("She sells sea shells by the sea shore while the waves roll in.", kVoiceB);
    const auto b2 = voiced("Six spoons of fresh snow peas and five thick slabs of blue cheese.", kVoiceB);
    conversation.calibrationA = joined({a1, a2}, gap);
    conversation.calibrationB = joined({b1, b2}, gap);
    for (const auto& [speech, voice] : {std::pair{&a1, 1}, std::pair{&b1, 2}, std::pair{&a2, 1},
                                        std::pair{&b2, 2}}) {
        for (const float sample : *speech) {
            conversation.calibrationTurns.push_back(sample);
            conversation.calibrationVoices.push_back(
                static_cast<std::uint8_t>(isAudibleSample(sample) ? voice : 0));
        }
        conversation.calibrationTurns.resize(conversation.calibrationTurns.size() + gap, 0.0f);
        conversation.calibrationVoices.resize(conversation.calibrationVoices.size() + gap, 0);
    }
    return conversation;
}

}  // namespace

const TwoVoiceConversation& twoVoiceConversation() {
    static const TwoVoiceConversation conversation = makeConversation();
    return conversation;
}

}  // namespace korvane::speech::testing
