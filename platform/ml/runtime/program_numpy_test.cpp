// Whole small programs written in model.mil text (testing/sample_programs.h), run by the
// interpreter over the built-in kernels and compared with the same computation in NumPy: an LSTM
// transducer step, a convolution-plus-attention block and a stateful cache update. Weights travel
// through a weight file (the blob reader) and as inline constants, as converted models carry them.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/ml/runtime/interpreter.h"
#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/sample_programs.h"
#include "platform/ml/runtime/weight_blob_file.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::NumpyReference;
using testing::randomTensor;
using testing::worstMismatch;

// A loader over the sample's weight file, held in memory.
BlobLoader loaderFor(testing::SampleProgram& sample) {
    auto file = WeightBlobFile::fromBytes(sample.weights.bytes(), "weights/weight.bin");
    EXPECT_TRUE(file.ok());
    std::shared_ptr<WeightBlobFile> shared = file.ok() ? *file : nullptr;
    return [shared](const BlobFileReference& reference, DType type, const Shape& shape) {
        return shared->tensor(reference.offset, type, shape);
    };
}

std::shared_ptr<const Interpreter> prepared(const std::string& text, BlobLoader loader) {
    auto program = parseMilProgram(text);
    EXPECT_TRUE(program.ok()) << (program.ok() ? "" : program.error().message);
    if (!program)
        return nullptr;
    auto interpreter = Interpreter::prepare(std::make_shared<const Program>(std::move(*program)),
                                            "main", OpRegistry::builtin(), std::move(loader));
    EXPECT_TRUE(interpreter.ok()) << (interpreter.ok() ? "" : interpreter.error().message);
    return interpreter.ok() ? *interpreter : nullptr;
}

void expectClose(const Tensor& actual, const Tensor& expected, const char* what) {
    std::int64_t where = -1;
    EXPECT_EQ(actual.shape(), expected.shape()) << what;
    EXPECT_EQ(worstMismatch(actual, expected, 1e-4, 1e-5, &where), 0.0)
        << what << " differs at element " << where;
}

TEST(ProgramNumpyTest, LstmTransducerStep) {
    using Sizes = testing::LstmTransducerSizes;
    constexpr int I = Sizes::I, H = Sizes::H, E = Sizes::E;
    std::mt19937 random(11);
    testing::SampleProgram sample = testing::lstmTransducerStep(random);
    auto interpreter = prepared(sample.text, loaderFor(sample));
    ASSERT_TRUE(interpreter);

    NumpyReference reference;
    std::vector<Interpreter::Values> runs;
    for (int step = 0; step < 3; ++step) {
        Interpreter::Values inputs{{"token", randomTensor(random, DType::Float32, {1, 1, I})},
                                   {"h0", randomTensor(random, DType::Float32, {1, H})},
                                   {"c0", randomTensor(random, DType::Float32, {1, H})},
                                   {"frame", randomTensor(random, DType::Float32, {1, E})}};
        auto outputs = (*interpreter).run(inputs, nullptr);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        runs.push_back(*outputs);
        auto named = sample.weightTensors;
        for (const auto& [name, tensor] : inputs)
            named.emplace_back(name, tensor);
        // Gate order i, f, o, z (candidate) as the op defines it.
        reference.add(std::move(named), R"(sig = lambda v: 1 / (1 + np.exp(-v))
x = token[0]
g = x @ w_ih.T + h0 @ w_hh.T + lstm_b
gi, gf, go, gz = np.split(g, 4, axis=1)
c1 = sig(gf) * c0 + sig(gi) * np.tanh(gz)
h1 = sig(go) * np.tanh(c1)
joint = np.maximum(h1 @ w_pred.T + b_pred + frame @ w_enc.T + b_enc, 0)
logits = joint @ w_out.T + b_out
e = np.exp(logits - logits.max(axis=-1, keepdims=True))
out = (e / e.sum(axis=-1, keepdims=True), h1, c1))");
    }
    auto expected = reference.run();
    ASSERT_TRUE(expected.ok()) << expected.error().message;
    for (std::size_t step = 0; step < runs.size(); ++step) {
        expectClose(runs[step].at("probs"), (*expected)[step][0], "probs");
        expectClose(runs[step].at("h1"), (*expected)[step][1], "h1");
        expectClose(runs[step].at("c1"), (*expected)[step][2], "c1");
    }
}

TEST(ProgramNumpyTest, ConvolutionAndAttentionBlock) {
    using Sizes = testing::ConvolutionAttentionSizes;
    constexpr int C = Sizes::C, T = Sizes::T;
    std::mt19937 random(23);
    testing::SampleProgram sample = testing::convolutionAttentionBlock(random);
    auto interpreter = prepared(sample.text, loaderFor(sample));
    ASSERT_TRUE(interpreter);
    const Tensor x = randomTensor(random, DType::Float32, {1, C, T});
    auto outputs = interpreter->run({{"x", x}}, nullptr);
    ASSERT_TRUE(outputs.ok()) << outputs.error().message;

    NumpyReference reference;
    auto named = sample.weightTensors;
    named.emplace_back("x", x);
    reference.add(std::move(named), R"(xp = np.pad(x[0], ((0, 0), (1, 1)))
conv = np.stack([sum(conv_w[:, :, j] @ xp[:, t + j] for j in range(3)) for t in range(x.shape[2])], axis=1) + conv_b[:, None]
act = conv / (1 + np.exp(-conv))
seq = act.T
q, k, v = seq @ wq.T, seq @ wk.T, seq @ wv.T
s = q @ k.T * 0.5
e = np.exp(s - s.max(axis=-1, keepdims=True))
r = (e / e.sum(axis=-1, keepdims=True)) @ v + seq
m = r.mean(axis=-1, keepdims=True)
var = ((r - m) ** 2).mean(axis=-1, keepdims=True)
out = ((r - m) / np.sqrt(var + 1e-5) * gamma + beta)[None])");
    auto expected = reference.run();
    ASSERT_TRUE(expected.ok()) << expected.error().message;
    expectClose(outputs->at("y"), (*expected)[0][0], "y");
}

class BufferState : public StateAccess {
public:
    Result<Tensor> read(std::string_view name) override {
        // Writes replace the entry, so handing out the stored tensor is a copy in effect.
        return buffers.at(std::string(name));
    }
    Result<void> write(std::string_view name, const Tensor& value) override {
        auto cast = value.castTo(DType::Float16);
        if (!cast)
            return fail(cast.error());
        buffers[std::string(name)] = *cast;
        return {};
    }
    std::map<std::string, Tensor> buffers;
};

TEST(ProgramNumpyTest, StatefulCacheUpdate) {
    // A rolling key cache of 4 slots in fp16: each step drops the oldest key, appends the new
    // one and scores a query against the whole cache.
    auto interpreter = prepared(testing::statefulCacheUpdate().text, {});
    ASSERT_TRUE(interpreter);
    std::mt19937 random(5);
    BufferState state;
    state.buffers["cache"] = *Tensor::zeros(DType::Float16, {1, 4, 2});
    NumpyReference reference;
    std::vector<Tensor> inputs;
    std::vector<Tensor> scores;
    for (int step = 0; step < 5; ++step) {
        const Tensor key = randomTensor(random, DType::Float16, {1, 1, 2});
        const Tensor query = randomTensor(random, DType::Float16, {1, 1, 2});
        auto outputs = interpreter->run({{"key", key}, {"query", query}}, &state);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        scores.push_back(outputs->at("scores"));
        inputs.push_back(key);
        inputs.push_back(query);
    }
    std::vector<std::pair<std::string, Tensor>> named;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        named.emplace_back(fmt::format("{}{}", i % 2 ? "query" : "key", i / 2), inputs[i]);
    reference.add(std::move(named), R"(cache = np.zeros((1, 4, 2), np.float16)
res = []
for t in range(5):
    k, q = locals()[f'key{t}'], locals()[f'query{t}']
    cache = np.concatenate([cache[:, 1:, :], k], axis=1)
    res.append((q.astype(np.float32) @ cache.astype(np.float32).transpose(0, 2, 1)).astype(np.float16))
out = res + [cache])");
    auto expected = reference.run();
    ASSERT_TRUE(expected.ok()) << expected.error().message;
    ASSERT_EQ((*expected)[0].size(), 6u);
    for (std::size_t t = 0; t < scores.size(); ++t) {
        std::int64_t where = -1;
        EXPECT_EQ(worstMismatch(scores[t], (*expected)[0][t], 2e-3, 2e-3, &where), 0.0)
            << "step " << t << " element " << where;
    }
    EXPECT_EQ(worstMismatch(state.buffers["cache"], (*expected)[0][5], 0, 0), 0.0);
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
