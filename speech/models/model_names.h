#pragma once

// ModelNames: the names of every model family's files, and for each repository the set of files
// that must be present before its models load. The download core fetches exactly that set and
// treats a cached folder as complete only when every member exists. Names are relative to the
// repository's local folder (see repo.h); a "/" is a sub-folder. Pure functions apart from the one
// environment read of the LuxTTS variant; safe from any thread.
//
// The families are split by kind: model_names_asr.h, model_names_diarization.h and
// model_names_tts.h; the small classifier and voice-activity families are here.

#include <optional>
#include <string_view>

#include "speech/environment.h"
#include "speech/models/model_file_set.h"
#include "speech/models/model_names_asr.h"
#include "speech/models/model_names_diarization.h"
#include "speech/models/model_names_tts.h"
#include "speech/models/repo.h"

namespace korvane::speech {

namespace ModelNames::Pickwell {
inline constexpr std::string_view modelFile = "pickwell_fp16_options32.mlmodelc";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::Pickwell

namespace ModelNames::VAD {
inline constexpr std::string_view modelFile = "silero-vad-unified-256ms-v6.2.1.mlmodelc";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::VAD

namespace ModelNames::FsmnVad {
inline constexpr std::string_view preprocessorFile = "FsmnVadPreprocessor.mlmodelc";
inline constexpr std::string_view modelFile = "FsmnVad.mlmodelc";
const ModelFileSet& requiredModels();
}  // namespace ModelNames::FsmnVad

namespace ModelNames {
// The files a repository needs, given an optional variant text (compared exactly). The LuxTTS
// repository without a variant reads its default variant from the environment.
ModelFileSet requiredModels(Repo repo, std::optional<std::string_view> variant,
                            const Environment& environment);
// The same over the process environment.
ModelFileSet requiredModels(Repo repo, std::optional<std::string_view> variant = std::nullopt);
}  // namespace ModelNames

}  // namespace korvane::speech
