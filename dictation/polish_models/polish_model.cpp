#include "dictation/polish_models/polish_model.h"

#include "core/localized.h"

namespace korvane {

namespace {

std::vector<PolishModel> makeCatalogue() {
    std::vector<PolishModel> models;
    models.push_back(PolishModel{
        .id = "gemma-4-e2b-it-qat-gguf",
        .repoId = "unsloth/gemma-4-E2B-it-qat-GGUF",
        .fileName = "gemma-4-E2B-it-qat-UD-Q4_K_XL.gguf",
        .revision = "66a399f68ddd113b06dff02fca9523e55465d11d",
        // Not pinned: the first download's digest is recorded and checked from then on.
        .sha256 = "",
        .sizeBytes = 2620370976,
        .releaseNote = std::nullopt,
        .name = "Gemma 4 E2B",
        .vendor = "Google",
        .detail = localizable("PolishModel",
                              "On-device text polish that removes fillers and fixes punctuation "
                              "across 140+ languages, including those other on-device models "
                              "don't cover."),
        .languages = localizable("PolishModel", "140+ languages"),
        .sizeDescription = localizable("PolishModel", "\u2248 2.6 GB"),
        .symbol = "sparkles",
        .license = "Apache 2.0",
        .licenseURL = "https://huggingface.co/google/gemma-4-E2B-it",
    });
    models.push_back(PolishModel{
        .id = "gemma-4-e4b-it-qat-gguf",
        .repoId = "unsloth/gemma-4-E4B-it-qat-GGUF",
        .fileName = "gemma-4-E4B-it-qat-UD-Q4_K_XL.gguf",
        .revision = "8c5a9e4fd5482e2be20fe0bf013b4c262a8f4265",
        .sha256 = "",
        .sizeBytes = 4215695776,
        .releaseNote = std::nullopt,
        .name = "Gemma 4 E4B",
        .vendor = "Google",
        .detail = localizable("PolishModel",
                              "Twice the size of E2B, for stronger translation and better "
                              "instruction following. Slower on each request, and a larger "
                              "download."),
        .languages = localizable("PolishModel", "140+ languages"),
        .sizeDescription = localizable("PolishModel", "\u2248 4.2 GB"),
        .symbol = "sparkles.square.filled.on.square",
        .license = "Apache 2.0",
        .licenseURL = "https://huggingface.co/google/gemma-4-E4B-it",
    });
    return models;
}

}  // namespace

std::string PolishModel::localizedDetail() const {
    return localized("PolishModel", detail.c_str());
}

std::string PolishModel::localizedLanguages() const {
    return localized("PolishModel", languages.c_str());
}

std::string PolishModel::localizedSizeDescription() const {
    return localized("PolishModel", sizeDescription.c_str());
}

const std::vector<PolishModel>& PolishModel::all() {
    static const std::vector<PolishModel> catalogue = makeCatalogue();
    return catalogue;
}

const PolishModel& PolishModel::defaultModel() {
    return all().front();
}

const PolishModel& PolishModel::model(std::optional<std::string_view> id) {
    if (id && !id->empty()) {
        for (const auto& entry : all()) {
            if (entry.id == *id)
                return entry;
        }
    }
    return defaultModel();
}

}  // namespace korvane
