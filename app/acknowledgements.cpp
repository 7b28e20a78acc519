#include "app/acknowledgements.h"

namespace korvane::app {

namespace {

constexpr const char* kSpeechFootnote =
    "Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains "
    "under its own license.";
constexpr const char* kLanguageFootnote =
    "Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. "
    "Each remains under its own license.";

}  // namespace

std::optional<std::string> polishModelVersion(const std::optional<std::string>& installedRevision) {
    if (!installedRevision || *installedRevision == "adopted" || *installedRevision == "unknown") {
        return std::nullopt;
    }
    return installedRevision->substr(0, 7);
}

std::vector<AcknowledgementSection> acknowledgementSections(
    const std::vector<SpeechModelCredit>& speechModels,
    const std::vector<PolishModelCredit>& polishModels) {
    AcknowledgementSection speech{"Speech Recognition Models", {}, kSpeechFootnote};
    for (const auto& model : speechModels) {
        if (!model.license) continue;
        speech.rows.push_back({"waveform", model.name, model.vendor,
                               model.basedOn ? "Based on " + *model.basedOn : std::string(),
                               *model.license, model.licenseUrl.value_or(""), std::nullopt});
    }

    AcknowledgementSection language{"Language Models", {}, kLanguageFootnote};
    for (const auto& model : polishModels) {
        std::string detail = model.vendor;
        if (const auto version = polishModelVersion(model.installedRevision)) {
            detail += " \u00b7 Version " + *version;
        }
        language.rows.push_back({model.symbol, model.name, detail, {}, model.license,
                                 model.licenseUrl.value_or(""), std::nullopt});
    }

    AcknowledgementSection components{"Open-Source Components", {}, {}};
    for (BundledLicense license : kAllBundledLicenses) {
        const auto& info = bundledLicenseInfo(license);
        components.rows.push_back({std::string(info.symbol), std::string(info.name),
                                   std::string(info.credit), {}, std::string(info.licenseName), {},
                                   license});
    }
    // A catalogue with nothing to credit leaves its section out rather than showing a lone footnote.
    std::vector<AcknowledgementSection> sections;
    for (auto* section : {&speech, &language, &components}) {
        if (!section->rows.empty()) sections.push_back(std::move(*section));
    }
    return sections;
}

}  // namespace korvane::app
