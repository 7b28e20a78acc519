#pragma once

// What the option classifier gives: the chosen option with its scores (QuorrelResult), and the
// byte-encoded input the model reads (QuorrelEncodedInput). Plain values.

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::speech {

// The texts as the model reads them: each UTF-8 byte b becomes b + 1, 0 marks an empty position.
struct QuorrelEncodedInput {
    // 224 values.
    std::vector<std::int32_t> contextIds;
    // 32 x 96 values, option i from i x 96.
    std::vector<std::int32_t> optionIds;
    // 32 values: 1 for each supplied option, 0 for each empty slot.
    std::vector<std::int32_t> optionMask;
    // The context had more than 224 bytes.
    bool contextWasTruncated = false;
    // Ascending indices of options with more than 96 bytes.
    std::vector<std::int64_t> truncatedOptionIndices;
};

// The checked scores of the supplied options (QuorrelManager::selectOption).
struct QuorrelSelection {
    std::int64_t selectedIndex = 0;
    std::vector<float> logits;
    // Softmax of logits.
    std::vector<float> probabilities;
    // The model's own "probabilities" of the supplied options.
    std::vector<float> rawProbabilities;
};

struct QuorrelResult {
    std::int64_t selectedIndex = 0;
    std::string selectedOption;
    std::vector<float> probabilities;
    std::vector<float> rawProbabilities;
    std::vector<float> logits;
    bool contextWasTruncated = false;
    std::vector<std::int64_t> truncatedOptionIndices;
};

}  // namespace korvane::speech
