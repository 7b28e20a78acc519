#pragma once

// Whole small programs in model.mil text, shared by the tests that check them against NumPy and
// the tests that run them in every stored form: an LSTM transducer step, a convolution-plus-
// attention block and a stateful cache update. Weights drawn from the given random source go
// into one weight file the program refers to by offset; the same tensors are kept by name for the
// NumPy side. Test code only.

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/ml/runtime/tensor.h"
#include "platform/ml/runtime/testing/weight_file_builder.h"

namespace korvane::platform::ml::runtime::testing {

struct SampleProgram {
    std::string text;
    WeightFileBuilder weights;
    std::vector<std::pair<std::string, Tensor>> weightTensors;
};

// func main(token [1, 1, I], h0 [1, H], c0 [1, H], frame [1, E]) -> (probs [1, V], h1, c1), fp32.
struct LstmTransducerSizes {
    static constexpr int I = 4, H = 5, E = 3, J = 6, V = 7;
};
SampleProgram lstmTransducerStep(std::mt19937& random);

// func main(x [1, C, T]) -> (y [1, T, C]), fp32.
struct ConvolutionAttentionSizes {
    static constexpr int C = 4, T = 6, K = 3;
};
SampleProgram convolutionAttentionBlock(std::mt19937& random);

// func main(state cache [1, 4, 2], key [1, 1, 2], query [1, 1, 2]) -> (scores [1, 1, 4]), fp16;
// no weights.
SampleProgram statefulCacheUpdate();

}  // namespace korvane::platform::ml::runtime::testing
