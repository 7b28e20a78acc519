#include "speech/tts/mandarin/testing/mandarin_payloads.h"

#include <fmt/core.h>

#include <cstring>

#include "platform/ml/testing/model_folder_fixture.h"

namespace korvane::speech::testing {

namespace {

void appendReadings(std::string& out, std::initializer_list<const char*> readings) {
    out += static_cast<char>(readings.size());
    for (const char* reading : readings) {
        out += static_cast<char>(std::strlen(reading));
        out += reading;
    }
}

}  // namespace

std::string singleRecord(std::uint32_t codePoint, std::initializer_list<const char*> readings) {
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((codePoint >> (8 * i)) & 0xFF);
    appendReadings(out, readings);
    return out;
}

std::string phraseRecord(const std::string& phrase, std::initializer_list<const char*> readings) {
    std::string out;
    out += static_cast<char>(phrase.size() & 0xFF);
    out += static_cast<char>((phrase.size() >> 8) & 0xFF);
    out += phrase;
    appendReadings(out, readings);
    return out;
}

MandarinJiebaHmmTables tinyJiebaTables() {
    MandarinJiebaHmmTables tables;
    tables.start = {-1.0, -100.0, -100.0, -1.0};
    for (auto& row : tables.trans)
        row = {-1.0, -1.0, -1.0, -1.0};
    // 中 begins a word, 国 ends it, 人 stands alone.
    tables.emit[U'\u4E2D'] = {-0.1, -10.0, -10.0, -10.0};
    tables.emit[U'\u56FD'] = {-10.0, -10.0, -0.1, -10.0};
    tables.emit[U'\u4EBA'] = {-10.0, -10.0, -10.0, -0.1};
    return tables;
}

void writeTinyG2pwFolder(const std::filesystem::path& folder, const std::string& catalogue,
                         int labels, int maxLength) {
    platform::testing::writeBytes(folder / "vocab.txt",
                                  "[PAD]\n[UNK]\n[CLS]\n[SEP]\n\u884C\n\u4E86\n");
    platform::testing::writeBytes(folder / "POLYPHONIC_CHARS.txt", catalogue);
    const std::string ids = fmt::format("tensor<int32, [1, {}]>", maxLength);
    const std::string program = fmt::format(
        "program(1.3)\n{{\n    func main<ios18>({0} input_ids, {0} attention_mask, {0} "
        "token_type_ids, tensor<int32, [1]> target_position) {{\n"
        "        tensor<int32, [1]> label = sub(x = target_position, y = int32(1))[name = "
        "string(\"label\")];\n"
        "        tensor<fp32, [1, {1}]> logits = one_hot(indices = label, one_hot_vector_size = "
        "int32({1}), axis = int32(-1), on_value = fp32(1.0), off_value = fp32(0.0))[name = "
        "string(\"logits\")];\n"
        "    }} -> (logits);\n}}\n",
        ids, labels);
    const auto model = folder / "g2pw.mlmodelc";
    platform::testing::writeBytes(model / "coremldata.bin", std::string(32, '\x01'));
    platform::testing::writeBytes(model / "metadata.json",
                                  platform::testing::metadataFor(std::nullopt).dump());
    platform::testing::writeBytes(model / "model.mil", program);
}

}  // namespace korvane::speech::testing
