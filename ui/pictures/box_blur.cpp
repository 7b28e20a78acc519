#include "ui/pictures/box_blur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace korvane {
namespace {

// One pass of a box of `width` samples (odd) along rows or columns. It walks plain pointers: the
// tests' unoptimised build would otherwise make a call of every sample's access, and a shadow is
// blurred each time its shape changes size.
void boxPass(std::vector<float>& samples, int columns, int rows, int width, bool alongRows,
             BlurEdges edges) {
    const int half = width / 2;
    const int lines = alongRows ? rows : columns;
    const int length = alongRows ? columns : rows;
    // A line's samples lie `stride` apart; the next line starts `lineStep` further on.
    const std::ptrdiff_t stride = alongRows ? 1 : columns;
    const std::ptrdiff_t lineStep = alongRows ? columns : 1;
    const float count = static_cast<float>(width);
    // The line with `half` samples beyond each end, as the edges read.
    std::vector<float> padded(static_cast<std::size_t>(length + 2 * half));
    float* const line = padded.data();
    for (int l = 0; l < lines; ++l) {
        float* const at = samples.data() + l * lineStep;
        for (int i = 0; i < length; ++i)
            line[half + i] = at[i * stride];
        const bool repeated = edges == BlurEdges::repeated;
        const float before = repeated ? line[half] : 0;
        const float after = repeated ? line[half + length - 1] : 0;
        for (int i = 0; i < half; ++i) {
            line[i] = before;
            line[half + length + i] = after;
        }
        float sum = 0;
        for (int i = 0; i < width; ++i)
            sum += line[i];
        for (int i = 0; i < length; ++i) {
            at[i * stride] = sum / count;
            if (i + width < length + 2 * half)
                sum += line[i + width] - line[i];
        }
    }
}

}  // namespace

void boxBlur(std::vector<float>& samples, int columns, int rows, double sigma, BlurEdges edges) {
    if (sigma <= 0 || columns <= 0 || rows <= 0 ||
        samples.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return;
    // Three boxes of this width in a row have the Gaussian's variance.
    const int box =
        std::max(1, static_cast<int>(std::lround(std::sqrt(4 * sigma * sigma + 1)))) | 1;
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(samples, columns, rows, box, true, edges);
        boxPass(samples, columns, rows, box, false, edges);
    }
}

}  // namespace korvane
