#pragma once

// VBxClustering: refines the agglomerative labels with the variational-Bayes speaker model of
// VBx over the PLDA rho vectors, each embedding scored on its own (no transitions). From one-hot
// responsibilities of the warm-start labels, softened by a softmax of 7 x each row, it iterates
// speaker means and variances (Fa, Fb, the PLDA psi as the between-speaker variances), the
// per-embedding responsibilities and the speaker priors until the evidence lower bound moves by
// less than the tolerance or the iterations run out; the priors of redundant speakers fall
// towards zero. The matrix products run through OpenBLAS (dgemm for the two products, dgemv for
// the column sums).
//
// Then applySpeakerCountConstraints() holds the result to the caller's bounds: a count outside
// them (the speakers that win an embedding, else the priors above 1e-7) is re-clustered with
// k-means over the 256-value embeddings to the nearest allowed count (the best inertia of seeds
// 0 to 9).
//
// Nothing fails: bad input gets a fallback with a log line. Empty features give an empty output;
// a psi of another length is replaced by ones; more warm-start labels than rows are cut to the
// rows; feature rows of unequal length, or dimensions beyond 32 bits (the BLAS arguments), fall
// back to the warm start (its one-hot rows, uniform priors, no bounds).
//
// Stateless; synchronous on the caller's thread. Logs under "OfflineVBx".

#include <cstdint>
#include <optional>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/diarization/offline/clustering/speaker_count_constraints.h"
#include "speech/diarization/offline/diarization_signposter.h"
#include "speech/diarization/offline/embedding/plda_transform.h"
#include "speech/diarization/offline/offline_diarizer_config.h"
#include "speech/diarization/offline/vbx_output.h"

namespace korvane::speech {

class VBxClustering {
public:
    static constexpr double smoothingFactor = 7.0;

    VBxClustering(OfflineDiarizerConfig config, PLDATransform pldaTransform,
                  AppLogger logger = AppLogger("OfflineVBx"));

    VBxOutput cluster(const std::vector<std::vector<double>>& features,
                      const std::vector<std::int64_t>& warmStartLabels) const;

    VBxOutput applySpeakerCountConstraints(
        VBxOutput output, const std::vector<std::vector<double>>& embeddings,
        const std::optional<SpeakerCountConstraints>& constraints) const;

    // The iteration core over X (n x D, row-major) and the start responsibilities (n x S):
    // responsibilities, priors and one bound per iteration run. A smoothing factor below 0 skips
    // the softmax. ASRError::processingFailed "VBx frame count exceeds supported range" (speaker
    // count, feature dimension) when a dimension does not fit a signed 32-bit integer.
    struct Posterior {
        std::vector<double> gamma;
        std::vector<double> pi;
        std::vector<double> elbos;
    };
    static Result<Posterior> runVariationalBayes(const std::vector<double>& x, std::int64_t n,
                                                 std::int64_t d, const std::vector<double>& psi,
                                                 std::vector<double> gamma, std::int64_t s,
                                                 std::int64_t maxIterations, double tolerance,
                                                 double fa, double fb, double smoothing);

private:
    OfflineDiarizerConfig config_;
    PLDATransform pldaTransform_;
    AppLogger logger_;
    DiarizationSignposter signposter_;
};

}  // namespace korvane::speech
