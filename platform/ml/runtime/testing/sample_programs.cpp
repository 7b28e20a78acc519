#include "platform/ml/runtime/testing/sample_programs.h"

#include <fmt/core.h>

#include "platform/ml/runtime/testing/numpy_reference.h"

namespace korvane::platform::ml::runtime::testing {

namespace {

// Adds `tensor` to the weight file and returns the const line that refers to it.
std::string blob(SampleProgram& sample, const std::string& name, const Tensor& tensor) {
    const std::uint64_t offset =
        sample.weights.add(2, std::span<const std::byte>(tensor.bytes(), tensor.byteSize()));
    sample.weightTensors.emplace_back(name, tensor);
    std::string dims;
    for (const std::int64_t dim : tensor.shape())
        dims += (dims.empty() ? "" : ", ") + std::to_string(dim);
    const std::string type = fmt::format("tensor<fp32, [{}]>", dims);
    return fmt::format(
        "        {} {} = const()[name = string(\"{}\"), val = {}(BLOBFILE(path = "
        "string(\"@model_path/weights/weight.bin\"), offset = uint64({})))];\n",
        type, name, name, type, offset);
}

}  // namespace

SampleProgram lstmTransducerStep(std::mt19937& random) {
    constexpr int I = LstmTransducerSizes::I, H = LstmTransducerSizes::H,
                  E = LstmTransducerSizes::E, J = LstmTransducerSizes::J,
                  V = LstmTransducerSizes::V;
    SampleProgram sample;
    std::string body;
    body += blob(sample, "w_ih", randomTensor(random, DType::Float32, {4 * H, I}));
    body += blob(sample, "w_hh", randomTensor(random, DType::Float32, {4 * H, H}));
    body += blob(sample, "lstm_b", randomTensor(random, DType::Float32, {4 * H}));
    body += blob(sample, "w_pred", randomTensor(random, DType::Float32, {J, H}));
    body += blob(sample, "b_pred", randomTensor(random, DType::Float32, {J}));
    body += blob(sample, "w_enc", randomTensor(random, DType::Float32, {J, E}));
    body += blob(sample, "b_enc", randomTensor(random, DType::Float32, {J}));
    body += blob(sample, "w_out", randomTensor(random, DType::Float32, {V, J}));
    body += blob(sample, "b_out", randomTensor(random, DType::Float32, {V}));
    sample.text = fmt::format(R"(program(1.3) {{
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
                              fmt::arg("I", I), fmt::arg("H", H), fmt::arg("E", E),
                              fmt::arg("J", J), fmt::arg("V", V), fmt::arg("body", body));
    return sample;
}

SampleProgram convolutionAttentionBlock(std::mt19937& random) {
    constexpr int C = ConvolutionAttentionSizes::C, T = ConvolutionAttentionSizes::T,
                  K = ConvolutionAttentionSizes::K;
    SampleProgram sample;
    std::string body;
    body += blob(sample, "conv_w", randomTensor(random, DType::Float32, {C, C, K}));
    body += blob(sample, "conv_b", randomTensor(random, DType::Float32, {C}));
    body += blob(sample, "wq", randomTensor(random, DType::Float32, {C, C}));
    body += blob(sample, "wk", randomTensor(random, DType::Float32, {C, C}));
    body += blob(sample, "wv", randomTensor(random, DType::Float32, {C, C}));
    body += blob(sample, "gamma", randomTensor(random, DType::Float32, {C}, 0.5, 1.5));
    body += blob(sample, "beta", randomTensor(random, DType::Float32, {C}));
    sample.text = fmt::format(R"(program(1.3) {{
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
    return sample;
}

SampleProgram statefulCacheUpdate() {
    // A rolling key cache of 4 slots in fp16: each step drops the oldest key, appends the new
    // one and scores a query against the whole cache.
    SampleProgram sample;
    sample.text = R"(program(1.3) {
    func main<ios18>(state<tensor<fp16, [1, 4, 2]>> cache, tensor<fp16, [1, 1, 2]> key, tensor<fp16, [1, 1, 2]> query) {
        tensor<fp16, [1, 4, 2]> old = read_state(input = cache)[name = string("read")];
        tensor<fp16, [1, 3, 2]> kept = slice_by_index(x = old, begin = tensor<int32, [3]>([0, 1, 0]), end = tensor<int32, [3]>([1, 4, 2]), end_mask = tensor<bool, [3]>([true, true, true]))[name = string("drop_oldest")];
        tensor<fp16, [1, 4, 2]> next = concat(axis = int32(1), interleave = bool(false), values = (kept, key))[name = string("append")];
        tensor<fp16, [1, 4, 2]> stored = coreml_update_state(state = cache, value = next)[name = string("update")];
        tensor<fp16, [1, 1, 4]> scores = matmul(x = query, y = stored, transpose_x = bool(false), transpose_y = bool(true))[name = string("scores")];
    } -> (scores);
})";
    return sample;
}

}  // namespace korvane::platform::ml::runtime::testing
