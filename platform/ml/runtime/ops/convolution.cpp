// conv and conv_transpose over 1 to 3 spatial dims with groups, strides, dilations and the pad
// types. conv unfolds each group's input windows into columns (im2col) and multiplies them with
// OpenBLAS sgemm; depthwise convolutions (one channel per group) run a direct loop instead, and
// unit kernels without padding or stride skip the unfolding. conv_transpose multiplies first and
// scatters the columns back (col2im). Everything computes in float32 and returns x's dtype.

#include <cblas.h>

#include <array>
#include <fmt/format.h>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernel_support.h"
#include "platform/ml/runtime/ops/spatial_padding.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// A window's geometry padded to three spatial dims (missing leading dims have size 1).
struct Geometry3 {
    std::array<std::int64_t, 3> in{1, 1, 1}, kernel{1, 1, 1}, out{1, 1, 1}, stride{1, 1, 1},
        dilation{1, 1, 1}, before{0, 0, 0};

    explicit Geometry3(const SpatialWindow& w) {
        const std::size_t offset = 3 - w.dims();
        for (std::size_t i = 0; i < w.dims(); ++i) {
            in[offset + i] = w.input[i];
            kernel[offset + i] = w.kernel[i];
            out[offset + i] = w.output[i];
            stride[offset + i] = w.strides[i];
            dilation[offset + i] = w.dilations[i];
            before[offset + i] = w.before[i];
        }
    }
    std::int64_t inSize() const { return in[0] * in[1] * in[2]; }
    std::int64_t kernelSize() const { return kernel[0] * kernel[1] * kernel[2]; }
    std::int64_t outSize() const { return out[0] * out[1] * out[2]; }
};

// Unfolds `channels` channels of one image into col[channels * K, outSize].
void im2col(const float* image, std::int64_t channels, const Geometry3& g, float* col) {
    const std::int64_t kernelSize = g.kernelSize();
    const std::int64_t outSize = g.outSize();
    parallelFor(channels * kernelSize, std::max<std::int64_t>(1, 8192 / std::max<std::int64_t>(outSize, 1)),
                [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t row = begin; row < end; ++row) {
            const std::int64_t c = row / kernelSize;
            std::int64_t k = row % kernelSize;
            const std::int64_t k2 = k % g.kernel[2];
            k /= g.kernel[2];
            const std::int64_t k1 = k % g.kernel[1];
            const std::int64_t k0 = k / g.kernel[1];
            const float* plane = image + c * g.inSize();
            float* target = col + row * outSize;
            for (std::int64_t o0 = 0; o0 < g.out[0]; ++o0) {
                const std::int64_t i0 = o0 * g.stride[0] + k0 * g.dilation[0] - g.before[0];
                for (std::int64_t o1 = 0; o1 < g.out[1]; ++o1) {
                    const std::int64_t i1 = o1 * g.stride[1] + k1 * g.dilation[1] - g.before[1];
                    float* line = target + (o0 * g.out[1] + o1) * g.out[2];
                    if (i0 < 0 || i0 >= g.in[0] || i1 < 0 || i1 >= g.in[1]) {
                        std::fill(line, line + g.out[2], 0.0f);
                        continue;
                    }
                    const float* source = plane + (i0 * g.in[1] + i1) * g.in[2];
                    for (std::int64_t o2 = 0; o2 < g.out[2]; ++o2) {
                        const std::int64_t i2 = o2 * g.stride[2] + k2 * g.dilation[2] - g.before[2];
                        line[o2] = (i2 >= 0 && i2 < g.in[2]) ? source[i2] : 0.0f;
                    }
                }
            }
        }
    });
}

// Scatters col[channels * K, inSize] back into an image of `g.out` (adds).
void col2im(const float* col, std::int64_t channels, const Geometry3& g, float* image) {
    const std::int64_t kernelSize = g.kernelSize();
    const std::int64_t inSize = g.inSize();
    const std::int64_t outSize = g.outSize();
    parallelFor(channels, 1, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t c = begin; c < end; ++c) {
            float* plane = image + c * outSize;
            for (std::int64_t k = 0; k < kernelSize; ++k) {
                const std::int64_t k2 = k % g.kernel[2];
                const std::int64_t k1 = (k / g.kernel[2]) % g.kernel[1];
                const std::int64_t k0 = k / (g.kernel[2] * g.kernel[1]);
                const float* source = col + (c * kernelSize + k) * inSize;
                for (std::int64_t i0 = 0; i0 < g.in[0]; ++i0) {
                    const std::int64_t o0 = i0 * g.stride[0] + k0 * g.dilation[0] - g.before[0];
                    if (o0 < 0 || o0 >= g.out[0]) {
                        continue;
                    }
                    for (std::int64_t i1 = 0; i1 < g.in[1]; ++i1) {
                        const std::int64_t o1 = i1 * g.stride[1] + k1 * g.dilation[1] - g.before[1];
                        if (o1 < 0 || o1 >= g.out[1]) {
                            continue;
                        }
                        const float* line = source + (i0 * g.in[1] + i1) * g.in[2];
                        float* target = plane + (o0 * g.out[1] + o1) * g.out[2];
                        for (std::int64_t i2 = 0; i2 < g.in[2]; ++i2) {
                            const std::int64_t o2 =
                                i2 * g.stride[2] + k2 * g.dilation[2] - g.before[2];
                            if (o2 >= 0 && o2 < g.out[2]) {
                                target[o2] += line[i2];
                            }
                        }
                    }
                }
            }
        }
    });
}

// Direct depthwise convolution: output channel c reads input channel c only.
void depthwise(const float* x, const float* w, std::int64_t batch, std::int64_t channels,
               const Geometry3& g, float* out) {
    parallelFor(batch * channels, 1, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t nc = begin; nc < end; ++nc) {
            const std::int64_t c = nc % channels;
            const float* plane = x + nc * g.inSize();
            const float* kernel = w + c * g.kernelSize();
            float* target = out + nc * g.outSize();
            for (std::int64_t o0 = 0; o0 < g.out[0]; ++o0) {
                for (std::int64_t o1 = 0; o1 < g.out[1]; ++o1) {
                    for (std::int64_t o2 = 0; o2 < g.out[2]; ++o2) {
                        float sum = 0.0f;
                        for (std::int64_t k0 = 0; k0 < g.kernel[0]; ++k0) {
                            const std::int64_t i0 = o0 * g.stride[0] + k0 * g.dilation[0] - g.before[0];
                            if (i0 < 0 || i0 >= g.in[0]) {
                                continue;
                            }
                            for (std::int64_t k1 = 0; k1 < g.kernel[1]; ++k1) {
                                const std::int64_t i1 =
                                    o1 * g.stride[1] + k1 * g.dilation[1] - g.before[1];
                                if (i1 < 0 || i1 >= g.in[1]) {
                                    continue;
                                }
                                const float* row = plane + (i0 * g.in[1] + i1) * g.in[2];
                                const float* taps = kernel + (k0 * g.kernel[1] + k1) * g.kernel[2];
                                for (std::int64_t k2 = 0; k2 < g.kernel[2]; ++k2) {
                                    const std::int64_t i2 =
                                        o2 * g.stride[2] + k2 * g.dilation[2] - g.before[2];
                                    if (i2 >= 0 && i2 < g.in[2]) {
                                        sum += row[i2] * taps[k2];
                                    }
                                }
                            }
                        }
                        target[(o0 * g.out[1] + o1) * g.out[2] + o2] = sum;
                    }
                }
            }
        }
    });
}

void addBias(float* out, const std::optional<Tensor>& bias, std::int64_t batch,
             std::int64_t channels, std::int64_t plane) {
    if (!bias) {
        return;
    }
    const Tensor b = bias->toFloat32();
    const float* values = b.data<float>().data();
    for (std::int64_t n = 0; n < batch; ++n) {
        for (std::int64_t c = 0; c < channels; ++c) {
            float* target = out + (n * channels + c) * plane;
            const float value = values[c];
            for (std::int64_t i = 0; i < plane; ++i) {
                target[i] += value;
            }
        }
    }
}

Result<Outputs> runConv(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(weight, floatInput(call, "weight"));
    const auto bias = call.optionalTensor("bias");
    KORVANE_TRY(groups, call.integer("groups", 1));
    if (x.rank() < 3 || x.rank() > 5 || weight.rank() != x.rank()) {
        return fail(call.invalid(fmt::format("x {} and weight {} must have rank 3 to 5",
                                             shapeText(x.shape()), shapeText(weight.shape()))));
    }
    const std::int64_t batch = x.dim(0);
    const std::int64_t inChannels = x.dim(1);
    const std::int64_t outChannels = weight.dim(0);
    if (groups < 1 || inChannels % groups != 0 || outChannels % groups != 0 ||
        weight.dim(1) != inChannels / groups) {
        return fail(call.invalid(fmt::format("weight {} does not fit {} input channels in {} groups",
                                             shapeText(weight.shape()), inChannels, groups)));
    }
    if (bias && bias->count() != outChannels) {
        return fail(call.invalid("bias needs one value per output channel"));
    }
    KORVANE_TRY(window, resolveWindow(call, Shape(x.shape().begin() + 2, x.shape().end()),
                                      Shape(weight.shape().begin() + 2, weight.shape().end()),
                                      true, "valid"));
    const Geometry3 g(window);
    Shape outShape = {batch, outChannels};
    outShape.insert(outShape.end(), window.output.begin(), window.output.end());
    KORVANE_TRY(out, newFloat(outShape));
    float* target = out.mutableData<float>().data();
    const Tensor input = x.toFloat32();
    const Tensor kernels = weight.toFloat32();
    const float* xd = input.data<float>().data();
    const float* wd = kernels.data<float>().data();
    const std::int64_t groupIn = inChannels / groups;
    const std::int64_t groupOut = outChannels / groups;
    const std::int64_t kernelSize = g.kernelSize();
    const std::int64_t outSize = g.outSize();
    if (out.count() == 0) {
        KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
        return Outputs{std::move(narrowed)};
    }
    if (groupIn == 1 && groupOut == 1) {
        depthwise(xd, wd, batch, inChannels, g, target);
    } else {
        const bool direct = kernelSize == 1 && g.inSize() == outSize && g.before == std::array<std::int64_t, 3>{0, 0, 0} &&
                            g.stride == std::array<std::int64_t, 3>{1, 1, 1};
        std::vector<float> col(direct ? 0 : static_cast<std::size_t>(groupIn * kernelSize * outSize));
        for (std::int64_t n = 0; n < batch; ++n) {
            for (std::int64_t group = 0; group < groups; ++group) {
                const float* image = xd + (n * inChannels + group * groupIn) * g.inSize();
                const float* columns = image;
                if (!direct) {
                    im2col(image, groupIn, g, col.data());
                    columns = col.data();
                }
                cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans,
                            static_cast<blasint>(groupOut), static_cast<blasint>(outSize),
                            static_cast<blasint>(groupIn * kernelSize), 1.0f,
                            wd + group * groupOut * groupIn * kernelSize,
                            static_cast<blasint>(groupIn * kernelSize), columns,
                            static_cast<blasint>(outSize), 0.0f,
                            target + (n * outChannels + group * groupOut) * outSize,
                            static_cast<blasint>(outSize));
            }
        }
    }
    addBias(target, bias, batch, outChannels, outSize);
    KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(narrowed)};
}

Result<Outputs> runConvTranspose(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(weight, floatInput(call, "weight"));
    const auto bias = call.optionalTensor("bias");
    KORVANE_TRY(groups, call.integer("groups", 1));
    if (x.rank() < 3 || x.rank() > 5 || weight.rank() != x.rank()) {
        return fail(call.invalid("x and weight must have rank 3 to 5"));
    }
    const std::int64_t batch = x.dim(0);
    const std::int64_t inChannels = x.dim(1);
    if (groups < 1 || inChannels % groups != 0 || weight.dim(0) != inChannels) {
        return fail(call.invalid(fmt::format("weight {} does not fit {} input channels in {} groups",
                                             shapeText(weight.shape()), inChannels, groups)));
    }
    const std::int64_t groupIn = inChannels / groups;
    const std::int64_t groupOut = weight.dim(1);
    const std::int64_t outChannels = groupOut * groups;
    if (bias && bias->count() != outChannels) {
        return fail(call.invalid("bias needs one value per output channel"));
    }
    const std::size_t dims = static_cast<std::size_t>(x.rank() - 2);
    KORVANE_TRY(strides, call.integers("strides", std::vector<std::int64_t>(dims, 1)));
    KORVANE_TRY(dilations, call.integers("dilations", std::vector<std::int64_t>(dims, 1)));
    KORVANE_TRY(padType, call.string("pad_type", "valid"));
    KORVANE_TRY(pad, call.integers("pad", std::vector<std::int64_t>(2 * dims, 0)));
    if (strides.size() != dims || dilations.size() != dims || pad.size() != 2 * dims) {
        return fail(call.invalid("strides, dilations or pad have the wrong length"));
    }
    SpatialWindow window;
    for (std::size_t i = 0; i < dims; ++i) {
        const std::int64_t d = x.shape()[2 + i];
        const std::int64_t k = weight.shape()[2 + i];
        const std::int64_t s = strides[i];
        const std::int64_t dil = dilations[i];
        if (s < 1 || dil < 1 || k < 1 || pad[2 * i] < 0 || pad[2 * i + 1] < 0) {
            return fail(call.invalid("strides, dilations and kernel sizes must be positive"));
        }
        const std::int64_t effective = (k - 1) * dil + 1;
        const std::int64_t natural = (d - 1) * s + effective;
        std::int64_t before = 0;
        std::int64_t size = 0;
        if (padType == "valid") {
            size = natural;
        } else if (padType == "custom") {
            before = pad[2 * i];
            size = natural - pad[2 * i] - pad[2 * i + 1];
        } else if (padType == "same") {
            before = std::max<std::int64_t>(0, natural - d * s) / 2;
            size = d * s;
        } else {
            return fail(call.invalid(fmt::format("unknown pad type \"{}\"", padType)));
        }
        window.input.push_back(d);
        window.kernel.push_back(k);
        window.strides.push_back(s);
        window.dilations.push_back(dil);
        window.before.push_back(before);
        window.after.push_back(0);
        window.output.push_back(size);
    }
    if (call.has("output_shape")) {
        KORVANE_TRY(requested, call.integers("output_shape"));
        // Either the full shape [N, C_out, *D] or just the spatial sizes; the difference from the
        // natural size is taken from the end.
        if (requested.size() == dims + 2) {
            if (requested[0] != batch || requested[1] != outChannels) {
                return fail(call.invalid("output_shape does not match batch and channels"));
            }
            requested.erase(requested.begin(), requested.begin() + 2);
        }
        if (requested.size() != dims) {
            return fail(call.invalid("output_shape has the wrong length"));
        }
        window.output = requested;
    }
    for (const auto size : window.output) {
        if (size < 1) {
            return fail(call.invalid("output size below 1"));
        }
    }
    // col2im runs with input and output swapped: the "input" geometry is x, the "output" the image.
    const Geometry3 g(window);
    Shape outShape = {batch, outChannels};
    outShape.insert(outShape.end(), window.output.begin(), window.output.end());
    KORVANE_TRY(out, newFloat(outShape));
    float* target = out.mutableData<float>().data();
    const Tensor input = x.toFloat32();
    const Tensor kernels = weight.toFloat32();
    const float* xd = input.data<float>().data();
    const float* wd = kernels.data<float>().data();
    const std::int64_t kernelSize = g.kernelSize();
    const std::int64_t inSize = g.inSize();
    std::vector<float> col(static_cast<std::size_t>(groupOut * kernelSize * inSize));
    if (!col.empty() && groupIn > 0) {
        for (std::int64_t n = 0; n < batch; ++n) {
            for (std::int64_t group = 0; group < groups; ++group) {
                cblas_sgemm(CblasRowMajor, CblasTrans, CblasNoTrans,
                            static_cast<blasint>(groupOut * kernelSize),
                            static_cast<blasint>(inSize), static_cast<blasint>(groupIn), 1.0f,
                            wd + group * groupIn * groupOut * kernelSize,
                            static_cast<blasint>(groupOut * kernelSize),
                            xd + (n * inChannels + group * groupIn) * inSize,
                            static_cast<blasint>(inSize), 0.0f, col.data(),
                            static_cast<blasint>(inSize));
                col2im(col.data(), groupOut, g,
                       target + (n * outChannels + group * groupOut) * g.outSize());
            }
        }
    }
    addBias(target, bias, batch, outChannels, g.outSize());
    KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(narrowed)};
}

}  // namespace

void registerConvolutionOps(OpRegistry& registry) {
    registry.add("conv", Opset::iOS15, runConv);
    registry.add("conv_transpose", Opset::iOS15, runConvTranspose);
}

}  // namespace korvane::platform::ml::runtime::ops
