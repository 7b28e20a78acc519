#pragma once

// constrainedAssignment: gives the embeddings of each segmentation chunk distinct clusters,
// maximising the summed score within the chunk (maximumScoreAssignment, the Hungarian solver).
// One score row per embedding (its similarity to every centroid), one chunk index per embedding;
// the result is a cluster per embedding, or -2 for one left without (a chunk with more
// embeddings than clusters). Chunks are independent.
//
// Lists of unequal length, or score rows of unequal length, are bad input, not a reason to read
// past an end: the embeddings past the shorter list get -2, short rows count their missing
// scores as worse than any real one (and never take those columns), and a warning is logged.
// Pure but for that log line ("ConstrainedAssignment"); any thread.

#include <cstdint>
#include <vector>

namespace korvane::speech {

std::vector<std::int64_t> constrainedAssignment(const std::vector<std::vector<double>>& scores,
                                                const std::vector<std::int64_t>& chunkIndices);

}  // namespace korvane::speech
