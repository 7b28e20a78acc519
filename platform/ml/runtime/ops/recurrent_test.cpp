#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

// Step-by-step NumPy recurrences written from the gate equations.
constexpr const char* kRecurrentHelpers = R"(def sig(v):
    return 1 / (1 + np.exp(-v))
def lstm_pass(x, h, c, wih, whh, b, p, clip, reverse):
    H = h.shape[1]; outs = []
    steps = range(x.shape[0] - 1, -1, -1) if reverse else range(x.shape[0])
    for t in steps:
        g = x[t] @ wih.T + h @ whh.T + b
        i = sig(g[:, :H] + p[:H] * c)
        f = sig(g[:, H:2*H] + p[H:2*H] * c)
        z = np.tanh(g[:, 3*H:])
        c = f * c + i * z
        if clip is not None:
            c = np.clip(c, -clip, clip)
        o = sig(g[:, 2*H:3*H] + p[2*H:] * c)
        h = o * np.tanh(c)
        outs.append(h)
    return np.stack(outs), h, c
def gru_pass(x, h, wih, whh, b, ib, reset_after):
    H = h.shape[1]; outs = []
    for t in range(x.shape[0]):
        gx = x[t] @ wih.T + ib
        gh = h @ whh.T
        r = sig(gx[:, :H] + gh[:, :H] + b[:H])
        z = sig(gx[:, 2*H:] + gh[:, 2*H:] + b[2*H:])
        if reset_after:
            o = np.tanh(gx[:, H:2*H] + r * (gh[:, H:2*H] + b[H:2*H]))
        else:
            o = np.tanh(gx[:, H:2*H] + (r * h) @ whh[H:2*H].T + b[H:2*H])
        h = (1 - z) * o + z * h
        outs.append(h)
    return np.stack(outs), h
)";

TEST(RecurrentOps, LstmMatchesTheGateEquationsInEveryDirection) {
    std::mt19937 random(70);
    const std::int64_t S = 5, B = 2, I = 3, H = 4;
    const Tensor x = randomTensor(random, DType::Float32, {S, B, I});
    auto weights = [&] {
        return std::map<std::string, OpValue, std::less<>>{
            {"weight_ih", randomTensor(random, DType::Float32, {4 * H, I})},
            {"weight_hh", randomTensor(random, DType::Float32, {4 * H, H})},
            {"bias", randomTensor(random, DType::Float32, {4 * H})},
            {"peephole", randomTensor(random, DType::Float32, {3 * H})},
        };
    };
    std::vector<OpCase> cases;
    {
        auto inputs = weights();
        inputs["x"] = x;
        inputs["initial_h"] = randomTensor(random, DType::Float32, {B, H});
        inputs["initial_c"] = randomTensor(random, DType::Float32, {B, H});
        inputs["output_sequence"] = Tensor::scalar(true);
        inputs["clip"] = Tensor::scalar(0.5f);
        cases.push_back({"forward with peepholes and clip", "lstm", inputs,
                         std::string(kRecurrentHelpers) +
                             "out = lstm_pass(x, initial_h, initial_c, weight_ih, "
                             "weight_hh, bias, peephole, 0.5, False)",
                         1e-5, 1e-5});
        inputs["direction"] = Tensor::stringScalar("reverse");
        inputs.erase("clip");
        inputs["output_sequence"] = Tensor::scalar(false);
        cases.push_back({"reverse, last step only", "lstm", inputs,
                         std::string(kRecurrentHelpers) +
                             "s, h, c = lstm_pass(x, initial_h, initial_c, weight_ih, weight_hh, "
                             "bias, peephole, None, True)\n"
                             "out = (h[None], h, c)",
                         1e-5, 1e-5});
    }
    {
        auto inputs = weights();
        auto back = weights();
        for (auto& [name, value] : back) {
            inputs[name + "_back"] = value;
        }
        inputs["x"] = x;
        inputs["initial_h"] = randomTensor(random, DType::Float32, {B, 2 * H});
        inputs["initial_c"] = randomTensor(random, DType::Float32, {B, 2 * H});
        inputs["direction"] = Tensor::stringScalar("bidirectional");
        inputs["output_sequence"] = Tensor::scalar(true);
        cases.push_back(
            {"bidirectional, time aligned", "lstm", inputs,
             std::string(kRecurrentHelpers) +
                 "sf, hf, cf = lstm_pass(x, initial_h[:, :4], initial_c[:, :4], weight_ih, "
                 "weight_hh, bias, peephole, None, False)\n"
                 "sb, hb, cb = lstm_pass(x, initial_h[:, 4:], initial_c[:, 4:], weight_ih_back, "
                 "weight_hh_back, bias_back, peephole_back, None, True)\n"
                 "out = (np.concatenate([sf, sb[::-1]], -1), np.concatenate([hf, hb], -1), "
                 "np.concatenate([cf, cb], -1))",
             1e-5, 1e-5});
    }
    expectMatchesNumpy(cases);
}

TEST(RecurrentOps, GruAndRnnMatchTheirEquations) {
    std::mt19937 random(71);
    const std::int64_t S = 4, B = 2, I = 3, H = 5;
    const Tensor x = randomTensor(random, DType::Float32, {S, B, I});
    const Tensor h0 = randomTensor(random, DType::Float32, {B, H});
    std::map<std::string, OpValue, std::less<>> gru{
        {"x", x},
        {"initial_h", h0},
        {"weight_ih", randomTensor(random, DType::Float32, {3 * H, I})},
        {"weight_hh", randomTensor(random, DType::Float32, {3 * H, H})},
        {"bias", randomTensor(random, DType::Float32, {3 * H})},
        {"output_sequence", Tensor::scalar(true)}};
    std::vector<OpCase> cases = {
        {"gru reset before", "gru", gru,
         std::string(kRecurrentHelpers) +
             "out = gru_pass(x, initial_h, weight_ih, weight_hh, bias, 0, False)",
         1e-5, 1e-5},
    };
    gru["reset_after"] = Tensor::scalar(true);
    gru["input_bias"] = randomTensor(random, DType::Float32, {3 * H});
    cases.push_back(
        {"gru reset after", "gru", gru,
         std::string(kRecurrentHelpers) +
             "out = gru_pass(x, initial_h, weight_ih, weight_hh, bias, input_bias, True)",
         1e-5, 1e-5});
    cases.push_back({"rnn reverse",
                     "rnn",
                     {{"x", x},
                      {"initial_h", h0},
                      {"weight_ih", randomTensor(random, DType::Float32, {H, I})},
                      {"weight_hh", randomTensor(random, DType::Float32, {H, H})},
                      {"bias", randomTensor(random, DType::Float32, {H})},
                      {"direction", Tensor::stringScalar("reverse")},
                      {"output_sequence", Tensor::scalar(true)}},
                     "h = initial_h; outs = []\n"
                     "for t in range(3, -1, -1):\n"
                     "    h = np.tanh(x[t] @ weight_ih.T + h @ weight_hh.T + bias)\n"
                     "    outs.append(h)\n"
                     "out = (np.stack(outs), h)",
                     1e-5,
                     1e-5});
    expectMatchesNumpy(cases);
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
