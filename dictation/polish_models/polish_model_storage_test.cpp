#include <gtest/gtest.h>

#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/polish_models/testing/polish_model_fixture.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/storage/json_codec.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

constexpr const char* kStoredRevisionA = "1111111111111111111111111111111111111111";
constexpr const char* kStoredRevisionB = "2222222222222222222222222222222222222222";
// SHA-256 of "abcdef", the pinned digest of the first stand-in model.
constexpr const char* kDigestOfAbcdef =
    "bef57ec7f53a6d40beb640a780a639c83bc29ac8a9816f1fc6c5c6dcd93c4721";

class PolishModelStorageTest : public ::testing::Test {
protected:
    testing::PolishModelManagerHarness harness{
        {testing::standInPolishModel("alpha", kStoredRevisionA, 6, kDigestOfAbcdef),
         testing::standInPolishModel("beta", kStoredRevisionB)}};
    ManualScheduler& mainQueue = harness.settings.mainQueue;
    platform::DefaultsDomainSim& defaults = harness.settings.store.standard();
    PolishModelManager& manager = harness.make();
    korvane::testing::TempFolder& support = harness.support;
    const PolishModel& alpha = manager.catalogue()[0];
    const PolishModel& beta = manager.catalogue()[1];

    fs::path folderOf(const PolishModel& model) { return manager.modelDirectory(model); }
    void record(const PolishModel& model, std::string revision, std::string fileName,
                std::string sha256 = {}) {
        auto records = manager.installedModelRecords();
        records[model.id] = {
            std::move(revision), std::move(sha256), std::move(fileName), 6, mainQueue.now(), false};
        manager.saveInstalledModelRecords(records);
    }
};

TEST_F(PolishModelStorageTest, LayoutFollowsTheModelIdFileAndRevision) {
    EXPECT_EQ(manager.modelsDirectory(), support.path() / "Korvane" / "PolishModels");
    EXPECT_EQ(manager.partialFileURL(beta),
              support.path() / "Korvane" / "PolishModels" / "beta" /
                  (std::string("beta-Q4.gguf.") + kStoredRevisionB + ".part"));
    EXPECT_EQ(manager.model("beta").id, "beta");
    EXPECT_EQ(manager.model("BETA").id, "alpha");
    EXPECT_EQ(manager.model(std::nullopt).id, "alpha");
}

TEST_F(PolishModelStorageTest, InstalledFileLookupPrefersTheNamedFileThenTheFirstGgufByName) {
    EXPECT_FALSE(manager.isInstalled(alpha));
    // A partial download is never an installed model.
    writeFile(manager.partialFileURL(alpha), "abc");
    EXPECT_FALSE(manager.isInstalled(alpha));
    EXPECT_FALSE(manager.hasAnyInstalledModel());

    writeFile(folderOf(alpha) / "b.gguf", "b");
    writeFile(folderOf(alpha) / "a.gguf", "a");
    writeFile(folderOf(alpha) / "notes.txt", "n");
    EXPECT_EQ(manager.installedFileURL(alpha), folderOf(alpha) / "a.gguf");
    writeFile(folderOf(alpha) / alpha.fileName, "abcdef");
    EXPECT_EQ(manager.installedFileURL(alpha), folderOf(alpha) / alpha.fileName);
    // A record names the file to take, whatever its extension.
    record(alpha, kStoredRevisionA, "notes.txt");
    EXPECT_EQ(manager.installedFileURL(alpha), folderOf(alpha) / "notes.txt");
    EXPECT_TRUE(manager.hasAnyInstalledModel());
}

TEST_F(PolishModelStorageTest, ReconciliationBringsTheRecordsInStepWithTheDisk) {
    // alpha: one file under another name and no record; beta: a record but no folder.
    writeFile(folderOf(alpha) / "renamed.gguf", "abcdefgh");
    record(beta, kStoredRevisionB, beta.fileName);
    manager.reconcileInstalledRecords();
    auto records = manager.installedModelRecords();
    ASSERT_EQ(records.size(), 1u);
    const auto& adopted = records.at("alpha");
    EXPECT_EQ(adopted.revision, "adopted");
    EXPECT_EQ(adopted.sha256, "");
    EXPECT_EQ(adopted.fileName, "renamed.gguf");
    EXPECT_EQ(adopted.sizeBytes, 8);
    EXPECT_EQ(adopted.installedAt, mainQueue.now());
    EXPECT_FALSE(adopted.verified);
    EXPECT_EQ(manager.revisionLabel(alpha), std::nullopt);
    EXPECT_TRUE(manager.needsIdentification(alpha));
    manager.refreshUpdatesAvailable();
    EXPECT_TRUE(manager.updatesAvailable.get().empty());

    // A record naming x.gguf while only y.gguf is there follows the file, and nothing else
    // changes; with nothing to change nothing is written.
    record(beta, kStoredRevisionB, "x.gguf");
    writeFile(folderOf(beta) / "y.gguf", "y");
    manager.reconcileInstalledRecords();
    EXPECT_EQ(manager.installedRecord("beta")->fileName, "y.gguf");
    EXPECT_EQ(manager.installedRecord("beta")->revision, kStoredRevisionB);
    const auto writes = defaults.writes().size();
    manager.reconcileInstalledRecords();
    EXPECT_EQ(defaults.writes().size(), writes);
}

TEST_F(PolishModelStorageTest, IdentificationRecordsTheRevisionOnlyForTheExpectedDigest) {
    korvane::testing::LogCapture log("PolishModel");
    const auto file = folderOf(alpha) / "found.gguf";
    writeFile(file, "abcdef");
    const struct {
        std::optional<std::string> digest;
        const char* revision;
        bool verified;
        const char* outcome;
    } cases[] = {
        {kDigestOfAbcdef, kStoredRevisionA, true, "current"},
        {std::string(64, '0'), "unknown", false, "an unknown revision"},
        {std::nullopt, "unknown", false, "an unknown revision"},
    };
    for (const auto& testCase : cases) {
        record(alpha, "adopted", "found.gguf");
        log.clear();
        manager.identifyAdoptedModel(alpha, testCase.digest, file);
        const auto identified = manager.installedRecord("alpha");
        ASSERT_TRUE(identified.has_value());
        EXPECT_EQ(identified->revision, testCase.revision);
        EXPECT_EQ(identified->sha256, testCase.digest.value_or(""));
        EXPECT_EQ(identified->verified, testCase.verified);
        EXPECT_EQ(identified->sizeBytes, 6);
        EXPECT_EQ(log.messages(),
                  std::vector<std::string>{std::string("Identified alpha as ") + testCase.outcome});
        EXPECT_EQ(manager.updatesAvailable.get().count("alpha"), testCase.verified ? 0u : 1u);
    }
    // A record that is no longer adopted (a download came first) stays as it is.
    record(alpha, kStoredRevisionA, "found.gguf", "feed");
    manager.identifyAdoptedModel(alpha, std::string(64, '0'), file);
    EXPECT_EQ(manager.installedRecord("alpha")->revision, kStoredRevisionA);
    EXPECT_EQ(manager.installedRecord("alpha")->sha256, "feed");

    // An unpinned model's adopted file cannot be told current, whatever its digest.
    writeFile(folderOf(beta) / beta.fileName, "abcdef");
    record(beta, "adopted", beta.fileName);
    manager.identifyAdoptedModel(beta, std::string(kDigestOfAbcdef),
                                 folderOf(beta) / beta.fileName);
    EXPECT_EQ(manager.installedRecord("beta")->revision, "unknown");
}

TEST_F(PolishModelStorageTest, ExpectedDigestIsTheCataloguesElseTheOneRecordedAtThisRevision) {
    EXPECT_EQ(manager.expectedDigest(alpha), kDigestOfAbcdef);
    EXPECT_EQ(manager.expectedDigest(beta), std::nullopt);
    record(beta, kStoredRevisionA, beta.fileName, "older");
    EXPECT_EQ(manager.expectedDigest(beta), std::nullopt);
    writeFile(folderOf(beta) / beta.fileName, "abcdef");
    manager.recordInstall(beta, folderOf(beta) / beta.fileName, "learned");
    EXPECT_EQ(manager.expectedDigest(beta), "learned");
    const auto installed = manager.installedRecord("beta");
    EXPECT_EQ(installed->revision, kStoredRevisionB);
    EXPECT_TRUE(installed->verified);
    EXPECT_EQ(installed->sizeBytes, beta.sizeBytes);
}

TEST_F(PolishModelStorageTest, StalePartialFilesGoAndAFreshCurrentOneStaysForResuming) {
    korvane::testing::LogCapture log("PolishModel");
    const auto now = fs::file_time_type::clock::from_sys(mainQueue.now());
    const auto olderRevision = folderOf(alpha) / (alpha.fileName + ".0000000.part");
    writeFile(olderRevision, "x");
    fs::last_write_time(olderRevision, now - std::chrono::hours(1));
    const struct {
        std::chrono::hours age;
        bool kept;
    } cases[] = {{std::chrono::hours(24 * 6), true}, {std::chrono::hours(24 * 8), false}};
    for (const auto& testCase : cases) {
        writeFile(manager.partialFileURL(beta), "x");
        fs::last_write_time(manager.partialFileURL(beta), now - testCase.age);
        manager.reconcileInstalledRecords();
        EXPECT_EQ(fs::exists(manager.partialFileURL(beta)), testCase.kept) << testCase.age.count();
    }
    EXPECT_FALSE(fs::exists(olderRevision));
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{
                  "Removed stale download " + olderRevision.filename().string(),
                  "Removed stale download " + manager.partialFileURL(beta).filename().string()}));
}

TEST_F(PolishModelStorageTest, StrayFoldersAreListedLargestFirstAndRemovedOnlyByTheirOwnName) {
    const auto models = manager.modelsDirectory();
    // A sparse 3 GB file costs no disk.
    writeFile(models / "old-model" / "weights.gguf", "");
    fs::resize_file(models / "old-model" / "weights.gguf", 3'000'000'000);
    writeFile(models / "small" / "nested" / "a.bin", "12345");
    fs::create_directories(models / "empty");
    writeFile(models / "loose.gguf", "loose");
    writeFile(folderOf(alpha) / alpha.fileName, "abcdef");
    // A link to a folder of the user's is never offered, so never deleted through.
    writeFile(models.parent_path() / "Documents" / "thesis.txt", "chapter one");
    fs::create_directory_symlink(models.parent_path() / "Documents", models / "linked");
    manager.scanStrayInstalls();
    EXPECT_EQ(manager.strayInstalls.get(),
              (std::vector<StrayInstall>{{"old-model", 3'000'000'000}, {"small", 5}}));
    manager.removeStrayInstall("linked");
    EXPECT_TRUE(fs::exists(models.parent_path() / "Documents" / "thesis.txt"));

    for (const char* refused : {"..", ".", "", "alpha", "small/nested", "../Korvane"})
        manager.removeStrayInstall(refused);
    EXPECT_TRUE(fs::exists(folderOf(alpha) / alpha.fileName));
    EXPECT_TRUE(fs::exists(models / "small" / "nested" / "a.bin"));

    korvane::testing::LogCapture log("PolishModel");
    manager.removeStrayInstall("old-model");
    EXPECT_FALSE(fs::exists(models / "old-model"));
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "Removed stray polish model old-model at the user's request"});
    EXPECT_EQ(manager.strayInstalls.get(), (std::vector<StrayInstall>{{"small", 5}}));
}

TEST_F(PolishModelStorageTest, UpdatesAndLabelsFollowTheRecordedRevision) {
    writeFile(folderOf(alpha) / alpha.fileName, "abcdef");
    writeFile(folderOf(beta) / beta.fileName, "abcdef");
    const struct {
        std::string revision;
        bool update;
        std::optional<std::string> label;
    } cases[] = {
        {kStoredRevisionA, false, "1111111"},
        {"0123456789abcdef0123456789abcdef01234567", true, "0123456"},
        {"abcde", true, "abcde"},
        {"unknown", true, std::nullopt},
        {"adopted", false, std::nullopt},
    };
    for (const auto& testCase : cases) {
        record(alpha, testCase.revision, alpha.fileName);
        manager.refreshUpdatesAvailable();
        EXPECT_EQ(manager.updatesAvailable.get().count("alpha") == 1, testCase.update)
            << testCase.revision;
        EXPECT_EQ(manager.revisionLabel(alpha), testCase.label) << testCase.revision;
    }
    // Without a file there is nothing to update.
    record(beta, "unknown", "gone.gguf");
    fs::remove(folderOf(beta) / beta.fileName);
    manager.refreshUpdatesAvailable();
    EXPECT_EQ(manager.updatesAvailable.get().count("beta"), 0u);
}

TEST_F(PolishModelStorageTest, SupersededModelFilesGoAndOtherFilesStay) {
    korvane::testing::LogCapture log("PolishModel");
    const auto kept = folderOf(alpha) / alpha.fileName;
    writeFile(kept, "abcdef");
    writeFile(folderOf(alpha) / "older.gguf", "o");
    writeFile(folderOf(alpha) / "older.gguf.abc.part", "p");
    writeFile(folderOf(alpha) / "readme.md", "r");
    manager.removeSupersededFiles(alpha, kept);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_TRUE(fs::exists(folderOf(alpha) / "readme.md"));
    EXPECT_FALSE(fs::exists(folderOf(alpha) / "older.gguf"));
    EXPECT_FALSE(fs::exists(folderOf(alpha) / "older.gguf.abc.part"));
    EXPECT_EQ(log.messages().size(), 2u);
}

TEST_F(PolishModelStorageTest, RecordsAreOneJsonObjectWithDatesSinceTwoThousandOne) {
    InstalledModelRecords records{{"alpha",
                                   {kStoredRevisionA, kDigestOfAbcdef, "a.gguf", 42,
                                    WallTime(std::chrono::seconds(978307200 + 10)), true}}};
    manager.saveInstalledModelRecords(records);
    const auto stored = defaults.dataFor("installedPolishModels");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(
        std::string(stored->begin(), stored->end()),
        std::string("{\"alpha\":{\"fileName\":\"a.gguf\",\"installedAt\":10.0,\"revision\":\"") +
            kStoredRevisionA + "\",\"sha256\":\"" + kDigestOfAbcdef +
            "\",\"sizeBytes\":42,\"verified\":true}}");
    EXPECT_EQ(manager.installedModelRecords(), records);

    for (const std::string damaged : {"not json", "{\"alpha\":{\"revision\":1}}", "[]"}) {
        defaults.set("installedPolishModels", platform::PlistData(damaged.begin(), damaged.end()));
        EXPECT_TRUE(manager.installedModelRecords().empty()) << damaged;
    }
    defaults.set("installedPolishModels", std::string("text, not data"));
    EXPECT_TRUE(manager.installedModelRecords().empty());
}

}  // namespace
}  // namespace korvane
