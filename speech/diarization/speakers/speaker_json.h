#pragma once

// The JSON form of a Speaker: an object with "id", "name", "currentEmbedding", "duration",
// "createdAt", "updatedAt", "updateCount", "rawEmbeddings" and "isPermanent" in that order, each
// raw embedding an object with "segmentId" (canonical UUID text), "embedding" and "timestamp".
// Dates are ISO 8601 texts in UTC with fractional seconds. Decoding requires every key of both
// objects and takes the values as they are: it neither normalises embeddings nor enforces the
// 50-entry bound. Numbers are floats: a record holding one beyond float range (4.4e50) is refused
// on reading, and a speaker holding an infinity or NaN is refused on writing, since JSON would
// write it as null and the record would no longer read. Pure; any thread.

#include <nlohmann/json_fwd.hpp>

#include "core/result.h"
#include "speech/diarization/speakers/speaker.h"

namespace korvane::speech {

// Fails with the code "speaker.json" when a value is not finite.
Result<nlohmann::ordered_json> speakerToJson(const Speaker& speaker);
// Fails with the code "speaker.json" naming the first key missing or of the wrong kind, or the
// first value beyond float range.
Result<Speaker> speakerFromJson(const nlohmann::json& json);

}  // namespace korvane::speech
