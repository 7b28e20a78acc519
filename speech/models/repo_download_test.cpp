#include <gtest/gtest.h>

#include <fstream>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/testing/temp_folder.h"
#include "speech/hub/hub_artifact.h"
#include "speech/hub/testing/hub_repository_server.h"
#include "speech/models/model_hub.h"
#include "speech/models/model_names.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using testing::HubRepositoryServer;

const std::string kCampPlusRepository = "Tamberforge/campplus-coreml";
const std::string kUltra = "Tamberforge/parakeet-ultra-coreml";

// Puts a compiled bundle's two files into the fake hub.
void putBundle(HubRepositoryServer& hub, const std::string& repo, const std::string& bundle,
               std::string payload = "weights") {
    hub.put(repo, bundle + "/coremldata.bin", "coreml:" + bundle);
    hub.put(repo, bundle + "/weights/weight.bin", std::move(payload));
}

class ModelHubDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry_.setBaseURL(hub_.base());
        context_.registry = &registry_;
        context_.session = &session_;
        context_.environment = fixedEnvironment({});
        context_.sleeper = [this](Duration delay, const CancellationToken&) {
            waits_.push_back(std::chrono::duration<double>(delay).count());
            return true;
        };
        setHubOfflineMode(false);
    }
    void TearDown() override { setHubOfflineMode(false); }

    void putCampPlus() {
        putBundle(hub_, kCampPlusRepository, "CamPlusPreprocessor.mlmodelc");
        putBundle(hub_, kCampPlusRepository, "CamPlusPlus.mlmodelc", std::string(5000, 'w'));
        hub_.put(kCampPlusRepository, "config.json", "{}");
        putBundle(hub_, kCampPlusRepository, "Unwanted.mlmodelc");
    }
    HubResult<void> downloadCampPlus(const DownloadProgressHandler& progress = {}) {
        return ModelHub::downloadRepo(Repo::campPlus, root_, std::nullopt, {},
                                      DownloadConfig::defaults(), progress, context_);
    }
    std::vector<std::string> messages() const { return logs_.messages(); }
    bool logged(std::string_view text) const {
        for (const auto& message : messages()) {
            if (message == text)
                return true;
        }
        return false;
    }

    platform::testing::TempFolder folder_;
    fs::path root_ = folder_.path() / "Models";
    fs::path campFolder_ = root_ / "campplus";
    std::vector<double> waits_;
    HubRepositoryServer hub_;
    korvane::testing::LogCapture logs_{"DownloadUtils"};
    ModelRegistry registry_{fixedEnvironment({})};
    HttpClient client_;
    DownloadSession session_{client_};
    HubContext context_;
};

TEST_F(ModelHubDownloadTest, FetchesTheRequiredBundlesAndRootJsonOnly) {
    putCampPlus();
    std::vector<DownloadProgress> reports;
    auto done = downloadCampPlus([&](const DownloadProgress& p) { reports.push_back(p); });
    ASSERT_TRUE(done) << done.error().description();
    EXPECT_EQ(*readFile(campFolder_ / "CamPlusPlus.mlmodelc/weights/weight.bin"),
              std::string(5000, 'w'));
    EXPECT_TRUE(fs::exists(campFolder_ / "CamPlusPreprocessor.mlmodelc/coremldata.bin"));
    EXPECT_TRUE(fs::exists(campFolder_ / "config.json"));
    EXPECT_FALSE(fs::exists(campFolder_ / "Unwanted.mlmodelc"));
    EXPECT_EQ(hub_.fileRequests("Unwanted.mlmodelc/coremldata.bin"), 0);
    EXPECT_TRUE(logged("Found 5 files to download"));
    EXPECT_TRUE(logged("Downloaded 5/5 files"));
    EXPECT_TRUE(logged("Downloaded all required models for campplus"));

    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), (DownloadProgress{0.0, DownloadPhase::listing()}));
    EXPECT_EQ(reports.back(), (DownloadProgress{0.5, DownloadPhase::downloading(5, 5)}));
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].fractionCompleted, reports[i - 1].fractionCompleted);
}

TEST_F(ModelHubDownloadTest, CachedFilesAreSkippedWithoutRequests) {
    putCampPlus();
    ASSERT_TRUE(downloadCampPlus());
    const int before = hub_.totalFileRequests();
    logs_.clear();
    ASSERT_TRUE(downloadCampPlus());
    EXPECT_EQ(hub_.totalFileRequests(), before);  // the listing runs, no file is fetched again
    EXPECT_FALSE(logged("Downloaded 5/5 files"));
    EXPECT_TRUE(logged("Downloaded all required models for campplus"));
}

TEST_F(ModelHubDownloadTest, ResumesAPartialFileLeftByAnEarlierRun) {
    putCampPlus();
    const fs::path destination = campFolder_ / "CamPlusPlus.mlmodelc/weights/weight.bin";
    std::atomic<bool> cut{true};
    // The first transfer of the big file breaks off half way with a transient error.
    hub_.setOverride(
        [&](const std::string& path, const httplib::Request&, httplib::Response& response) {
            if (path != "CamPlusPlus.mlmodelc/weights/weight.bin" || !cut.exchange(false))
                return false;
            response.status = 500;
            return true;
        });
    ASSERT_TRUE(downloadCampPlus());
    EXPECT_EQ(hub_.fileRequests("CamPlusPlus.mlmodelc/weights/weight.bin"), 2);
    EXPECT_EQ(waits_, (std::vector<double>{1.0}));
    EXPECT_EQ(*readFile(destination), std::string(5000, 'w'));

    // A partial file from an interrupted run is continued with a range request.
    fs::remove(destination);
    const fs::path partial = partialPathFor(destination);
    std::ofstream(partial, std::ios::binary) << std::string(2000, 'w');
    const std::string etag =
        "\"" + std::to_string(std::hash<std::string>{}(std::string(5000, 'w'))) + "\"";
    std::ofstream(sidecarPathFor(partial)) << etag;
    hub_.setOverride({});
    ASSERT_TRUE(downloadCampPlus());
    EXPECT_EQ(*readFile(destination), std::string(5000, 'w'));
    std::string lastRange = "<none>";
    for (const auto& seen : hub_.hub().seen()) {
        if (seen.path.ends_with("CamPlusPlus.mlmodelc/weights/weight.bin"))
            lastRange = seen.range;
    }
    EXPECT_EQ(lastRange, "bytes=2000-");
}

TEST_F(ModelHubDownloadTest, MissingRequiredBundleIsModelNotFound) {
    putBundle(hub_, kCampPlusRepository, "CamPlusPreprocessor.mlmodelc");
    auto done = downloadCampPlus();
    ASSERT_FALSE(done);
    ASSERT_TRUE(done.error().is(DownloadError::Kind::modelNotFound));
    EXPECT_EQ(done.error().download()->path, "CamPlusPlus.mlmodelc");
}

TEST_F(ModelHubDownloadTest, OfflineRefusesBeforeAnyRequestOrFolderChange) {
    putCampPlus();
    setHubOfflineMode(true);
    auto done = downloadCampPlus();
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error(), HubError(DownloadError::networkDisabled("download(campplus)")));
    EXPECT_EQ(hub_.listingRequests(), 0);
    EXPECT_FALSE(fs::exists(campFolder_));
}

TEST_F(ModelHubDownloadTest, EmptyListedFileIsCreatedWithoutRequest) {
    putCampPlus();
    hub_.put(kCampPlusRepository, "empty.json", "");
    ASSERT_TRUE(downloadCampPlus());
    EXPECT_TRUE(fs::exists(campFolder_ / "empty.json"));
    EXPECT_EQ(fs::file_size(campFolder_ / "empty.json"), 0u);
    EXPECT_EQ(hub_.fileRequests("empty.json"), 0);
}

TEST_F(ModelHubDownloadTest, SubFolderRepositoryFindsItsVocabularyAtTheRoot) {
    // kokoroAne keeps its models in "ANE"; a plain required file missing from that folder is
    // looked up at the repository root and lands at the top of the repository folder.
    const std::string repo = repositoryId(Repo::kokoroAne);
    const auto required = ModelNames::requiredModels(Repo::kokoroAne, std::nullopt);
    const std::string sub(*subPath(Repo::kokoroAne));
    std::string plain;
    for (const auto& name : required) {
        if (name.ends_with(".mlmodelc") || name.ends_with(".mlpackage")) {
            putBundle(hub_, repo, sub + "/" + name);
        } else if (plain.empty()) {
            plain = name;
            hub_.put(repo, name, "root copy");
        } else {
            hub_.put(repo, sub + "/" + name, "sub copy");
        }
    }
    ASSERT_FALSE(plain.empty()) << "kokoroAne needs a plain file for this test";
    auto done = ModelHub::downloadRepo(Repo::kokoroAne, root_, std::nullopt, {},
                                       DownloadConfig::defaults(), {}, context_);
    ASSERT_TRUE(done) << done.error().description();
    EXPECT_EQ(*readFile(root_ / folderName(Repo::kokoroAne) / plain), "root copy");
}

TEST_F(ModelHubDownloadTest, DestinationsNeverLeaveTheRepositoryFolder) {
    putCampPlus();
    // A hostile listing entry is dropped by the listing and never fetched.
    hub_.putRawListingEntry(kCampPlusRepository, "../escape.json", 4);
    ASSERT_TRUE(downloadCampPlus());
    EXPECT_FALSE(fs::exists(root_ / "escape.json"));

    // A link planted inside the repository folder cannot carry a file out of it.
    const fs::path outside = folder_.path() / "outside";
    fs::create_directories(outside);
    fs::remove_all(campFolder_ / "CamPlusPlus.mlmodelc");
    fs::create_directory_symlink(outside, campFolder_ / "CamPlusPlus.mlmodelc");
    auto done = downloadCampPlus();
    ASSERT_FALSE(done);
    EXPECT_TRUE(done.error().is(DownloadError::Kind::invalidArtifact));
    EXPECT_TRUE(fs::is_empty(outside));
}

TEST_F(ModelHubDownloadTest, InclusionPredicate) {
    struct Case {
        std::string path;
        bool isDirectory;
        std::optional<std::string> subPath;
        std::vector<std::string> patterns;
        bool admitted;
    };
    const std::vector<std::string> encoder = {"Encoder.mlmodelc/"};
    const std::vector<std::string> sub = {"160ms/Encoder.mlmodelc/", "160ms/vocab.json/"};
    const Case cases[] = {
        {"Encoder.mlmodelc", true, std::nullopt, encoder, true},
        {"Encoder.mlmodelc/weights", true, std::nullopt, encoder, true},
        {"Decoder.mlmodelc", true, std::nullopt, encoder, false},
        {"Encoder.mlmodelc/weights/weight.bin", false, std::nullopt, encoder, true},
        {"Decoder.mlmodelc/coremldata.bin", false, std::nullopt, encoder, false},
        {"config.json", false, std::nullopt, encoder, true},
        {"notes.txt", false, std::nullopt, encoder, true},
        {"model.bin", false, std::nullopt, encoder, false},
        {"anything", true, std::nullopt, {}, true},
        {"160ms", true, "160ms", sub, true},
        {"320ms", true, "160ms", sub, false},
        {"160ms/Encoder.mlmodelc", true, "160ms", sub, true},
        {"160ms/Decoder.mlmodelc", true, "160ms", sub, false},
        {"160ms/Encoder.mlmodelc/coremldata.bin", false, "160ms", sub, true},
        {"160ms/Decoder.mlmodelc/coremldata.bin", false, "160ms", sub, false},
        {"160ms/tokenizer.model", false, "160ms", sub, true},
        {"160ms/readme.md", false, "160ms", sub, false},
        {"config.json", false, "160ms", sub, false},
    };
    for (const auto& c : cases) {
        const std::optional<std::string_view> subPath =
            c.subPath ? std::optional<std::string_view>(*c.subPath) : std::nullopt;
        EXPECT_EQ(ModelHub::shouldIncludeRepoEntry(c.path, c.isDirectory, subPath, c.patterns),
                  c.admitted)
            << c.path << (c.isDirectory ? " (folder)" : "");
    }
    EXPECT_EQ(ModelHub::plainFilesMissingFromListing(
                  makeModelFileSet({"a.mlmodelc", "b.mlpackage", "vocab.json", "cfg/x.json"}),
                  makeModelFileSet({"x.json"})),
              makeModelFileSet({"vocab.json"}));
}

}  // namespace
}  // namespace korvane::speech
