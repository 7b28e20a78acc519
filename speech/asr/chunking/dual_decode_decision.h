#pragma once

// The outcome of the dual-decode probe: which plan of chunk starts decodes the recording, with
// the figures it was chosen on. Plan A starts chunks at quiet points, B adds warm-up prefixes to
// them, C keeps the fixed grid. Made by ChunkProcessor::decideDualDecodePlan.

namespace korvane::speech {

enum class DualDecodePlan { a, b, c };

struct DualDecodeDecision {
    DualDecodePlan plan = DualDecodePlan::a;
    // The probe's mean confidence of each plan.
    float confidenceA = 0, confidenceB = 0, confidenceC = 0;
    // B's and C's token counts over A's, and C's agreement with A.
    float ratioB = 1, ratioC = 1, agreement = 1;
};

}  // namespace korvane::speech
