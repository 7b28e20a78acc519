#include "dictation/views/polish_model_rows_view_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "dictation/polish_models/testing/polish_model_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

constexpr const char* kRevision = "1111111111111111111111111111111111111111";
constexpr const char* kOlderRevision = "abcdef0123456789abcdef0123456789abcdef01";

PolishModel catalogueEntry(std::string id) {
    PolishModel model = testing::standInPolishModel(std::move(id), kRevision);
    model.name = model.id == "alpha" ? "Alpha" : "Beta";
    model.symbol = "sparkles";
    model.vendor = "Maker";
    model.detail = "Cleans up dictation.";
    model.languages = "English";
    model.sizeDescription = "\u2248 2.6 GB";
    return model;
}

class PolishModelRowsViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    PolishModelRowsViewModelTest() : harness({catalogueEntry("alpha"), withNote("beta")}) {
        // Nothing here may reach the network: downloads are never let run.
        harness.environment().hubBaseURL = "http://127.0.0.1:9/";
        harness.make();
        settings().polishModelID.set("alpha");
        rows = std::make_unique<PolishModelRowsViewModel>(manager(), settings(), true);
    }

    static PolishModel withNote(std::string id) {
        PolishModel model = catalogueEntry(std::move(id));
        model.releaseNote = "Fewer dropped words.";
        return model;
    }
    PolishModelManager& manager() { return *harness.manager; }
    AppSettings& settings() { return *harness.settings.settings; }
    const PolishModel& alpha() { return manager().catalogue()[0]; }
    const PolishModel& beta() { return manager().catalogue()[1]; }
    QVariantMap row(const char* id) {
        for (const QVariant& entry : rows->rows()) {
            const QVariantMap map = entry.toMap();
            if (map.value("id").toString() == QLatin1String(id))
                return map;
        }
        ADD_FAILURE() << "no row " << id;
        return {};
    }
    void record(const PolishModel& model, const std::string& revision) {
        auto records = manager().installedModelRecords();
        records[model.id] = InstalledModelRecord{
            revision, "", model.fileName, model.sizeBytes, WallTime{}, revision != "adopted"};
        manager().saveInstalledModelRecords(records);
    }
    void setState(const PolishModel& model, ModelDownloadState state) {
        auto states = manager().states.get();
        states[model.id] = std::move(state);
        manager().states.set(states);
    }
    // The controls a row shows, in the order the row lays them out.
    static std::vector<std::string> controls(const QVariantMap& row) {
        std::vector<std::string> shown;
        for (const char* control :
             {"showCancel", "showRetry", "showDownload", "showUpdate", "showUse", "showDelete"}) {
            if (row.value(control).toBool())
                shown.emplace_back(control);
        }
        return shown;
    }

    testing::PolishModelManagerHarness harness;
    std::unique_ptr<PolishModelRowsViewModel> rows;
};

TEST_F(PolishModelRowsViewModelTest, AModelNeverDownloadedOffersOnlyDownload) {
    settings().polishModelID.set("beta");
    const auto beta = row("beta");
    EXPECT_FALSE(beta.value("iconAccent").toBool());
    EXPECT_FALSE(beta.value("inUse").toBool());
    EXPECT_EQ(beta.value("versionText").toString(), "");
    EXPECT_EQ(controls(beta), std::vector<std::string>{"showDownload"});
    EXPECT_EQ(beta.value("name").toString(), "Beta");
    EXPECT_EQ(beta.value("metaLine").toString(),
              QString::fromUtf8("Maker \u00B7 \u2248 2.6 GB \u00B7 English"));
    EXPECT_EQ(beta.value("releaseNote").toString(), "");
}

TEST_F(PolishModelRowsViewModelTest, TheSelectedAdoptedModelIsInUseAtAnUnknownVersion) {
    record(alpha(), "adopted");
    setState(alpha(), ModelDownloadState::downloaded());
    const auto alpha = row("alpha");
    EXPECT_TRUE(alpha.value("iconAccent").toBool());
    EXPECT_TRUE(alpha.value("inUse").toBool());
    EXPECT_EQ(alpha.value("versionText").toString(), "Version unknown");
    EXPECT_EQ(controls(alpha), std::vector<std::string>{"showDelete"});
}

TEST_F(PolishModelRowsViewModelTest, AnInstalledModelNotInUseShowsItsShortRevisionAndUse) {
    record(beta(), kOlderRevision);
    setState(beta(), ModelDownloadState::downloaded());
    const auto beta = row("beta");
    EXPECT_EQ(beta.value("versionText").toString(), "Version abcdef0");
    EXPECT_FALSE(beta.value("iconAccent").toBool());
    EXPECT_FALSE(beta.value("inUse").toBool());
    EXPECT_EQ(controls(beta), (std::vector<std::string>{"showUse", "showDelete"}));
}

TEST_F(PolishModelRowsViewModelTest, ProgressReadsAsTheTruncatedPercentage) {
    for (const auto& [fraction, percent] :
         std::vector<std::pair<double, QString>>{{0.427, "42%"}, {0.999, "99%"}, {1.0, "100%"}}) {
        setState(beta(), ModelDownloadState::downloading(fraction));
        const auto beta = row("beta");
        EXPECT_TRUE(beta.value("downloading").toBool());
        EXPECT_EQ(beta.value("percent").toString(), percent) << fraction;
        EXPECT_DOUBLE_EQ(beta.value("progress").toDouble(), fraction);
        EXPECT_EQ(controls(beta), std::vector<std::string>{"showCancel"});
    }
}

TEST_F(PolishModelRowsViewModelTest, AFailedDownloadOffersRetryWithItsMessage) {
    setState(beta(), ModelDownloadState::failed(
                         "Not enough disk space. Needs 2.9 GB free; 1.2 GB available."));
    const auto beta = row("beta");
    EXPECT_EQ(beta.value("failure").toString(),
              "Not enough disk space. Needs 2.9 GB free; 1.2 GB available.");
    EXPECT_EQ(controls(beta), std::vector<std::string>{"showRetry"});
}

TEST_F(PolishModelRowsViewModelTest, AnOfferedUpdateOfTheModelInUseRunsAsAnUpdate) {
    settings().polishModelID.set("beta");
    testing::writeFile(manager().modelDirectory(beta()) / beta().fileName, "gguf!!");
    record(beta(), kOlderRevision);
    setState(beta(), ModelDownloadState::downloaded());
    manager().updatesAvailable.set({"beta"});
    manager().isNetworkExpensive.set(true);

    auto offered = row("beta");
    EXPECT_TRUE(offered.value("updateOffered").toBool());
    EXPECT_TRUE(offered.value("inUse").toBool());
    EXPECT_EQ(offered.value("releaseNote").toString(), "Fewer dropped words.");
    EXPECT_EQ(controls(offered), (std::vector<std::string>{"showUpdate", "showDelete"}));
    EXPECT_EQ(offered.value("updateTitle").toString(), "Update Beta?");
    EXPECT_EQ(offered.value("updateMessage").toString(),
              QString::fromUtf8("Downloads \u2248 2.6 GB. Your current version keeps working "
                                "until the new one is verified."));
    EXPECT_EQ(offered.value("meteredNote").toString(), "You're on a metered connection.");

    rows->update("beta");
    EXPECT_EQ(manager().updatingIDs.get(), std::set<std::string>{"beta"});
    const auto updating = row("beta");
    EXPECT_TRUE(updating.value("downloading").toBool());
    // The version line stays while the update runs; the offer waits until it ends.
    EXPECT_EQ(updating.value("versionText").toString(), "Version abcdef0");
    EXPECT_TRUE(updating.value("inUse").toBool());
    EXPECT_FALSE(updating.value("updateOffered").toBool());
    EXPECT_EQ(updating.value("releaseNote").toString(), "");
    EXPECT_EQ(controls(updating), std::vector<std::string>{"showCancel"});

    // Cancelled: back to the installed model with its offer.
    rows->cancelDownload("beta");
    EXPECT_TRUE(manager().updatingIDs.get().empty());
    EXPECT_EQ(controls(row("beta")), (std::vector<std::string>{"showUpdate", "showDelete"}));
}

TEST_F(PolishModelRowsViewModelTest, UpdatesAreNotOfferedWhereTheRowHidesThem) {
    PolishModelRowsViewModel quiet(manager(), settings(), false);
    record(beta(), kOlderRevision);
    setState(beta(), ModelDownloadState::downloaded());
    manager().updatesAvailable.set({"beta"});
    const auto beta = quiet.rows().at(1).toMap();
    EXPECT_FALSE(beta.value("updateOffered").toBool());
    EXPECT_EQ(beta.value("releaseNote").toString(), "");
    EXPECT_EQ(controls(beta), (std::vector<std::string>{"showUse", "showDelete"}));
}

TEST_F(PolishModelRowsViewModelTest, AFailedUpdateShowsItsMessageBesideTheWorkingModel) {
    record(alpha(), kRevision);
    setState(alpha(), ModelDownloadState::downloaded());
    manager().updateErrors.set(
        {{"alpha",
          "Couldn't update: The model server returned an error (503). Your current "
          "model is untouched."}});
    const auto alpha = row("alpha");
    EXPECT_EQ(alpha.value("updateError").toString(),
              "Couldn't update: The model server returned an error (503). Your current model "
              "is untouched.");
    EXPECT_EQ(alpha.value("failure").toString(), "");
    EXPECT_EQ(alpha.value("versionText").toString(), "Version 1111111");
}

TEST_F(PolishModelRowsViewModelTest, ActionsReachTheManagerAndTheSettingAndTheRowsFollow) {
    int changed = 0;
    QObject::connect(rows.get(), &PolishModelRowsViewModel::rowsChanged, [&] { ++changed; });

    rows->download("beta");
    EXPECT_EQ(manager().state(beta()).kind, ModelDownloadState::Kind::downloading);
    EXPECT_TRUE(manager().updatingIDs.get().empty());
    EXPECT_GE(changed, 1);
    rows->cancelDownload("beta");
    EXPECT_EQ(controls(row("beta")), std::vector<std::string>{"showDownload"});

    // An installed beta: Use selects it, which takes Use away.
    testing::writeFile(manager().modelDirectory(beta()) / beta().fileName, "gguf!!");
    record(beta(), kRevision);
    setState(beta(), ModelDownloadState::downloaded());
    const int before = changed;
    rows->use("beta");
    EXPECT_EQ(settings().polishModelID.get(), "beta");
    EXPECT_GT(changed, before);
    EXPECT_EQ(controls(row("beta")), std::vector<std::string>{"showDelete"});

    // Delete Model removes the file and the record; the row offers Download again.
    rows->deleteModel("beta");
    EXPECT_FALSE(std::filesystem::exists(manager().modelDirectory(beta())));
    EXPECT_FALSE(manager().installedRecord("beta").has_value());
    EXPECT_EQ(controls(row("beta")), std::vector<std::string>{"showDownload"});
    EXPECT_NE(settings().polishModelID.get(), "beta");

    // An id the catalogue does not have does nothing.
    rows->download("gamma");
    rows->use("gamma");
    EXPECT_NE(settings().polishModelID.get(), "gamma");
}

TEST_F(PolishModelRowsViewModelTest, TheConfirmationsNameTheModelAndItsSize) {
    const auto alpha = row("alpha");
    EXPECT_EQ(alpha.value("deleteTitle").toString(), "Delete Alpha?");
    EXPECT_EQ(alpha.value("deleteMessage").toString(),
              QString::fromUtf8("This frees \u2248 2.6 GB of disk space. You can download it "
                                "again anytime."));
    EXPECT_EQ(alpha.value("meteredNote").toString(), "");
}

}  // namespace
}  // namespace korvane
