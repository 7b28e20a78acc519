#pragma once

// The runtime's float32 matrix products, on one thread budget: OpenBLAS runs single-threaded on
// whichever thread calls it, and a product large enough to share is cut into bands of C that the
// worker pool (parallel.h) multiplies side by side. Only the pool's threads ever run, so OpenBLAS
// threads never spin beside the pool's (which under load made products several times slower).
// Internal to the kernels.

#include <cstdint>

#include "platform/ml/float16.h"
#include "platform/ml/runtime/op_registry.h"
#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"

namespace korvane::platform::ml::runtime::ops {

// The road the half-weight products take: halfWeightInstructions() (the runtime's own kernel on
// AVX-512 and on AVX2, None elsewhere: OpenBLAS on widened blocks), unless a ScopedHalfWeightRoad
// holds it.
HalfWeightInstructions halfWeightRoad();

// The road of the convolutions' products with the weight on the left (W · B: unit-kernel and
// unfolded convolutions): halfWeightRoad(), except on AVX2, where the kernel's tiles over W's
// widened rows ran 5-15% slower than OpenBLAS on widened blocks, so None. (A unit-kernel
// convolution whose weight is laid out as panels is multiplied as Cᵀ = Bᵀ · Wᵀ instead, and
// attention's context, whose shape the kernel suits, takes halfWeightRoad().)
HalfWeightInstructions halfWeightLeftRoad();

// The kernel that multiplies weights laid out as panels, which both of its forms read alike:
// halfWeightInstructions(), or the form a ScopedHalfWeightRoad holds (None leaves the panels on
// halfWeightInstructions(), since no other road reads them).
HalfWeightInstructions halfWeightPanelRoad();

// Holds every thread's half-weight products to `instructions` while it lives (None: the road of
// processors without AVX-512; a form of the kernel only where processorRuns() it), so tests run
// that road on any machine. Not for concurrent use.
class ScopedHalfWeightRoad {
public:
    explicit ScopedHalfWeightRoad(HalfWeightInstructions instructions);
    ~ScopedHalfWeightRoad();
    ScopedHalfWeightRoad(const ScopedHalfWeightRoad&) = delete;
    ScopedHalfWeightRoad& operator=(const ScopedHalfWeightRoad&) = delete;

private:
    int previous_;
};

// Row-major C[m, n] = alpha · op(A)[m, k] · op(B)[k, n] + beta · C, as cblas_sgemm; op(X) is X
// or its transpose. beta 0 ignores C's previous contents (it may be uninitialised).
void gemm(bool transA, bool transB, std::int64_t m, std::int64_t n, std::int64_t k, float alpha,
          const float* a, std::int64_t lda, const float* b, std::int64_t ldb, float beta, float* c,
          std::int64_t ldc);

// A half-precision weight W[outFeatures, in] as a product reads it: row-major as stored, or laid
// out as the half-weight kernel's panels when the model loaded (packHalfWeightPanels), which only
// happens where halfWeightInstructions() is not None: panels are multiplied on
// halfWeightPanelRoad().
struct HalfWeight {
    // Row-major, as stored.
    HalfWeight(const Float16* rowMajor)
        : values(rowMajor) {}  // NOLINT(google-explicit-constructor)
    static HalfWeight panels(const Float16* panels) {
        HalfWeight weight(panels);
        weight.inPanels = true;
        return weight;
    }

    const Float16* values;
    bool inPanels = false;
};

// C[rows, outFeatures] = A[rows, in] · Wᵀ + beta · C for a half-precision W[outFeatures, in],
// one band of W's rows per thread. On the kernel's road the band is widened as the product packs
// it (half_weight_kernel.h); elsewhere it is widened a block at a time into a small buffer of the
// thread and multiplied by OpenBLAS. Either way the weight is never copied whole into float32.
void gemmHalfWeight(const float* a, HalfWeight w, float beta, float* c, std::int64_t rows,
                    std::int64_t outFeatures, std::int64_t in);

// The same product for half-precision activations A, widened as the kernel packs them (on its
// road) or whole into a buffer of the call (elsewhere): no float32 copy of A is made first.
void gemmHalfWeight(const Float16* a, HalfWeight w, float beta, float* c, std::int64_t rows,
                    std::int64_t outFeatures, std::int64_t in);

// out[rows, outFeatures] = activation(fp16(A · Wᵀ + bias)) for half-precision A, W and out (bias
// float32, or null): a linear layer of a converted model. The values are those of the product
// above, the bias added and the sum rounded to half precision, then activated; each band of the
// product is rounded while it is in the cache of the thread that multiplied it, with no float32
// copy of the whole output.
void gemmHalfWeightNarrowed(const Float16* a, HalfWeight w, const float* bias, Float16* out,
                            std::int64_t rows, std::int64_t outFeatures, std::int64_t in,
                            FusedActivation activation);

// C[outFeatures, columns] = W · B for a half-precision W[outFeatures, in] and B[in, columns]
// (a unit-kernel convolution's weight and image), widened the same way, on halfWeightLeftRoad().
void gemmHalfWeightLeft(const Float16* w, const float* b, float* c, std::int64_t outFeatures,
                        std::int64_t in, std::int64_t columns);

// The same product for a part of a wider weight's inner dimension (W's rows `ldw` apart), added
// to C when `accumulate`, for the half-weight kernel's road only (halfWeightLeftRoad() not None):
// an unfolded image multiplied a block of its rows at a time.
void gemmHalfWeightLeftPart(const Float16* w, std::int64_t ldw, const float* b, float* c,
                            std::int64_t outFeatures, std::int64_t in, std::int64_t columns,
                            bool accumulate);

// The same with B already packed as the kernel's panels (kHalfWeightPanelColumns), for the
// kernel's road only (halfWeightLeftRoad() not None), in <= kHalfWeightDepthBlock and columns <=
// kHalfWeightColumnBlock: an unfolded image written straight in that form.
void gemmHalfWeightLeftPanels(const Float16* w, std::int64_t ldw, const float* panels, float* c,
                              std::int64_t outFeatures, std::int64_t in, std::int64_t columns,
                              bool accumulate);

// out[outFeatures, columns] = activation(fp16(W · B + bias)) for half-precision W, B and out (bias
// float32 per row of W, or null): a unit-kernel convolution of a converted model, rounded band by
// band in the thread that multiplied it. A row-major W gives the values of the product above; W
// in panels is multiplied as Cᵀ = Bᵀ · Wᵀ, the product of gemmHalfWeight's kernel road with Bᵀ
// for A.
void gemmHalfWeightLeftNarrowed(HalfWeight w, const Float16* b, const float* bias, Float16* out,
                                std::int64_t outFeatures, std::int64_t in, std::int64_t columns,
                                FusedActivation activation);

}  // namespace korvane::platform::ml::runtime::ops
