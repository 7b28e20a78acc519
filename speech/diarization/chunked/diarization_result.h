#pragma once

// DiarizationResult: what one chunked diarization call gives: its segments in start order, and
// in debug mode the current embedding of every known speaker and the timing report. Chunk
// embeddings are for other producers (the chunked diarizer leaves them absent). Plain value.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "speech/diarization/chunked/chunk_embedding.h"
#include "speech/diarization/chunked/pipeline_timings.h"
#include "speech/diarization/chunked/timed_speaker_segment.h"

namespace korvane::speech {

struct DiarizationResult {
    std::vector<TimedSpeakerSegment> segments;
    std::optional<std::map<std::string, std::vector<float>>> speakerDatabase;
    std::optional<std::vector<ChunkEmbedding>> chunkEmbeddings;
    std::optional<PipelineTimings> timings;
};

}  // namespace korvane::speech
