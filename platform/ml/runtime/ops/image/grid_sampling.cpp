// Grid sampling of [B, C, H, W] images: resample reads one (x, y) source point per output pixel
// from `coordinates` [B, Ho, Wo, 2]; affine computes it as A · (x, y, 1) from the output pixel's
// own position, with one 2×3 matrix per image (or one for all) in transform_matrix [B or 1, 6].
//
// Coordinates are read in coordinates_mode: "unnormalized" is in pixels; the normalised modes
// span the image as −1 .. 1 or 0 .. 1, the ends meaning the centres of the corner pixels with
// align_corners and the outer edges of the image without (PyTorch's grid_sample convention).
// affine places its output pixels the same way over the output size. padding_mode decides
// samples off the image: "constant" reads padding_value for every neighbour off the image,
// "border" clamps to the edge, "reflection" mirrors about the centres of the edge pixels
// (… c b | a b c | b a …) and "symmetric" about the image's outer edges (… b a | a b c | c b …);
// the two mirror modes keep that meaning with or without align_corners. sampling_mode "bilinear"
// blends the four neighbours, "nearest" takes the closest pixel (ties to even). A point that is
// not a finite number reads padding_value in every padding mode.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

enum class Sampling { bilinear, nearest };
enum class Padding { constant, border, reflection, symmetric };
enum class Coordinates { unnormalized, minusOneToOne, zeroToOne };

struct GridOptions {
    Sampling sampling = Sampling::bilinear;
    Padding padding = Padding::constant;
    Coordinates coordinates = Coordinates::minusOneToOne;
    bool alignCorners = true;
    float padValue = 0.0f;
};

template <class Enum, std::size_t N>
Result<Enum> choice(const OpCall& call, std::string_view input, const char* fallback,
                    const std::array<std::pair<std::string_view, Enum>, N>& names) {
    KORVANE_TRY(name, call.string(input, fallback));
    for (const auto& [text, value] : names) {
        if (text == name) {
            return value;
        }
    }
    return fail(call.invalid(fmt::format("unknown {} \"{}\"", input, name)));
}

Result<GridOptions> gridOptions(const OpCall& call) {
    GridOptions options;
    // (The choices are parenthesised: the macro would split them at their commas.)
    KORVANE_TRY(sampling, (choice<Sampling, 2>(call, "sampling_mode", "bilinear",
                                               {{{"bilinear", Sampling::bilinear},
                                                 {"nearest", Sampling::nearest}}})));
    KORVANE_TRY(padding, (choice<Padding, 4>(call, "padding_mode", "constant",
                                             {{{"constant", Padding::constant},
                                               {"border", Padding::border},
                                               {"reflection", Padding::reflection},
                                               {"symmetric", Padding::symmetric}}})));
    KORVANE_TRY(coordinates, (choice<Coordinates, 3>(
                                 call, "coordinates_mode", "normalized_minus_one_to_one",
                                 {{{"unnormalized", Coordinates::unnormalized},
                                   {"normalized_minus_one_to_one", Coordinates::minusOneToOne},
                                   {"normalized_zero_to_one", Coordinates::zeroToOne}}})));
    KORVANE_TRY(alignCorners, call.flag("align_corners", true));
    KORVANE_TRY(padValue, call.number("padding_value", 0.0f));
    options.sampling = sampling;
    options.padding = padding;
    options.coordinates = coordinates;
    options.alignCorners = alignCorners;
    options.padValue = padValue;
    return options;
}

// A coordinate along an axis of `size` pixels as a pixel position.
double toPixel(const GridOptions& o, double g, std::int64_t size) {
    const auto n = static_cast<double>(size);
    switch (o.coordinates) {
        case Coordinates::unnormalized:
            return g;
        case Coordinates::minusOneToOne:
            return o.alignCorners ? (g + 1.0) / 2.0 * (n - 1.0) : ((g + 1.0) * n - 1.0) / 2.0;
        case Coordinates::zeroToOne:
            return o.alignCorners ? g * (n - 1.0) : g * n - 0.5;
    }
    return g;
}

// The inverse: pixel position p of an axis of `size` as a coordinate. A single pixel with
// align_corners sits in the middle of the range.
double fromPixel(const GridOptions& o, double p, std::int64_t size) {
    const auto n = static_cast<double>(size);
    switch (o.coordinates) {
        case Coordinates::unnormalized:
            return p;
        case Coordinates::minusOneToOne:
            if (o.alignCorners) {
                return size == 1 ? 0.0 : 2.0 * p / (n - 1.0) - 1.0;
            }
            return (2.0 * p + 1.0) / n - 1.0;
        case Coordinates::zeroToOne:
            if (o.alignCorners) {
                return size == 1 ? 0.5 : p / (n - 1.0);
            }
            return (p + 0.5) / n;
    }
    return p;
}

// p mirrored into [low, high] (as often as needed).
double mirror(double p, double low, double high) {
    const double span = high - low;
    if (span <= 0.0) {
        return low;
    }
    const double folded = std::fmod(std::fabs(p - low), 2.0 * span);
    return folded <= span ? low + folded : high - (folded - span);
}

// A pixel position brought onto the image for the non-constant padding modes.
double foldOnto(Padding padding, double p, std::int64_t size) {
    const auto last = static_cast<double>(size - 1);
    switch (padding) {
        case Padding::constant:
            return p;
        case Padding::border:
            break;
        case Padding::reflection:
            p = mirror(p, 0.0, last);
            break;
        case Padding::symmetric:
            p = mirror(p, -0.5, last + 0.5);
            break;
    }
    return std::clamp(p, 0.0, last);
}

// Source pixel positions (x, y) of output pixel (b, i, j).
using PointFn =
    std::function<std::array<double, 2>(std::int64_t b, std::int64_t i, std::int64_t j)>;

// Samples every channel of float32 `x` [B, C, H, W] at the points of an [B, outH, outW] grid.
Result<Tensor> sampleGrid(const Tensor& x, std::int64_t outH, std::int64_t outW,
                          const GridOptions& o, const PointFn& point) {
    const std::int64_t batch = x.dim(0), channels = x.dim(1), h = x.dim(2), w = x.dim(3);
    KORVANE_TRY(out, newFloat({batch, channels, outH, outW}));
    if (out.count() == 0) {
        return out;
    }
    const Tensor input = x.toFloat32();
    const float* source = input.data<float>().data();
    float* target = out.mutableData<float>().data();
    const std::int64_t plane = h * w, outPlane = outH * outW;
    const float pad = o.padValue;
    parallelFor(
        batch * outH, std::max<std::int64_t>(1, 4096 / std::max<std::int64_t>(outW * channels, 1)),
        [&](std::int64_t begin, std::int64_t end) {
            for (std::int64_t row = begin; row < end; ++row) {
                const std::int64_t b = row / outH, i = row % outH;
                const float* image = source + b * channels * plane;
                float* dest = target + b * channels * outPlane + i * outW;
                for (std::int64_t j = 0; j < outW; ++j) {
                    const auto [gx, gy] = point(b, i, j);
                    double px = toPixel(o, gx, w), py = toPixel(o, gy, h);
                    if (!std::isfinite(px) || !std::isfinite(py)) {
                        for (std::int64_t c = 0; c < channels; ++c) {
                            dest[c * outPlane + j] = pad;
                        }
                        continue;
                    }
                    px = foldOnto(o.padding, px, w);
                    py = foldOnto(o.padding, py, h);
                    if (o.sampling == Sampling::nearest) {
                        const double nx = std::nearbyint(px), ny = std::nearbyint(py);
                        const bool inside = nx >= 0.0 && nx < static_cast<double>(w) && ny >= 0.0 &&
                                            ny < static_cast<double>(h);
                        const std::int64_t offset = inside ? static_cast<std::int64_t>(ny) * w +
                                                                 static_cast<std::int64_t>(nx)
                                                           : 0;
                        for (std::int64_t c = 0; c < channels; ++c) {
                            dest[c * outPlane + j] = inside ? image[c * plane + offset] : pad;
                        }
                        continue;
                    }
                    // Bilinear: the four neighbours, any of them off the image reading the pad
                    // value (only possible with constant padding; the others were folded onto the
                    // image).
                    if (px <= -1.0 || px >= static_cast<double>(w) || py <= -1.0 ||
                        py >= static_cast<double>(h)) {
                        for (std::int64_t c = 0; c < channels; ++c) {
                            dest[c * outPlane + j] = pad;
                        }
                        continue;
                    }
                    const double fx = std::floor(px), fy = std::floor(py);
                    const auto x0 = static_cast<std::int64_t>(fx),
                               y0 = static_cast<std::int64_t>(fy);
                    const auto wx = static_cast<float>(px - fx), wy = static_cast<float>(py - fy);
                    const std::array<std::int64_t, 2> xs{x0, x0 + 1}, ys{y0, y0 + 1};
                    const std::array<float, 2> wxs{1.0f - wx, wx}, wys{1.0f - wy, wy};
                    for (std::int64_t c = 0; c < channels; ++c) {
                        const float* channel = image + c * plane;
                        float sum = 0.0f;
                        for (std::size_t a = 0; a < 2; ++a) {
                            for (std::size_t e = 0; e < 2; ++e) {
                                const float weight = wys[a] * wxs[e];
                                if (weight == 0.0f) {
                                    continue;
                                }
                                const bool inside =
                                    ys[a] >= 0 && ys[a] < h && xs[e] >= 0 && xs[e] < w;
                                sum += weight * (inside ? channel[ys[a] * w + xs[e]] : pad);
                            }
                        }
                        dest[c * outPlane + j] = sum;
                    }
                }
            }
        });
    return out;
}

Result<Tensor> imageInput(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    if (x.rank() != 4 || x.dim(2) < 1 || x.dim(3) < 1) {
        return fail(call.invalid(fmt::format(
            "input \"x\" must be a non-empty [B, C, H, W] image, is {}", shapeText(x.shape()))));
    }
    return x;
}

Result<Outputs> runResample(const OpCall& call) {
    KORVANE_TRY(x, imageInput(call));
    KORVANE_TRY(grid, floatInput(call, "coordinates"));
    KORVANE_TRY(options, gridOptions(call));
    if (grid.rank() != 4 || grid.dim(0) != x.dim(0) || grid.dim(3) != 2) {
        return fail(call.invalid(fmt::format("input \"coordinates\" must be [{}, H, W, 2], is {}",
                                             x.dim(0), shapeText(grid.shape()))));
    }
    const Tensor points = grid.toFloat32();
    const float* p = points.data<float>().data();
    const std::int64_t outH = grid.dim(1), outW = grid.dim(2);
    KORVANE_TRY(out, sampleGrid(x, outH, outW, options,
                                [&](std::int64_t b, std::int64_t i, std::int64_t j) {
                                    const float* at = p + ((b * outH + i) * outW + j) * 2;
                                    return std::array<double, 2>{at[0], at[1]};
                                }));
    KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(narrowed)};
}

Result<Outputs> runAffine(const OpCall& call) {
    KORVANE_TRY(x, imageInput(call));
    KORVANE_TRY(matrix, floatInput(call, "transform_matrix"));
    KORVANE_TRY(outH, call.integer("output_height"));
    KORVANE_TRY(outW, call.integer("output_width"));
    KORVANE_TRY(options, gridOptions(call));
    if (matrix.rank() != 2 || matrix.dim(1) != 6 ||
        (matrix.dim(0) != x.dim(0) && matrix.dim(0) != 1)) {
        return fail(
            call.invalid(fmt::format("input \"transform_matrix\" must be [{} or 1, 6], is {}",
                                     x.dim(0), shapeText(matrix.shape()))));
    }
    if (outH < 1 || outW < 1) {
        return fail(call.invalid(fmt::format(
            "inputs \"output_height\" and \"output_width\" must be at least 1, are {} and {}", outH,
            outW)));
    }
    const std::vector<float> m = matrix.toFloatVector();
    const bool shared = matrix.dim(0) == 1;
    KORVANE_TRY(
        out,
        sampleGrid(x, outH, outW, options, [&](std::int64_t b, std::int64_t i, std::int64_t j) {
            const float* a = m.data() + (shared ? 0 : b * 6);
            const double gx = fromPixel(options, static_cast<double>(j), outW);
            const double gy = fromPixel(options, static_cast<double>(i), outH);
            return std::array<double, 2>{a[0] * gx + a[1] * gy + a[2],
                                         a[3] * gx + a[4] * gy + a[5]};
        }));
    KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(narrowed)};
}

}  // namespace

void registerGridSamplingOps(OpRegistry& registry) {
    registry.add("resample", Opset::iOS15, runResample);
    registry.add("affine", Opset::iOS15, runAffine);
}

}  // namespace korvane::platform::ml::runtime::ops
