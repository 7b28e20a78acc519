#pragma once

// BatchedRealFft: power spectra of kBatch real frames at once, for a power-of-two length. The
// frames are transformed side by side, every step doing the same arithmetic on all of them, which
// the compiler turns into vector instructions; a transform of one frame at a time (kissfft) runs
// on scalar instructions only and takes several times longer. The transform is the usual one for
// real input: the frame's even and odd samples as one complex sequence of half the length, a
// radix-2 Stockham transform of that, and a last pass that separates the two halves again.
// Holds its scratch buffers, so one instance serves one thread.

#include <cstddef>
#include <vector>

namespace korvane::speech::internal {

class BatchedRealFft {
public:
    // Four frames fill one 128-bit vector register, which every x86-64 processor has.
    static constexpr std::size_t kBatch = 4;
    // One value of each frame of a batch, in the compiler's vector type.
    using Lanes = float __attribute__((vector_size(kBatch * sizeof(float))));

    // Power-of-two lengths from 4 on.
    static bool supports(std::size_t length);
    explicit BatchedRealFft(std::size_t length);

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
    // Element n of frame f at [n][f]; two buffers for the Stockham passes.
    std::vector<Lanes> re_[2];
    std::vector<Lanes> im_[2];
};

}  // namespace korvane::speech::internal
