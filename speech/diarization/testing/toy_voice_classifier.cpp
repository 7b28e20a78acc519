#include "speech/diarization/testing/toy_voice_classifier.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech::testing {

namespace {

float toyMean(std::span<const float> row) {
    float sum = 0;
    for (const float v : row)
        sum += v;
    return row.empty() ? 0 : sum / static_cast<float>(row.size());
}

float toyDot(std::span<const float> a, std::span<const float> b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

}  // namespace

ToyVoiceClassifier ToyVoiceClassifier::fit(const std::vector<std::vector<float>>& voiceA,
                                           const std::vector<std::vector<float>>& voiceB,
                                           const std::vector<std::vector<float>>& silence) {
    const std::size_t d = voiceA.front().size();
    ToyVoiceClassifier classifier;

    // Loudness: the midpoint between the mean loudness of speech and of silence, scaled so that
    // each class mean sits 4 logits from it.
    double speechLoudness = 0, silenceLoudness = 0;
    for (const auto* rows : {&voiceA, &voiceB}) {
        for (const auto& row : *rows)
            speechLoudness += toyMean(row);
    }
    speechLoudness /= static_cast<double>(voiceA.size() + voiceB.size());
    for (const auto& row : silence)
        silenceLoudness += toyMean(row);
    silenceLoudness /= static_cast<double>(std::max<std::size_t>(silence.size(), 1));
    const double threshold = (speechLoudness + silenceLoudness) / 2;
    const double gain = 8 / std::max(1e-3, speechLoudness - silenceLoudness);
    classifier.speechWeights.assign(d, static_cast<float>(gain / static_cast<double>(d)));
    classifier.speechBias = static_cast<float>(-gain * threshold);

    // Voice: a discriminant of per-dimension variance on the features less their frame mean.
    const auto centred = [](const std::vector<float>& row) {
        std::vector<float> out(row);
        const float mean = toyMean(row);
        for (float& v : out)
            v -= mean;
        return out;
    };
    std::vector<double> meanA(d, 0), meanB(d, 0), variance(d, 0);
    for (const auto& row : voiceA) {
        const auto c = centred(row);
        for (std::size_t j = 0; j < d; ++j)
            meanA[j] += c[j];
    }
    for (const auto& row : voiceB) {
        const auto c = centred(row);
        for (std::size_t j = 0; j < d; ++j)
            meanB[j] += c[j];
    }
    for (std::size_t j = 0; j < d; ++j) {
        meanA[j] /= static_cast<double>(voiceA.size());
        meanB[j] /= static_cast<double>(voiceB.size());
    }
    for (const auto& [rows, mean] : {std::pair{&voiceA, &meanA}, std::pair{&voiceB, &meanB}}) {
        for (const auto& row : *rows) {
            const auto c = centred(row);
            for (std::size_t j = 0; j < d; ++j)
                variance[j] += (c[j] - (*mean)[j]) * (c[j] - (*mean)[j]);
        }
    }
    std::vector<double> w(d);
    double bias = 0;
    for (std::size_t j = 0; j < d; ++j) {
        variance[j] = variance[j] / static_cast<double>(voiceA.size() + voiceB.size()) + 1e-3;
        w[j] = (meanA[j] - meanB[j]) / variance[j];
        bias -= w[j] * (meanA[j] + meanB[j]) / 2;
    }
    // Folded into the raw features: w . (x - mean(x)) = sum (w_j - W / d) x_j.
    double total = 0;
    for (const double v : w)
        total += v;
    classifier.voiceWeights.resize(d);
    for (std::size_t j = 0; j < d; ++j)
        classifier.voiceWeights[j] = static_cast<float>(w[j] - total / static_cast<double>(d));
    classifier.voiceBias = static_cast<float>(bias);
    // Scaled so that a typical training frame sits 3 logits from the boundary.
    double spread = 0;
    for (const auto* rows : {&voiceA, &voiceB}) {
        for (const auto& row : *rows)
            spread += std::fabs(classifier.voiceLogit(row));
    }
    spread /= static_cast<double>(voiceA.size() + voiceB.size());
    const auto scale = static_cast<float>(3 / std::max(spread, 1e-6));
    for (float& v : classifier.voiceWeights)
        v *= scale;
    classifier.voiceBias *= scale;
    return classifier;
}

float ToyVoiceClassifier::speechLogit(std::span<const float> features) const {
    return toyDot(speechWeights, features) + speechBias;
}

float ToyVoiceClassifier::voiceLogit(std::span<const float> features) const {
    return toyDot(voiceWeights, features) + voiceBias;
}

std::vector<float> rowAveragingMatrix(std::size_t n, std::size_t radius) {
    std::vector<float> matrix(n * n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t first = i >= radius ? i - radius : 0;
        const std::size_t last = std::min(n - 1, i + radius);
        const float weight = 1.0f / static_cast<float>(last - first + 1);
        for (std::size_t j = first; j <= last; ++j)
            matrix[i * n + j] = weight;
    }
    return matrix;
}

}  // namespace korvane::speech::testing
