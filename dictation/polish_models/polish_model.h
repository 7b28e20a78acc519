#pragma once

// PolishModel: one entry of the built-in catalogue of GGUF language models the local polish
// engine can run. Each entry pins one file of one model-hub repository to a revision and a size
// (and, where known, a SHA-256 digest), so the polish-model manager can download, verify and
// update it, and carries the texts the settings show for it. The setting `polishModelID` holds the
// id of the chosen entry; every reader resolves it through PolishModel::model(id).
//
// The catalogue is immutable and built on first use; safe to read from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct PolishModel {
    // Stable identifier, the value stored in `polishModelID`.
    std::string id;
    // The hub repository holding the file, "owner/name".
    std::string repoId;
    // The GGUF file inside that repository.
    std::string fileName;
    // The repository revision the file is pinned to: 40 lowercase hexadecimal digits.
    std::string revision;
    // The expected SHA-256 of the file as 64 lowercase hexadecimal digits; empty when the digest
    // is not pinned (the manager then trusts the size and records the digest of what it got).
    std::string sha256;
    // The exact size of the file in bytes.
    std::int64_t sizeBytes = 0;
    std::optional<std::string> releaseNote;
    std::string name;
    std::string vendor;
    // English texts; the keys of localizedDetail(), localizedLanguages() and
    // localizedSizeDescription().
    std::string detail;
    std::string languages;
    std::string sizeDescription;
    // Name of the symbol drawn for the entry.
    std::string symbol;
    std::string license;
    // The base model's page on the model hub.
    std::optional<std::string> licenseURL;

    bool operator==(const PolishModel&) const = default;

    // `detail` and `languages` in the interface language.
    std::string localizedDetail() const;
    std::string localizedLanguages() const;
    std::string localizedSizeDescription() const;

    // The catalogue in its fixed order; the first entry is the default.
    static const std::vector<PolishModel>& all();
    static const PolishModel& defaultModel();
    // The entry whose id equals `id` exactly; the default entry for an absent, empty or unknown
    // id. Never fails.
    static const PolishModel& model(std::optional<std::string_view> id);
};

}  // namespace korvane
