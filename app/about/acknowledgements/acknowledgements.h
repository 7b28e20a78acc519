#pragma once

// The Acknowledgements list: the speech models, the language models and the open-source
// components the program uses, each with its licence, as sections of rows ready to show. Pure
// functions over catalogue entries; the view model feeds them and the view lays them out.

#include <optional>
#include <string>
#include <vector>

#include "app/about/acknowledgements/bundled_license.h"

namespace korvane::app {

// What the list reads of a speech-model catalogue entry.
struct SpeechModelCredit {
    std::string name;
    std::string vendor;
    std::optional<std::string> basedOn;
    std::optional<std::string> license;  // the licence's name; a model without one is not listed
    std::optional<std::string> licenseUrl;
};

// What the list reads of a language-model catalogue entry and its installed copy.
struct PolishModelCredit {
    std::string symbol;
    std::string name;
    std::string vendor;
    std::string license;
    std::optional<std::string> licenseUrl;
    // The revision of the installed copy; none when the model is not installed.
    std::optional<std::string> installedRevision;
};

struct AcknowledgementRow {
    std::string symbol;
    std::string name;
    std::string detail;       // the credit line, then " · Version <v>" when a version is known
    std::string basedOn;      // "Based on <model>", or empty
    std::string licenseName;  // empty: none
    // Models: the licence page on the web (empty: no "View License"). Components: empty; their
    // text is shown in the sheet.
    std::string licenseUrl;
    std::optional<BundledLicense> component;

    bool operator==(const AcknowledgementRow&) const = default;
};

struct AcknowledgementSection {
    std::string title;
    std::vector<AcknowledgementRow> rows;
    std::string footnote;  // empty: none
};

// The version shown for an installed language model: the first 7 characters of its revision;
// none when it is not installed or its revision is "adopted" or "unknown".
std::optional<std::string> polishModelVersion(const std::optional<std::string>& installedRevision);

// Speech models (only those with a licence), language models, then every component, in catalogue
// and component order; a section with no rows is left out.
std::vector<AcknowledgementSection> acknowledgementSections(
    const std::vector<SpeechModelCredit>& speechModels,
    const std::vector<PolishModelCredit>& polishModels);

}  // namespace korvane::app
