#pragma once

// The embedding export: when a diarization is asked to, every timed embedding is written with
// its cluster to one JSON file, an array of objects with the members chunkIndex, speakerIndex,
// startFrame, endFrame, startTime, endTime, embedding256, rho128 and cluster, in that order,
// compact (no spaces or line breaks). The frame weights are not exported. 32-bit values are
// written in their own shortest form (0.1f as 0.1, not as its double expansion).
//
// A non-finite number anywhere refuses the whole export (JSON has no NaN, and writing one as
// null would lose what it was). The file is written to a temporary file beside the destination
// and renamed over it, so a failed write never leaves a truncated file or destroys the earlier
// one. Pure functions apart from the file write; any thread.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/diarization/offline/timed_embedding.h"

namespace korvane::speech {

struct ExportPayload {
    std::int64_t chunkIndex = 0;
    std::int64_t speakerIndex = 0;
    std::int64_t startFrame = 0;
    std::int64_t endFrame = 0;
    double startTime = 0;
    double endTime = 0;
    std::vector<float> embedding256;
    std::vector<double> rho128;
    // The embedding's cluster; -1 when it has none.
    std::int64_t cluster = -1;

    static ExportPayload from(const TimedEmbedding& embedding, std::int64_t cluster);
    bool operator==(const ExportPayload&) const = default;
};

// The compact JSON array of the records; fails with the code "embedding-export.non-finite"
// naming the first record and member holding a non-finite number.
Result<std::string> encodeExportPayloads(const std::vector<ExportPayload>& payloads);
// One object back into a record; fails with the code "embedding-export.json" naming the first
// of the nine members that is missing or of the wrong type. Other members are ignored.
Result<ExportPayload> decodeExportPayload(const nlohmann::json& object);

// Writes `content` to `path` through a temporary file renamed over it (the folder must exist).
// The file system's error is returned unchanged.
Result<void> writeEmbeddingExport(const std::filesystem::path& path, const std::string& content);

}  // namespace korvane::speech
