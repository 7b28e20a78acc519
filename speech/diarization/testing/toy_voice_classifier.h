#pragma once

// ToyVoiceClassifier: the one piece of "intelligence" in the tiny stand-in diarization models the
// tests write: two affine maps over a frame's features, fitted at test time to calibration speech
// of the two voices of twoVoiceConversation(). The speech logit grows with the frame's mean
// feature (its loudness); the voice logit is a linear discriminant between the two voices on
// features less their frame mean (positive for voice A). A model applies them row by row,
// optionally averages the logits over neighbouring rows, and gives
// P(A) = sigmoid(speech) x sigmoid(voice) and P(B) = sigmoid(speech) x (1 - sigmoid(voice)).
// Being affine, both logits can also be folded into a projection matrix. Test code only.

#include <span>
#include <vector>

namespace korvane::speech::testing {

struct ToyVoiceClassifier {
    // logit = dot(weights, x) + bias.
    std::vector<float> speechWeights;
    float speechBias = 0;
    std::vector<float> voiceWeights;
    float voiceBias = 0;

    // Fitted to feature rows of each voice's speech and of silence.
    static ToyVoiceClassifier fit(const std::vector<std::vector<float>>& voiceA,
                                  const std::vector<std::vector<float>>& voiceB,
                                  const std::vector<std::vector<float>>& silence);

    std::size_t dimension() const { return voiceWeights.size(); }
    float speechLogit(std::span<const float> features) const;
    float voiceLogit(std::span<const float> features) const;
};

// Row i of the n x n matrix that averages rows i - radius ... i + radius (those that exist).
std::vector<float> rowAveragingMatrix(std::size_t n, std::size_t radius);

}  // namespace korvane::speech::testing
