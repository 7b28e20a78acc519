#pragma once

// NumpyReference: computes expected kernel outputs with NumPy in one python3 run for a whole
// table of cases. Each case names its input tensors and a snippet of Python that reads them as
// NumPy arrays (by name) and assigns `out` (one array, or a tuple/list of arrays). Inputs travel
// as .npy files in a temporary folder; outputs come back the same way. Runs Debian's
// /usr/bin/python3, which sees the python3-numpy package (a python3 earlier on PATH may not).
// Test code only.

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"
#include "platform/ml/runtime/op_registry.h"
#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime::testing {

class NumpyReference {
public:
    // Adds a case and returns its index into run()'s result.
    std::size_t add(std::vector<std::pair<std::string, Tensor>> inputs, std::string python);

    // Runs every case; result[i] holds case i's outputs. Fails when python3 or NumPy is missing or
    // a snippet raises (the message carries Python's error).
    Result<std::vector<std::vector<Tensor>>> run() const;

private:
    struct Case {
        std::vector<std::pair<std::string, Tensor>> inputs;
        std::string python;
    };
    std::vector<Case> cases_;
};

// .npy files: fp16, fp32, fp64, bool and whole-byte integer tensors (sub-byte tensors are
// written unpacked as int8 / uint8).
Result<void> writeNpy(const std::string& path, const Tensor& tensor);
Result<Tensor> readNpy(const std::string& path);

// Uniform random values in [low, high) of `type` (integers: whole numbers in that range; bool:
// coin flips), from a fixed-seed generator so a failure repeats.
Tensor randomTensor(std::mt19937& random, DType type, Shape shape, double low = -1.0,
                    double high = 1.0);

// Runs built-in op `op` on `inputs`.
Result<std::vector<Tensor>> callOp(std::string op,
                                   std::map<std::string, OpValue, std::less<>> inputs,
                                   Opset opset = Opset::iOS18);

// Largest element difference that exceeds atol + rtol * |expected| (0 when all are close), and
// the first failing index through `where`. Shapes must be equal (else returns infinity).
double worstMismatch(const Tensor& actual, const Tensor& expected, double rtol, double atol,
                     std::int64_t* where = nullptr);

// One kernel call checked against NumPy. Tensor inputs reach the snippet under their own names
// (list inputs as name_0, name_1, ...); string inputs are left out. The snippet assigns `out`.
struct OpCase {
    std::string label;
    std::string op;
    std::map<std::string, OpValue, std::less<>> inputs;
    std::string python;
    double rtol = 1e-5;
    double atol = 1e-6;
    Opset opset = Opset::iOS18;
};

// Runs every case's kernel, then all references in one python3 run, and adds a test failure for
// each kernel error, output count, dtype, shape or value mismatch.
void expectMatchesNumpy(const std::vector<OpCase>& cases);

}  // namespace korvane::platform::ml::runtime::testing
