#pragma once

// OfflineReconstruction: turns the clustering of a whole recording back into time. Every chunk
// frame of the segmentation is projected onto one global frame grid; per global frame the mean
// local activity says how many speakers talk (rounded, ties to even) and the clusters with the
// most activation are taken (a frame counted as one speaker that no cluster claims falls to
// cluster 0, unless re-embedding that stretch finds a closer centroid); the per-frame clusters
// are run-length coded into segments named "S" + (cluster + 1), short gaps of one speaker are
// closed, short segments dropped and, on request, overlap removed. The speaker database is each
// speaker's mean segment embedding.
//
// Nothing fails: degenerate segmentation (no chunks or frames, a frame duration that is not
// positive) gives no segments; a recording length that does not come to a finite frame count
// within 2^31 frames gives none with an error line; weight and assignment rows of any length are
// read as far as both go. Synchronous; the re-embedding callback runs on
// the caller's thread, one stretch at a time. Logs under the logger it is given
// ("OfflineReconstruction" in the pipeline).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "speech/app_logger.h"
#include "speech/diarization/chunked/timed_speaker_segment.h"
#include "speech/diarization/offline/offline_diarizer_config.h"
#include "speech/diarization/offline/segmentation_output.h"

namespace korvane::speech {

class OfflineReconstruction {
public:
    // Start and end seconds of a stretch -> its embedding, or none when extraction failed.
    using Reembed = std::function<std::optional<std::vector<float>>(double start, double end)>;

    struct Accumulator {
        double start = 0;
        double end = 0;
        double scoreSum = 0;
        std::int64_t frameCount = 0;
    };

    explicit OfflineReconstruction(OfflineDiarizerConfig config,
                                   AppLogger logger = AppLogger("OfflineReconstruction"))
        : config_(std::move(config)), logger_(std::move(logger)) {}

    // `assignments`: per chunk, per local speaker, a cluster index or -2.
    std::vector<TimedSpeakerSegment> reconstruct(const SegmentationOutput& segmentation,
                                                 const std::vector<std::vector<std::int64_t>>& assignments,
                                                 const std::vector<std::vector<double>>& centroids,
                                                 const Reembed& reembed = {}) const;

    static std::map<std::string, std::vector<float>> speakerDatabase(
        const std::vector<TimedSpeakerSegment>& segments);

private:
    OfflineDiarizerConfig config_;
    AppLogger logger_;
};

}  // namespace korvane::speech
