#include "speech/diarization/testing/toy_mil_program.h"

#include <fmt/core.h>

#include <fstream>

namespace korvane::speech::testing {

std::string ToyMilProgram::list(const std::vector<std::int64_t>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + std::to_string(values[i]);
    return text + "]";
}

std::string ToyMilProgram::type(const std::string& dtype, const std::vector<std::int64_t>& shape) {
    return fmt::format("tensor<{}, {}>", dtype, list(shape));
}

std::string ToyMilProgram::constant(const std::string& name,
                                    const std::vector<std::int64_t>& shape,
                                    const std::vector<float>& values) {
    const std::uint64_t offset = weights_.addValues(2, values);
    const std::string declared = type("fp32", shape);
    body_ += fmt::format(
        "        {} {} = const()[name = string(\"{}\"), val = {}(BLOBFILE(path = "
        "string(\"@model_path/weights/weight.bin\"), offset = uint64({})))];\n",
        declared, name, name, declared, offset);
    return name;
}

std::string ToyMilProgram::intConstant(const std::string& name,
                                       const std::vector<std::int64_t>& values) {
    const std::string declared = type("int32", {static_cast<std::int64_t>(values.size())});
    body_ += fmt::format("        {} {} = const()[name = string(\"{}\"), val = {}({})];\n", declared,
                         name, name, declared, list(values));
    return name;
}

void ToyMilProgram::op(const std::string& name, const std::string& dtype,
                       const std::vector<std::int64_t>& shape, const std::string& expression) {
    body_ += fmt::format("        {} {} = {}[name = string(\"op_{}\")];\n", type(dtype, shape), name,
                         expression, ++counter_);
}

void ToyMilProgram::raw(const std::string& line) {
    body_ += "        " + line + "\n";
}

std::string ToyMilProgram::text(const std::string& inputs,
                                const std::vector<std::string>& outputs) const {
    std::string names;
    for (std::size_t i = 0; i < outputs.size(); ++i)
        names += (i ? ", " : "") + outputs[i];
    return fmt::format("program(1.3)\n{{\n    func main<ios18>({}) {{\n{}    }} -> ({});\n}}\n",
                       inputs, body_, names);
}

void ToyMilProgram::write(const std::filesystem::path& folder, const std::string& inputs,
                          const std::vector<std::string>& outputs,
                          const nlohmann::json& userMetadata) const {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "weights");
    std::ofstream(folder / "coremldata.bin", std::ios::binary) << std::string(32, '\x01');
    const nlohmann::json metadata = nlohmann::json::array(
        {{{"metadataOutputVersion", "3.0"},
          {"modelType", {{"name", "MLModelType_mlProgram"}}},
          {"inputSchema", nlohmann::json::array()},
          {"outputSchema", nlohmann::json::array()},
          {"userDefinedMetadata", userMetadata}}});
    std::ofstream(folder / "metadata.json", std::ios::binary) << metadata.dump(2);
    std::ofstream(folder / "model.mil", std::ios::binary) << text(inputs, outputs);
    weights_.write(folder / "weights" / "weight.bin");
}

}  // namespace korvane::speech::testing
