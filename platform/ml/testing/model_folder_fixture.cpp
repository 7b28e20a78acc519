#include "platform/ml/testing/model_folder_fixture.h"

#include <fstream>

namespace korvane::platform::testing {

std::string weightFileBytes(const std::vector<std::size_t>& blobSizes,
                            std::vector<std::uint64_t>* recordOffsets) {
    auto putU32 = [](std::string& out, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    auto putU64 = [](std::string& out, std::size_t at, std::uint64_t value) {
        for (int i = 0; i < 8; ++i)
            out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::string out(64, '\0');
    putU32(out, 0, static_cast<std::uint32_t>(blobSizes.size()));
    putU32(out, 4, 2);
    for (const std::size_t size : blobSizes) {
        const std::size_t record = (out.size() + 63) / 64 * 64;
        out.resize(record + 64 + size, '\0');
        putU32(out, record, 0xDEADBEEF);
        putU32(out, record + 4, 2);
        putU64(out, record + 8, size);
        putU64(out, record + 16, record + 64);
        for (std::size_t i = 0; i < size; ++i)
            out[record + 64 + i] = static_cast<char>(0x11);
        if (recordOffsets)
            recordOffsets->push_back(record);
    }
    return out;
}

std::string programText(const std::vector<std::uint64_t>& blobOffsets, const std::string& path) {
    std::string text = "program(1.3)\n{\n    func main<ios18>(tensor<fp32, [1, 4]> x) {\n";
    int index = 0;
    for (const std::uint64_t offset : blobOffsets) {
        text += "        tensor<fp32, [16]> w" + std::to_string(index++) +
                " = const()[name = string(\"w\"), val = tensor<fp32, [16]>(BLOBFILE(path = "
                "string(\"" +
                path + "\"), offset = uint64(" + std::to_string(offset) + ")))];\n";
    }
    text += "    } -> (x);\n}\n";
    return text;
}

nlohmann::json metadataFor(const std::optional<std::string>& testProgram,
                           nlohmann::json extraUserMetadata) {
    nlohmann::json user = std::move(extraUserMetadata);
    if (testProgram)
        user[std::string(ml::kTestProgramMetadataKey)] = *testProgram;
    return nlohmann::json::array({{{"metadataOutputVersion", "3.0"},
                                   {"modelType", {{"name", "MLModelType_mlProgram"}}},
                                   {"inputSchema", nlohmann::json::array()},
                                   {"outputSchema", nlohmann::json::array()},
                                   {"userDefinedMetadata", user}}});
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string milStatement(const std::string& type, const std::string& name,
                         const std::string& call) {
    return "        tensor<" + type + "> " + name + " = " + call + "[name = string(\"" + name +
           "\")];\n";
}

std::string milProgram(const std::string& inputs, const std::string& body,
                       const std::string& outputs, std::string_view attributes) {
    return "program(1.3)\n{\n    func main<ios18>(" + inputs + ")" + std::string(attributes) +
           " {\n" + body + "    } -> (" + outputs + ");\n}\n";
}

void addCompiledProgramFiles(std::vector<std::pair<std::string, std::string>>& files,
                             std::string_view bundle, const std::string& program) {
    const std::string folder(bundle);
    files.emplace_back(folder + "/coremldata.bin", std::string(32, '\x01'));
    files.emplace_back(folder + "/metadata.json", metadataFor(std::nullopt).dump());
    files.emplace_back(folder + "/model.mil", program);
}

void writeCompiledModelFolder(const std::filesystem::path& folder, const nlohmann::json& metadata) {
    std::vector<std::uint64_t> offsets;
    writeBytes(folder / "coremldata.bin", std::string(32, '\x01'));
    writeBytes(folder / "metadata.json", metadata.dump(2));
    writeBytes(folder / "weights" / "weight.bin", weightFileBytes({64}, &offsets));
    writeBytes(folder / "model.mil", programText(offsets));
}

void writeModelPackage(const std::filesystem::path& package, const std::string& program) {
    const std::filesystem::path data = package / "Data" / "com.apple.CoreML";
    const nlohmann::json manifest = {{"fileFormatVersion", "1.0.0"},
                                     {"rootModelIdentifier", "A-1"},
                                     {"itemInfoEntries",
                                      {{"A-1",
                                        {{"author", "com.apple.CoreML"},
                                         {"description", "CoreML Model Specification"},
                                         {"name", "model.mlmodel"},
                                         {"path", "com.apple.CoreML/model.mlmodel"}}},
                                       {"A-2",
                                        {{"author", "com.apple.CoreML"},
                                         {"description", "CoreML Model Weights"},
                                         {"name", "weights"},
                                         {"path", "com.apple.CoreML/weights"}}},
                                       {"A-3",
                                        {{"author", "com.apple.CoreML"},
                                         {"description", "External Metadata Overlay"},
                                         {"name", "Metadata.json"},
                                         {"path", "com.apple.CoreML/Metadata.json"}}}}}};
    writeBytes(package / "Manifest.json", manifest.dump());
    writeBytes(data / "model.mlmodel", std::string("\x08\x09", 2));
    writeBytes(data / "weights" / "weight.bin", weightFileBytes({32}));
    writeBytes(data / "Metadata.json", metadataFor(program).dump());
}

}  // namespace korvane::platform::testing
