#include "app/about/acknowledgements/acknowledgements.h"

#include <fmt/core.h>

#include "core/localized.h"

namespace korvane::app {

std::optional<std::string> polishModelVersion(const std::optional<std::string>& installedRevision) {
    if (!installedRevision || *installedRevision == "adopted" || *installedRevision == "unknown") {
        return std::nullopt;
    }
    return installedRevision->substr(0, 7);
}

std::vector<AcknowledgementSection> acknowledgementSections(
    const std::vector<SpeechModelCredit>& speechModels,
    const std::vector<PolishModelCredit>& polishModels) {
    AcknowledgementSection speech{
        localized("Acknowledgements", "Speech Recognition Models"),
        {},
        localized("Acknowledgements",
                  "Downloaded as conversions by Tamberforge and run entirely on this computer. "
                  "Each remains under its own license.")};
    for (const auto& model : speechModels) {
        if (!model.license) continue;
        std::string basedOn;
        if (model.basedOn) {
            basedOn = fmt::format(fmt::runtime(localized("Acknowledgements", "Based on {}")),
                                  *model.basedOn);
        }
        speech.rows.push_back({"waveform", model.name, model.vendor, basedOn, *model.license,
                               model.licenseUrl.value_or(""), std::nullopt});
    }

    AcknowledgementSection language{
        localized("Acknowledgements", "Language Models"),
        {},
        localized("Acknowledgements",
                  "Downloaded as GGUF quantizations published by Unsloth and run entirely on this "
                  "computer. Each remains under its own license.")};
    for (const auto& model : polishModels) {
        std::string detail = model.vendor;
        if (const auto version = polishModelVersion(model.installedRevision)) {
            detail += " \u00b7 " + fmt::format(fmt::runtime(localized("Acknowledgements",
                                                                      "Version {}")),
                                               *version);
        }
        language.rows.push_back({model.symbol, model.name, detail, {}, model.license,
                                 model.licenseUrl.value_or(""), std::nullopt});
    }

    AcknowledgementSection components{localized("Acknowledgements", "Open-Source Components"),
                                      {},
                                      {}};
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
