#pragma once

// AHCClustering: the first grouping of the speaker embeddings, whose labels warm-start VBx.
// Each embedding is scaled to unit length (an all-zero one stays zero), clustered with centroid
// linkage over Euclidean distances (centroid_linkage.h), and the tree is cut at the threshold:
// walking down from the root, a merge whose own distance is at most the threshold becomes one
// cluster and one farther away (or NaN) is split. (Centroid linkage can merge closer than an
// earlier merge below it, so the node's own distance is what counts.) Labels are numbered 0, 1,
// ... in order of first appearance along the embeddings.
//
// Bad input gets a fallback, never a failure: a linkage that fails (status logged at error level,
// e.g. 5 for an embedding holding NaN) or rows of unequal length give every embedding a cluster
// of its own; a NaN threshold is taken as 0 and one outside [0, 2] clamped into it, with a
// warning. No embeddings give no labels, embeddings of dimension 0 all label 0.
//
// Stateless; synchronous on the caller's thread. Logs under the logger it is given
// ("OfflineAHC" in the pipeline).

#include <cstdint>
#include <vector>

#include "speech/app_logger.h"
#include "speech/diarization/offline/diarization_signposter.h"

namespace korvane::speech {

class AHCClustering {
public:
    explicit AHCClustering(AppLogger logger = AppLogger("OfflineAHC")) : logger_(std::move(logger)) {}

    std::vector<std::int64_t> cluster(const std::vector<std::vector<double>>& embeddings,
                                      double threshold) const;

private:
    AppLogger logger_;
    DiarizationSignposter signposter_;
};

}  // namespace korvane::speech
