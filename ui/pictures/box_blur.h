#pragma once

// boxBlur: three passes of a box blur along the rows and three down the columns over one channel
// of `columns` x `rows` samples, row after row, which come close to a Gaussian blur of standard
// deviation `sigma` (the soft shadows' blur, and the blurred pictures behind a page). Beyond the
// edges the samples read as clear (0), or as the edge's own sample, so that a picture blurred
// so stays opaque to its edges. Any thread.

#include <vector>

namespace korvane {

enum class BlurEdges { clear, repeated };

void boxBlur(std::vector<float>& samples, int columns, int rows, double sigma, BlurEdges edges);

}  // namespace korvane
