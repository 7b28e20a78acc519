#pragma once

// LSEENDModel: a loaded LS-EEND model (one compiled model per variant and step size, taking a
// chunk of normalised log-mel frames with six recurrent state tensors and giving per-frame speaker
// probabilities and the next state) with its metadata. A prediction runs on an LSEENDInput, whose
// output backings make the model write the new state into the arrays the old one came from and the
// probabilities into the input's output array; the read-out copies the valid frames (after the
// input's warm-up frames) row by row, honouring the row stride the output has.
//
// Immutable and shared; its lock serialises every prediction with its read-out, so one input's
// output array is never read while another prediction of the same model writes. Loading blocks:
// run it on a worker. Logs under "LS-EEND Model".

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/diarization/lseend/lseend_input.h"
#include "speech/diarization/lseend/lseend_metadata.h"
#include "speech/hub/download_error.h"
#include "speech/models/model_names_diarization.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

struct HubContext;

class LSEENDModel {
public:
    // The model of the variant and step from the variant's folder under the models root (the
    // given folder, else the package's), downloading the files under its path when it is not
    // there; initializationFailed when it is still missing afterwards.
    static HubResult<std::shared_ptr<LSEENDModel>> load(
        ModelNames::LSEEND::Variant variant, ModelNames::LSEEND::StepSize stepSize,
        const std::optional<std::filesystem::path>& directory,
        platform::ml::ComputeUnits computeUnits, const HubContext* context = nullptr);
    // The compiled model at `modelFolder` and its metadata: initializationFailed "No `config`
    // found in model metadata" when the creator metadata has no "config" text.
    static Result<std::shared_ptr<LSEENDModel>> make(const std::filesystem::path& modelFolder,
                                                      platform::ml::ComputeUnits computeUnits);

    const LSEENDMetadata& metadata() const { return metadata_; }
    const std::shared_ptr<const platform::ml::Model>& model() const { return model_; }

    // The probabilities of the chunk's valid frames, frame after frame, maxSpeakers each (empty
    // when every frame is warm-up; the state has advanced all the same). The model's errors pass
    // through; an output whose innermost stride is not 1 is inferenceFailed.
    Result<std::vector<float>> predict(LSEENDInput& input) const;

    LSEENDModel(LSEENDMetadata metadata, std::shared_ptr<const platform::ml::Model> model);

private:
    const LSEENDMetadata metadata_;
    const std::shared_ptr<const platform::ml::Model> model_;
    mutable std::mutex mutex_;
};

}  // namespace korvane::speech
