#pragma once

// ParakeetHubFixture: the set-up the Parakeet bundle tests share: a loopback hub serving model
// repositories, a hub context pointing at it, a models root in a temporary folder, one registered
// stand-in program every written model names, and a way to answer the bundle's hub model
// requests from the models on disk while recording them. Test code only.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "platform/ml/model.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/environment.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_session.h"
#include "speech/models/model_hub.h"

namespace korvane::speech::testing {

class ParakeetHubFixture : public ::testing::Test {
protected:
    explicit ParakeetHubFixture(std::string program) : program_(std::move(program)) {}

    void SetUp() override {
        platform::ml::registerTestModelForTest(
            program_, {},
            [](const platform::ml::FeatureProvider&, platform::ml::ModelState::Buffers&)
                -> Result<platform::ml::DictionaryFeatureProvider::Features> {
                return platform::ml::DictionaryFeatureProvider::Features{};
            });
    }
    void TearDown() override {
        AsrModels::setHubModelRequestForTest(nullptr);
        platform::ml::unregisterTestModelForTest(program_);
    }

    // Serves every file below `folder` from the hub as a file of `repoId`.
    void serveFolder(const std::string& repoId, const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                hub_.put(repoId, std::filesystem::relative(entry.path(), folder).generic_string(),
                         readFile(entry.path()).value());
        }
    }

    struct Request {
        Repo repo;
        std::vector<std::string> names;
        std::filesystem::path modelsRoot;
        platform::ml::ComputeUnits units;
        std::optional<std::string> variant;
    };
    // Records the hub model requests and answers each from the models on disk (withheld names
    // are left out of the answer, the way a hub that lost a file would answer).
    void recordRequests(std::set<std::string> withheld = {}) {
        AsrModels::setHubModelRequestForTest(
            [this, withheld](
                Repo repo, const std::vector<std::string>& names,
                const std::filesystem::path& modelsRoot, platform::ml::ComputeUnits units,
                std::optional<std::string_view> variant, const DownloadConfig&,
                const DownloadProgressHandler&, const HubContext&) -> HubResult<LoadedModels> {
                requests_.push_back(
                    {repo, names, modelsRoot, units,
                     variant ? std::optional<std::string>(*variant) : std::nullopt});
                LoadedModels models;
                for (const auto& name : names) {
                    if (withheld.contains(name))
                        continue;
                    platform::ml::ModelConfiguration configuration;
                    configuration.computeUnits = units;
                    auto model = platform::ml::Model::load(
                        modelsRoot / std::filesystem::path(folderName(repo)) / name, configuration);
                    if (!model)
                        return fail(HubError(model.error()));
                    models.emplace(name, model.value());
                }
                return models;
            });
    }

    const std::string program_;
    platform::testing::TempFolder temp_;
    std::filesystem::path root_ = temp_.path() / "Models";
    LoopbackHub hub_;
    std::vector<Request> requests_;
};

}  // namespace korvane::speech::testing
