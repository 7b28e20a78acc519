// Whole small programs written in model.mil text, run by the interpreter over the built-in
// kernels and compared with the same computation in NumPy: an LSTM transducer step, a
// convolution-plus-attention block and a stateful cache update. Weights travel through a weight
// file (the blob reader) and as inline constants, as converted models carry them.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/ml/runtime/interpreter.h"
#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/weight_file_builder.h"
#include "platform/ml/runtime/weight_blob_file.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::NumpyReference;
using testing::randomTensor;
using testing::WeightFileBuilder;
using testing::worstMismatch;

// Weights stored in one weight file, referred to by offset from the program text.
class Weights {
public:
    std::string blob(const std::string& name, const Tensor& tensor) {
        const std::uint64_t offset =
            builder_.add(2, std::span<const std::byte>(tensor.bytes(), tensor.byteSize()));
        tensors_.emplace_back(name, tensor);
        std::string dims;
        for (const std::int64_t dim : tensor.shape())
            dims += (dims.empty() ? "" : ", ") + std::to_string(dim);
        const std::string type = fmt::format("tensor<fp32, [{}]>", dims);
        return fmt::format(
            "        {} {} = const()[name = string(\"{}\"), val = {}(BLOBFILE(path = "
            "string(\"@model_path/weights/weight.bin\"), offset = uint64({})))];\n",
            type, name, name, type, offset);
    }

    BlobLoader loader() {
        auto file = WeightBlobFile::fromBytes(builder_.bytes(), "weights/weight.bin");
        EXPECT_TRUE(file.ok());
        std::shared_ptr<WeightBlobFile> shared = file.ok() ? *file : nullptr;
        return [shared](const BlobFileReference& reference, DType type, const Shape& shape) {
            return shared->tensor(reference.offset, type, shape);
        };
    }

    const std::vector<std::pair<std::string, Tensor>>& tensors() const { return tensors_; }

private:
    WeightFileBuilder builder_;
    std::vector<std::pair<std::string, Tensor>> tensors_;
};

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
    constexpr int I = 4, H = 5, E = 3, J = 6, V = 7;
    std::mt19937 random(11);
    Weights weights;
    std::string body;
    body += weights.blob("w_ih", randomTensor(random, DType::Float32, {4 * H, I}));
    body += weights.blob("w_hh", randomTensor(random, DType::Float32, {4 * H, H}));
    body += weights.blob("lstm_b", randomTensor(random, DType::Float32, {4 * H}));
    body += weights.blob("w_pred", randomTensor(random, DType::Float32, {J, H}));
    body += weights.blob("b_pred", randomTensor(random, DType::Float32, {J}));
    body += weights.blob("w_enc", randomTensor(random, DType::Float32, {J, E}));
    body += weights.blob("b_enc", randomTensor(random, DType::Float32, {J}));
    body += weights.blob("w_out", randomTensor(random, DType::Float32, {V, J}));
    body += weights.blob("b_out", randomTensor(random, DType::Float32, {V}));
    const std::string text =
        fmt::format(R"(program(1.3) {{
    func main<ios18>(tensor<fp32, [1, 1, {I}]> token, tensor<fp32, [1, {H}]> h0, tensor<fp32, [1, {H}]> c0, tensor<fp32, [1, {E}]> frame) {{
{body}        tensor<fp32, [1, 1, {H}]> seq, tensor<fp32, [1, {H}]> h1, tensor<fp32, [1, {H}]> c1 = lstm(x = token, initial_h = h0, initial_c = c0, weight_ih = w_ih, weight_hh = w_hh, bias = lstm_b, direction = string("forward"), output_sequence = bool(false), recurrent_activation = string("sigmoid"), cell_activation = string("tanh"), activation = string("tanh"))[name = string("decoder")];
        tensor<fp32, [1, {H}]> dec = reshape(x = seq, shape = tensor<int32, [2]>([1, {H}]))[name = string("flat")];
        tensor<fp32, [1, {J}]> pd = linear(x = dec, weight = w_pred, bias = b_pred)[name = string("pred_proj")];
        tensor<fp32, [1, {J}]> pe = linear(x = frame, weight = w_enc, bias = b_enc)[name = string("enc_proj")];
        tensor<fp32, [1, {J}]> joint = add(x = pd, y = pe)[name = string("joint")];
        tensor<fp32, [1, {J}]> act = relu(x = joint)[name = string("act")];
        tensor<fp32, [1, {V}]> logits = linear(x = act, weight = w_out, bias = b_out)[name = string("out")];
        tensor<fp32, [1, {V}]> probs = softmax(x = logits, axis = int32(-1))[name = string("probs")];
    }} -> (probs, h1, c1);
}})",
                    fmt::arg("I", I), fmt::arg("H", H), fmt::arg("E", E), fmt::arg("J", J),
                    fmt::arg("V", V), fmt::arg("body", body));
    auto interpreter = prepared(text, weights.loader());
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
        auto named = weights.tensors();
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
    constexpr int C = 4, T = 6, K = 3;
    std::mt19937 random(23);
    Weights weights;
    std::string body;
    body += weights.blob("conv_w", randomTensor(random, DType::Float32, {C, C, K}));
    body += weights.blob("conv_b", randomTensor(random, DType::Float32, {C}));
    body += weights.blob("wq", randomTensor(random, DType::Float32, {C, C}));
    body += weights.blob("wk", randomTensor(random, DType::Float32, {C, C}));
    body += weights.blob("wv", randomTensor(random, DType::Float32, {C, C}));
    body += weights.blob("gamma", randomTensor(random, DType::Float32, {C}, 0.5, 1.5));
    body += weights.blob("beta", randomTensor(random, DType::Float32, {C}));
    const std::string text =
        fmt::format(R"(program(1.3) {{
    func main<ios18>(tensor<fp32, [1, {C}, {T}]> x) {{
{body}        tensor<fp32, [1, {C}, {T}]> conv = conv(x = x, weight = conv_w, bias = conv_b, strides = tensor<int32, [1]>([1]), pad_type = string("custom"), pad = tensor<int32, [2]>([1, 1]), dilations = tensor<int32, [1]>([1]), groups = int32(1))[name = string("conv")];
        tensor<fp32, [1, {C}, {T}]> act = silu(x = conv)[name = string("silu")];
        tensor<fp32, [1, {T}, {C}]> seq = transpose(x = act, perm = tensor<int32, [3]>([0, 2, 1]))[name = string("to_seq")];
        tensor<fp32, [1, {T}, {C}]> q = linear(x = seq, weight = wq)[name = string("q")];
        tensor<fp32, [1, {T}, {C}]> k = linear(x = seq, weight = wk)[name = string("k")];
        tensor<fp32, [1, {T}, {C}]> v = linear(x = seq, weight = wv)[name = string("v")];
        tensor<fp32, [1, {T}, {T}]> scores = matmul(x = q, y = k, transpose_x = bool(false), transpose_y = bool(true))[name = string("scores")];
        tensor<fp32, [1, {T}, {T}]> scaled = mul(x = scores, y = fp32(0x1p-1))[name = string("scale")];
        tensor<fp32, [1, {T}, {T}]> weights = softmax(x = scaled, axis = int32(-1))[name = string("attn")];
        tensor<fp32, [1, {T}, {C}]> context = matmul(x = weights, y = v, transpose_x = bool(false), transpose_y = bool(false))[name = string("context")];
        tensor<fp32, [1, {T}, {C}]> residual = add(x = context, y = seq)[name = string("residual")];
        tensor<fp32, [1, {T}, {C}]> y = layer_norm(x = residual, axes = tensor<int32, [1]>([-1]), gamma = gamma, beta = beta, epsilon = fp32(1e-5))[name = string("norm")];
    }} -> (y);
}})",
                    fmt::arg("C", C), fmt::arg("T", T), fmt::arg("body", body));
    auto interpreter = prepared(text, weights.loader());
    ASSERT_TRUE(interpreter);
    const Tensor x = randomTensor(random, DType::Float32, {1, C, T});
    auto outputs = interpreter->run({{"x", x}}, nullptr);
    ASSERT_TRUE(outputs.ok()) << outputs.error().message;

    NumpyReference reference;
    auto named = weights.tensors();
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
    const std::string text = R"(program(1.3) {
    func main<ios18>(state<tensor<fp16, [1, 4, 2]>> cache, tensor<fp16, [1, 1, 2]> key, tensor<fp16, [1, 1, 2]> query) {
        tensor<fp16, [1, 4, 2]> old = read_state(input = cache)[name = string("read")];
        tensor<fp16, [1, 3, 2]> kept = slice_by_index(x = old, begin = tensor<int32, [3]>([0, 1, 0]), end = tensor<int32, [3]>([1, 4, 2]), end_mask = tensor<bool, [3]>([true, true, true]))[name = string("drop_oldest")];
        tensor<fp16, [1, 4, 2]> next = concat(axis = int32(1), interleave = bool(false), values = (kept, key))[name = string("append")];
        tensor<fp16, [1, 4, 2]> stored = coreml_update_state(state = cache, value = next)[name = string("update")];
        tensor<fp16, [1, 1, 4]> scores = matmul(x = query, y = stored, transpose_x = bool(false), transpose_y = bool(true))[name = string("scores")];
    } -> (scores);
})";
    auto interpreter = prepared(text, {});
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
