#include "dictation/views/speech_models/polish_model_rows_view_model.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>

#include "dictation/polish_models/testing/polish_model_fixture.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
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
    PolishModelStateRow row(const char* id) {
        for (const PolishModelStateRow& entry : rows->rows()) {
            if (entry.id == QLatin1String(id))
                return entry;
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
    static std::vector<std::string> controls(const PolishModelStateRow& row) {
        std::vector<std::string> shown;
        for (const auto& [control, isShown] :
             std::initializer_list<std::pair<const char*, bool>>{{"showCancel", row.showCancel},
                                                                 {"showRetry", row.showRetry},
                                                                 {"showDownload", row.showDownload},
                                                                 {"showUpdate", row.showUpdate},
                                                                 {"showUse", row.showUse},
                                                                 {"showDelete", row.showDelete}}) {
            if (isShown)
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
    EXPECT_FALSE(beta.iconAccent);
    EXPECT_FALSE(beta.inUse);
    EXPECT_EQ(beta.versionText, "");
    EXPECT_EQ(controls(beta), std::vector<std::string>{"showDownload"});
    EXPECT_EQ(beta.name, "Beta");
    EXPECT_EQ(beta.metaLine, QString::fromUtf8("Maker \u00B7 \u2248 2.6 GB \u00B7 English"));
    EXPECT_EQ(beta.releaseNote, "");
}

TEST_F(PolishModelRowsViewModelTest, TheSelectedAdoptedModelIsInUseAtAnUnknownVersion) {
    record(alpha(), "adopted");
    setState(alpha(), ModelDownloadState::downloaded());
    const auto alpha = row("alpha");
    EXPECT_TRUE(alpha.iconAccent);
    EXPECT_TRUE(alpha.inUse);
    EXPECT_EQ(alpha.versionText, "Version unknown");
    EXPECT_EQ(controls(alpha), std::vector<std::string>{"showDelete"});
}

TEST_F(PolishModelRowsViewModelTest, AnInstalledModelNotInUseShowsItsShortRevisionAndUse) {
    record(beta(), kOlderRevision);
    setState(beta(), ModelDownloadState::downloaded());
    const auto beta = row("beta");
    EXPECT_EQ(beta.versionText, "Version abcdef0");
    EXPECT_FALSE(beta.iconAccent);
    EXPECT_FALSE(beta.inUse);
    EXPECT_EQ(controls(beta), (std::vector<std::string>{"showUse", "showDelete"}));
}

TEST_F(PolishModelRowsViewModelTest, ProgressReadsAsTheTruncatedPercentage) {
    for (const auto& [fraction, percent] :
         std::vector<std::pair<double, QString>>{{0.427, "42%"}, {0.999, "99%"}, {1.0, "100%"}}) {
        setState(beta(), ModelDownloadState::downloading(fraction));
        const auto beta = row("beta");
        EXPECT_TRUE(beta.downloading);
        EXPECT_EQ(beta.percent, percent) << fraction;
        EXPECT_DOUBLE_EQ(beta.progress, fraction);
        EXPECT_EQ(controls(beta), std::vector<std::string>{"showCancel"});
    }
}

TEST_F(PolishModelRowsViewModelTest, AFailedDownloadOffersRetryWithItsMessage) {
    setState(beta(), ModelDownloadState::failed(
                         "Not enough disk space. Needs 2.9 GB free; 1.2 GB available."));
    const auto beta = row("beta");
    EXPECT_EQ(beta.failure, "Not enough disk space. Needs 2.9 GB free; 1.2 GB available.");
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
    EXPECT_TRUE(offered.updateOffered);
    EXPECT_TRUE(offered.inUse);
    EXPECT_EQ(offered.releaseNote, "Fewer dropped words.");
    EXPECT_EQ(controls(offered), (std::vector<std::string>{"showUpdate", "showDelete"}));
    EXPECT_EQ(offered.updateTitle, "Update Beta?");
    EXPECT_EQ(offered.updateMessage,
              QString::fromUtf8("Downloads \u2248 2.6 GB. Your current version keeps working "
                                "until the new one is verified."));
    EXPECT_EQ(offered.meteredNote, "You're on a metered connection.");
    // QML reads the rows' fields by name.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("page"), rows.get());
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("page.rows[1].updateTitle + '|' + page.rows[1].inUse + "
                                         "'|' + page.rows[1].releaseNote"));
    EXPECT_EQ(fields.evaluate().toString(), "Update Beta?|true|Fewer dropped words.");
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    rows->update("beta");
    EXPECT_EQ(manager().updatingIDs.get(), std::set<std::string>{"beta"});
    const auto updating = row("beta");
    EXPECT_TRUE(updating.downloading);
    // The version line stays while the update runs; the offer waits until it ends.
    EXPECT_EQ(updating.versionText, "Version abcdef0");
    EXPECT_TRUE(updating.inUse);
    EXPECT_FALSE(updating.updateOffered);
    EXPECT_EQ(updating.releaseNote, "");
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
    const auto beta = quiet.rows().at(1);
    EXPECT_FALSE(beta.updateOffered);
    EXPECT_EQ(beta.releaseNote, "");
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
    EXPECT_EQ(alpha.updateError,
              "Couldn't update: The model server returned an error (503). Your current model "
              "is untouched.");
    EXPECT_EQ(alpha.failure, "");
    EXPECT_EQ(alpha.versionText, "Version 1111111");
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
    EXPECT_EQ(alpha.deleteTitle, "Delete Alpha?");
    EXPECT_EQ(alpha.deleteMessage,
              QString::fromUtf8("This frees \u2248 2.6 GB of disk space. You can download it "
                                "again anytime."));
    EXPECT_EQ(alpha.meteredNote, "");
}

// The model in use as drawn: its "In Use" badge holds its word 6 in at either side and 1.5 above
// and below.
TEST_F(PolishModelRowsViewModelTest, TheInUseBadgeHoldsItsWordAtItsInsets) {
    record(alpha(), kRevision);
    setState(alpha(), ModelDownloadState::downloaded());
    testing::QmlScene scene;
    scene.engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Dictation/PolishModelRowsView.qml", {560, 400},
                             {{"viewModel", QVariant::fromValue(rows.get())}, {"width", 560}}),
              "");
    const std::vector<QQuickItem*> badges = testing::itemsShownOrNot(
        scene.root.get(), "QQuickRectangle",
        [](QQuickItem* item) { return item->objectName() == QLatin1String("inUseBadge"); });
    QQuickItem* badge = badges.empty() ? nullptr : badges.front();
    QQuickItem* word =
        badge && !badge->childItems().empty() ? badge->childItems().front() : nullptr;
    using testing::valueOf;
    testing::expectItemValues({
        {"the badge shows", [&] { return valueOf(badge, "visible"); }, true},
        {"1.5 above and below its word",
         [&] {
             return (valueOf(badge, "implicitHeight").toDouble() -
                     valueOf(word, "implicitHeight").toDouble()) /
                    2;
         },
         1.5},
        {"6 at either side",
         [&] {
             return (valueOf(badge, "implicitWidth").toDouble() -
                     valueOf(word, "implicitWidth").toDouble()) /
                    2;
         },
         6},
    });
}

}  // namespace
}  // namespace korvane
