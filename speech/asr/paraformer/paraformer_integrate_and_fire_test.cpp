// Continuous integrate-and-fire over hand-made rows: where steps fire, what each embedding
// gathers, the remainder carried on and the tail step.

#include "speech/asr/paraformer/paraformer_integrate_and_fire.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(IntegrateAndFireTest, FiresWhereTheWeightsReachOne) {
    struct Case {
        const char* name;
        std::vector<float> rows;
        std::vector<float> alphas;
        std::vector<float> embeddings;
    };
    const Case cases[] = {
        // Fires at the second frame (0.6 + 0.4 of it) and at the tail (0.2 of the second and
        // 0.6 of the third).
        {"three of 0.6", {1, 0, 0, 1, 10, 10}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.4f, 6.f, 6.2f}},
        {"too little", {1, 0, 0, 1}, {0.3f, 0.2f}, {}},
        // One fire per step: the remainder 1.5 fires at the tail step.
        {"a weight of 2.5", {2, 4}, {2.5f}, {2.f, 4.f, 3.f, 6.f}},
        {"exactly one", {3, 1}, {1.0f}, {3.f, 1.f}},
        {"no frames", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto embeddings = integrateAndFire(c.rows, c.alphas, 2);
        ASSERT_EQ(embeddings.size(), c.embeddings.size());
        for (std::size_t i = 0; i < embeddings.size(); ++i)
            EXPECT_NEAR(embeddings[i], c.embeddings[i], 1e-5f) << i;
    }
}

}  // namespace
}  // namespace korvane::speech
