#pragma once

// ToyMilProgram: writes the model.mil text and weight file of a tiny stand-in model, one operation
// per line, so that the diarizers' end-to-end tests run real programs through the model runtime:
// constants of 32-bit floats go into the weight file, and the finished program is written as a
// compiled model folder (coremldata.bin, metadata.json with the given user metadata, model.mil,
// weights/weight.bin). Test code only.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ml/runtime/testing/weight_file_builder.h"

namespace korvane::speech::testing {

class ToyMilProgram {
public:
    // "tensor<fp32, [1, 2, 3]>" and the like.
    static std::string type(const std::string& dtype, const std::vector<std::int64_t>& shape);
    // "[1, 2, 3]".
    static std::string list(const std::vector<std::int64_t>& values);

    // A constant held in the weight file; returns its name.
    std::string constant(const std::string& name, const std::vector<std::int64_t>& shape,
                         const std::vector<float>& values);
    // A constant of 32-bit integers written into the program text.
    std::string intConstant(const std::string& name, const std::vector<std::int64_t>& values);
    // "name = expression" with the declared type, e.g. op("y", "fp32", {1, 4}, "relu(x = x)").
    void op(const std::string& name, const std::string& dtype,
            const std::vector<std::int64_t>& shape, const std::string& expression);
    // An op with several outputs, written as given ("tensor<...> a, tensor<...> b = ...").
    void raw(const std::string& line);

    // func main<ios18>(inputs) { body } -> (outputs).
    std::string text(const std::string& inputs, const std::vector<std::string>& outputs) const;

    // The compiled folder at `folder` (replaced when it exists).
    void write(const std::filesystem::path& folder, const std::string& inputs,
               const std::vector<std::string>& outputs,
               const nlohmann::json& userMetadata = nlohmann::json::object()) const;

private:
    std::string body_;
    platform::ml::runtime::testing::WeightFileBuilder weights_;
    int counter_ = 0;
};

}  // namespace korvane::speech::testing
