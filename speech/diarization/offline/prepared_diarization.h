#pragma once

// PreparedDiarization: the first half of a whole-recording diarization, kept for the second:
// the recording's samples (kept alive for re-embedding), the whole segmentation, every timed
// embedding in production order, and the seconds spent loading the audio, in each of the two
// concurrent workers and in the whole preparation (the worker times overlap). It can be
// clustered later and more than once. Plain value; copies share the audio source.

#include <cstdint>
#include <memory>
#include <vector>

#include "speech/audio/audio_sample_source.h"
#include "speech/diarization/offline/segmentation_output.h"
#include "speech/diarization/offline/timed_embedding.h"

namespace korvane::speech {

struct PreparedDiarization {
    std::shared_ptr<const AudioSampleSource> audioSource;
    SegmentationOutput segmentation;
    std::vector<TimedEmbedding> timedEmbeddings;
    double audioLoadingSeconds = 0;
    double segmentationSeconds = 0;
    double embeddingExtractionSeconds = 0;
    double prepareWallSeconds = 0;

    std::int64_t embeddingCount() const {
        return static_cast<std::int64_t>(timedEmbeddings.size());
    }
};

}  // namespace korvane::speech
