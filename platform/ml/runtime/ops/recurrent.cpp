// Recurrent layers over [sequence, batch, features]: lstm (gate order input, forget, output,
// candidate; optional peepholes, cell clipping, forward / reverse / bidirectional), gru (reset,
// new, update; iOS18 reset_after and input_bias) and rnn. The input projections of all steps run
// as one sgemm; each step adds the recurrent product. A reverse pass stores its outputs in
// processing order; a bidirectional one aligns the backward states with their time steps.


#include <cmath>
#include <fmt/core.h>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/gemm.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

using Activation = float (*)(float);

Result<Activation> activationNamed(const OpCall& call, std::string_view name) {
    if (name == "sigmoid") {
        return Activation{[](float v) { return 1.0f / (1.0f + std::exp(-v)); }};
    }
    if (name == "tanh" || name == "scaled_tanh") {
        return Activation{[](float v) { return std::tanh(v); }};
    }
    if (name == "relu") {
        return Activation{[](float v) { return v > 0.0f ? v : 0.0f; }};
    }
    if (name == "sigmoid_hard" || name == "hard_sigmoid") {
        return Activation{[](float v) { return std::min(std::max(0.2f * v + 0.5f, 0.0f), 1.0f); }};
    }
    if (name == "linear") {
        return Activation{[](float v) { return v; }};
    }
    return fail(call.invalid(fmt::format("unknown activation \"{}\"", name)));
}

// out[rows, n] = a[rows, k] · w[n, k]ᵀ (+ out when accumulate).
void multiplyTransposed(const float* a, const float* w, float* out, std::int64_t rows,
                        std::int64_t n, std::int64_t k, bool accumulate) {
    if (rows == 0 || n == 0 || k == 0) {
        return;
    }
    gemm(false, true, rows, n, k, 1.0f, a, k, w, k, accumulate ? 1.0f : 0.0f, out, n);
}

Result<std::vector<float>> weightValues(const OpCall& call, std::string_view name,
                                        std::int64_t rows, std::int64_t cols, bool required) {
    const auto value = call.optionalTensor(name);
    if (!value) {
        if (required) {
            return fail(call.invalid(fmt::format("missing input \"{}\"", name)));
        }
        return std::vector<float>(static_cast<std::size_t>(rows * cols), 0.0f);
    }
    if (value->count() != rows * cols) {
        return fail(call.invalid(fmt::format("\"{}\" has shape {}, {} values expected", name,
                                             shapeText(value->shape()), rows * cols)));
    }
    return value->toFloatVector();
}

struct LstmDirection {
    std::vector<float> wih, whh, bias, peephole;
};

Result<Outputs> runLstm(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(direction, call.string("direction", "forward"));
    KORVANE_TRY(outputSequence, call.flag("output_sequence", false));
    KORVANE_TRY(recurrentName, call.string("recurrent_activation", "sigmoid"));
    KORVANE_TRY(cellName, call.string("cell_activation", "tanh"));
    KORVANE_TRY(outputName, call.string("activation", "tanh"));
    KORVANE_TRY(recurrent, activationNamed(call, recurrentName));
    KORVANE_TRY(cellAct, activationNamed(call, cellName));
    KORVANE_TRY(outputAct, activationNamed(call, outputName));
    const auto clipTensor = call.optionalTensor("clip");
    if (x.rank() != 3) {
        return fail(call.invalid("x must be [sequence, batch, input]"));
    }
    if (direction != "forward" && direction != "reverse" && direction != "bidirectional") {
        return fail(call.invalid(fmt::format("unknown direction \"{}\"", direction)));
    }
    const int dirs = direction == "bidirectional" ? 2 : 1;
    const std::int64_t steps = x.dim(0);
    const std::int64_t batch = x.dim(1);
    const std::int64_t inputSize = x.dim(2);
    KORVANE_TRY(weightHh, call.tensor("weight_hh"));
    if (weightHh.rank() != 2 || weightHh.dim(0) % 4 != 0) {
        return fail(call.invalid("weight_hh must be [4H, H]"));
    }
    const std::int64_t hidden = weightHh.dim(0) / 4;
    KORVANE_TRY(initialH, weightValues(call, "initial_h", batch, dirs * hidden, true));
    KORVANE_TRY(initialC, weightValues(call, "initial_c", batch, dirs * hidden, true));
    std::vector<LstmDirection> params(static_cast<std::size_t>(dirs));
    for (int d = 0; d < dirs; ++d) {
        const std::string suffix = d == 0 ? "" : "_back";
        auto& p = params[static_cast<std::size_t>(d)];
        KORVANE_TRY(wih, weightValues(call, "weight_ih" + suffix, 4 * hidden, inputSize, true));
        KORVANE_TRY(whh, weightValues(call, "weight_hh" + suffix, 4 * hidden, hidden, true));
        KORVANE_TRY(bias, weightValues(call, "bias" + suffix, 4 * hidden, 1, false));
        KORVANE_TRY(peephole, weightValues(call, "peephole" + suffix, 3 * hidden, 1, false));
        p = {std::move(wih), std::move(whh), std::move(bias), std::move(peephole)};
    }
    const float clip = clipTensor ? clipTensor->floatAt(0) : 0.0f;
    const Tensor input = x.toFloat32();
    const float* xd = input.data<float>().data();
    const std::int64_t width = dirs * hidden;
    std::vector<float> sequence(static_cast<std::size_t>(steps * batch * width));
    std::vector<float> finalH(static_cast<std::size_t>(batch * width));
    std::vector<float> finalC(static_cast<std::size_t>(batch * width));
    const std::int64_t gatesWidth = 4 * hidden;
    for (int d = 0; d < dirs; ++d) {
        const auto& p = params[static_cast<std::size_t>(d)];
        const bool backward = d == 1 || direction == "reverse";
        std::vector<float> projected(static_cast<std::size_t>(steps * batch * gatesWidth));
        multiplyTransposed(xd, p.wih.data(), projected.data(), steps * batch, gatesWidth,
                           inputSize, false);
        std::vector<float> h(static_cast<std::size_t>(batch * hidden));
        std::vector<float> c(h.size());
        for (std::int64_t b = 0; b < batch; ++b) {
            for (std::int64_t j = 0; j < hidden; ++j) {
                h[static_cast<std::size_t>(b * hidden + j)] =
                    initialH[static_cast<std::size_t>(b * width + d * hidden + j)];
                c[static_cast<std::size_t>(b * hidden + j)] =
                    initialC[static_cast<std::size_t>(b * width + d * hidden + j)];
            }
        }
        std::vector<float> gates(static_cast<std::size_t>(batch * gatesWidth));
        for (std::int64_t k = 0; k < steps; ++k) {
            const std::int64_t t = backward ? steps - 1 - k : k;
            std::copy_n(projected.begin() + t * batch * gatesWidth, batch * gatesWidth, gates.begin());
            multiplyTransposed(h.data(), p.whh.data(), gates.data(), batch, gatesWidth, hidden, true);
            for (std::int64_t b = 0; b < batch; ++b) {
                float* g = gates.data() + b * gatesWidth;
                for (std::int64_t j = 0; j < hidden; ++j) {
                    const auto at = static_cast<std::size_t>(b * hidden + j);
                    const auto uj = static_cast<std::size_t>(j);
                    const auto uh = static_cast<std::size_t>(hidden);
                    const float previous = c[at];
                    const float i = recurrent(g[j] + p.bias[uj] + p.peephole[uj] * previous);
                    const float f = recurrent(g[hidden + j] + p.bias[uh + uj] +
                                              p.peephole[uh + uj] * previous);
                    const float z = cellAct(g[3 * hidden + j] + p.bias[3 * uh + uj]);
                    float cell = f * previous + i * z;
                    if (clipTensor) {
                        cell = std::min(std::max(cell, -clip), clip);
                    }
                    const float o = recurrent(g[2 * hidden + j] + p.bias[2 * uh + uj] +
                                              p.peephole[2 * uh + uj] * cell);
                    c[at] = cell;
                    h[at] = o * outputAct(cell);
                }
            }
            // Bidirectional outputs line up with time; a lone reverse pass keeps processing order.
            const std::int64_t slot = dirs == 2 ? t : k;
            for (std::int64_t b = 0; b < batch; ++b) {
                std::copy_n(h.begin() + b * hidden, hidden,
                            sequence.begin() + (slot * batch + b) * width + d * hidden);
            }
        }
        for (std::int64_t b = 0; b < batch; ++b) {
            std::copy_n(h.begin() + b * hidden, hidden, finalH.begin() + b * width + d * hidden);
            std::copy_n(c.begin() + b * hidden, hidden, finalC.begin() + b * width + d * hidden);
        }
    }
    Shape outShape = {outputSequence ? steps : 1, batch, width};
    std::vector<float> output;
    if (outputSequence) {
        output = std::move(sequence);
    } else {
        output = finalH;
    }
    KORVANE_TRY(out, Tensor::fromValues<float>(outShape, output));
    KORVANE_TRY(hOut, Tensor::fromValues<float>({batch, width}, finalH));
    KORVANE_TRY(cOut, Tensor::fromValues<float>({batch, width}, finalC));
    KORVANE_TRY(o1, narrowTo(out, x.dtype()));
    KORVANE_TRY(o2, narrowTo(hOut, x.dtype()));
    KORVANE_TRY(o3, narrowTo(cOut, x.dtype()));
    return Outputs{o1, o2, o3};
}

// gru and rnn share the loop; `gates` is 3 for gru, 1 for rnn.
Result<Outputs> runGruOrRnn(const OpCall& call, bool gru) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(direction, call.string("direction", "forward"));
    KORVANE_TRY(outputSequence, call.flag("output_sequence", false));
    KORVANE_TRY(recurrentName, call.string("recurrent_activation", "sigmoid"));
    KORVANE_TRY(activationName, call.string("activation", "tanh"));
    KORVANE_TRY(recurrent, activationNamed(call, recurrentName));
    KORVANE_TRY(activation, activationNamed(call, activationName));
    KORVANE_TRY(resetAfter, call.flag("reset_after", false));
    if (x.rank() != 3 || (direction != "forward" && direction != "reverse")) {
        return fail(call.invalid("x must be [sequence, batch, input], direction forward or reverse"));
    }
    const int gates = gru ? 3 : 1;
    const std::int64_t steps = x.dim(0);
    const std::int64_t batch = x.dim(1);
    const std::int64_t inputSize = x.dim(2);
    KORVANE_TRY(weightHh, call.tensor("weight_hh"));
    if (weightHh.rank() != 2 || weightHh.dim(0) % gates != 0) {
        return fail(call.invalid("weight_hh has the wrong shape"));
    }
    const std::int64_t hidden = weightHh.dim(0) / gates;
    const std::int64_t gw = gates * hidden;
    KORVANE_TRY(h, weightValues(call, "initial_h", batch, hidden, true));
    KORVANE_TRY(wih, weightValues(call, "weight_ih", gw, inputSize, true));
    KORVANE_TRY(whh, weightValues(call, "weight_hh", gw, hidden, true));
    KORVANE_TRY(bias, weightValues(call, "bias", gw, 1, false));
    KORVANE_TRY(inputBias, weightValues(call, "input_bias", gw, 1, false));
    const Tensor input = x.toFloat32();
    std::vector<float> projected(static_cast<std::size_t>(steps * batch * gw));
    multiplyTransposed(input.data<float>().data(), wih.data(), projected.data(), steps * batch, gw,
                       inputSize, false);
    std::vector<float> sequence(static_cast<std::size_t>(steps * batch * hidden));
    std::vector<float> recurrentPart(static_cast<std::size_t>(batch * gw));
    const auto uh = static_cast<std::size_t>(hidden);
    for (std::int64_t k = 0; k < steps; ++k) {
        const std::int64_t t = direction == "reverse" ? steps - 1 - k : k;
        const float* in = projected.data() + t * batch * gw;
        multiplyTransposed(h.data(), whh.data(), recurrentPart.data(), batch, gw, hidden, false);
        std::vector<float> next(h.size());
        for (std::int64_t b = 0; b < batch; ++b) {
            const float* xi = in + b * gw;
            const float* hr = recurrentPart.data() + b * gw;
            std::vector<float> resetState(gru && !resetAfter ? uh : 0);
            for (std::size_t q = 0; q < resetState.size(); ++q) {
                const auto iq = static_cast<std::int64_t>(q);
                resetState[q] = recurrent(xi[iq] + inputBias[q] + hr[iq] + bias[q]) *
                                h[static_cast<std::size_t>(b * hidden + iq)];
            }
            for (std::int64_t j = 0; j < hidden; ++j) {
                const auto uj = static_cast<std::size_t>(j);
                const auto at = static_cast<std::size_t>(b * hidden + j);
                if (!gru) {
                    next[at] = activation(xi[j] + hr[j] + bias[uj] + inputBias[uj]);
                    continue;
                }
                // Gate order: reset r, new o, update z.
                const float r = recurrent(xi[j] + inputBias[uj] + hr[j] + bias[uj]);
                const float z = recurrent(xi[2 * hidden + j] + inputBias[2 * uh + uj] +
                                          hr[2 * hidden + j] + bias[2 * uh + uj]);
                float o = 0.0f;
                if (resetAfter) {
                    o = activation(xi[hidden + j] + inputBias[uh + uj] +
                                   r * (hr[hidden + j] + bias[uh + uj]));
                } else {
                    // R_o (r ⊙ h) needs the reset-scaled state of this batch row.
                    float sum = 0.0f;
                    for (std::int64_t q = 0; q < hidden; ++q) {
                        sum += whh[static_cast<std::size_t>((hidden + j) * hidden + q)] *
                               resetState[static_cast<std::size_t>(q)];
                    }
                    o = activation(xi[hidden + j] + sum + bias[uh + uj] + inputBias[uh + uj]);
                }
                next[at] = (1.0f - z) * o + z * h[at];
            }
        }
        h = std::move(next);
        std::copy(h.begin(), h.end(), sequence.begin() + k * batch * hidden);
    }
    KORVANE_TRY(out, Tensor::fromValues<float>({outputSequence ? steps : 1, batch, hidden},
                                               outputSequence ? sequence : h));
    KORVANE_TRY(hOut, Tensor::fromValues<float>({batch, hidden}, h));
    KORVANE_TRY(o1, narrowTo(out, x.dtype()));
    KORVANE_TRY(o2, narrowTo(hOut, x.dtype()));
    return Outputs{o1, o2};
}

}  // namespace

void registerRecurrentOps(OpRegistry& registry) {
    registry.add("lstm", Opset::iOS15, runLstm);
    registry.add("gru", Opset::iOS15, [](const OpCall& call) { return runGruOrRnn(call, true); });
    registry.add("rnn", Opset::iOS15, [](const OpCall& call) { return runGruOrRnn(call, false); });
}

}  // namespace korvane::platform::ml::runtime::ops
