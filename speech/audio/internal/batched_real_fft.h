#pragma once

// BatchedRealFft: power spectra of kBatch real frames at once, for a power-of-two length. The
// frames are transformed side by side, every step doing the same arithmetic on all of them, which
// the compiler turns into vector instructions (as wide as the processor has); a
// transform of one frame at a time (kissfft) runs on scalar instructions only and takes several
// times longer. The transform is the usual one for real input: the frame's even and odd samples as
// one complex sequence of half the length, a radix-2 Stockham transform of that, and a last pass
// that separates the two halves again. Holds its scratch buffers, so one instance serves one
// thread.

#include <cstddef>
#include <vector>

namespace korvane::speech::internal {

class BatchedRealFft {
public:
    // Eight frames fill one 256-bit vector register (two 128-bit ones where the processor has
    // no AVX2).
    static constexpr std::size_t kBatch = 8;
    // One value of each frame of a batch, in the compiler's vector type.
    using Lanes = float __attribute__((vector_size(kBatch * sizeof(float))));

    // Power-of-two lengths from 4 on.
    static bool supports(std::size_t length);
    explicit BatchedRealFft(std::size_t length);
    BatchedRealFft(const BatchedRealFft&) = delete;
    BatchedRealFft& operator=(const BatchedRealFft&) = delete;

    std::size_t length() const { return length_; }
    std::size_t bins() const { return length_ / 2 + 1; }

    // `frames` holds kBatch frames of length() samples one after another; `power` receives
    // |X[k]|² of each frame's unscaled DFT, bin by bin: bin k of frame f at [k × kBatch + f].
    void power(const float* frames, float* power);

private:
    std::size_t length_;
    std::size_t half_;
    // cos and -sin of 2πk/half_ (the half-length transform's twiddles) and of 2πk/length_ (the
    // separating pass's), computed in double precision.
    std::vector<float> twiddleRe_;
    std::vector<float> twiddleIm_;
    std::vector<float> splitRe_;
    std::vector<float> splitIm_;
    // Element n of frame f at [n][f]; two buffers for the Stockham passes, in `storage_` on 64-byte
    // boundaries: the AVX2 and AVX-512 builds of the transform take a Lanes to be 32-byte aligned,
    // and the heap of a build for any x86-64 (where the type's alignment is 16) aligns it less.
    std::vector<float> storage_;
    Lanes* re_[2];
    Lanes* im_[2];
};

}  // namespace korvane::speech::internal
