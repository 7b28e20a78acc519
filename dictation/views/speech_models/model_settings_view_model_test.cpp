#include "dictation/views/speech_models/model_settings_view_model.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <fstream>

#include "core/scheduling/manual_scheduler.h"
#include "dictation/speech_models/model_manager.h"
#include "platform/testing/temp_folder.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const char* const kSystem = "apple-speech-analyzer";
const char* const kParakeet = "parakeet-ultra-0.6b-int8";
const char* const kNemotron = "nemotron-multilingual-0.6b-2240ms";
const char* const kSenseVoice = "sensevoice-small-int8";

class ModelSettingsViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ModelSettingsViewModelTest() {
        settings_.load();
        models_ = std::make_unique<ModelManager>(ModelManagerEnvironment{
            .mainQueue = settings_.mainQueue,
            .settings = *settings_.settings,
            .fileQueue = files_,
            .downloadQueue = [this](ModelEngine) -> Executor& { return downloads_; },
            .modelsRoot = temp_.path() / "Models",
            .downloadFiles = [this](ModelEngine, const std::function<void(double)>& progress,
                                    const CancellationToken& token) -> Result<void> {
                progress(0.999);
                if (token.cancelled() || failDownloads)
                    return fail("http", "The model hub stopped sending data.");
                return {};
            },
            .systemSpeechInstalled = [this] { return systemInstalled; },
            .availableDiskCapacity = [] { return std::int64_t{100}; },
            .modelServerReachable = [] { return true; },
            .dictationIdle = [] { return true; },
            .dropLoadedTranscriber = {},
        });
        settle();
        page_ = std::make_unique<ModelSettingsViewModel>(
            *settings_.settings, *models_,
            [this](std::function<void(std::vector<std::string>)> reply) {
                pendingLocaleReplies.push_back(std::move(reply));
            });
    }

    void settle() {
        while (files_.runAll() + downloads_.runAll() + settings_.mainQueue.runPending() > 0) {
        }
    }
    SpeechModelRow row(const char* id) {
        for (const SpeechModelRow& row : page_->rows()) {
            if (row.id == QLatin1String(id))
                return row;
        }
        ADD_FAILURE() << "no row " << id;
        return {};
    }
    // The controls a row shows, in the order they appear.
    std::string controls(const char* id) {
        std::string shown;
        const SpeechModelRow shownRow = row(id);
        for (const auto& [name, control] : std::initializer_list<std::pair<const char*, bool>>{
                 {"Download", shownRow.showDownload},
                 {"Look Again", shownRow.showLookAgain},
                 {"Cancel", shownRow.showCancel},
                 {"Retry", shownRow.showRetry},
                 {"Select", shownRow.showSelect},
                 {"Reinstall", shownRow.showReinstall},
                 {"Delete", shownRow.showDelete}}) {
            if (control)
                shown += std::string(shown.empty() ? "" : " ") + name;
        }
        return shown;
    }

    platform::testing::TempFolder temp_;
    korvane::testing::SettingsHarness settings_;
    ManualExecutor files_;
    ManualExecutor downloads_;
    std::unique_ptr<ModelManager> models_;
    std::unique_ptr<ModelSettingsViewModel> page_;
    bool failDownloads = false;
    bool systemInstalled = true;
    std::vector<std::function<void(std::vector<std::string>)>> pendingLocaleReplies;
};

TEST_F(ModelSettingsViewModelTest, EachRowShowsTheControlsOfItsStateAndTheActiveMark) {
    // Fresh: only the system analyser is there, and it is the fallback of the empty selection.
    EXPECT_EQ(controls(kSystem), "");
    EXPECT_TRUE(row(kSystem).active);
    EXPECT_EQ(controls(kParakeet), "Download");
    EXPECT_FALSE(row(kParakeet).active);
    EXPECT_EQ(row(kParakeet).vendorLine, QStringLiteral("Moondream \u00B7 632 MB"));
    EXPECT_EQ(row(kParakeet).chip, QStringLiteral("25 Languages"));
    EXPECT_EQ(page_->rows().size(), 4);
    EXPECT_EQ(page_->rows()[0].id, QLatin1String(kSystem));

    int changes = 0;
    QObject::connect(page_.get(), &ModelSettingsViewModel::rowsChanged, [&] { ++changes; });
    page_->download(kParakeet);
    EXPECT_EQ(controls(kParakeet), "Cancel");
    EXPECT_EQ(row(kParakeet).percent, QStringLiteral("0%"));
    downloads_.runAll();
    settings_.mainQueue.runPending();  // 0.999 arrives, then the end
    EXPECT_GT(changes, 0);
    // The finished download selected it: the system analyser may now be selected instead.
    EXPECT_TRUE(row(kParakeet).active);
    EXPECT_EQ(controls(kParakeet), "Reinstall Delete");
    EXPECT_EQ(controls(kSystem), "Select");
    page_->select(kSystem);
    EXPECT_EQ(settings_.settings->selectedModelID.get(), kSystem);
    EXPECT_EQ(controls(kSystem), "");
    EXPECT_EQ(controls(kParakeet), "Select Reinstall Delete");

    // A selected model that is not downloaded makes no row active.
    page_->select(kNemotron);
    for (const SpeechModelRow& each : page_->rows())
        EXPECT_FALSE(each.active) << each.id.toStdString();

    // Deleting the active model moves the mark back to the fallback.
    page_->select(kParakeet);
    page_->deleteModel(kParakeet);
    EXPECT_EQ(settings_.settings->selectedModelID.get(), "");
    EXPECT_TRUE(row(kSystem).active);
    EXPECT_EQ(controls(kParakeet), "Download");
}

// The system's recogniser comes with the system's packages: without its language models its row
// says how to install them and looks again, never offering a download that cannot help.
TEST_F(ModelSettingsViewModelTest, TheSystemRecogniserIsInstalledWithTheSystemsPackages) {
    systemInstalled = false;
    page_->lookAgain();
    settle();
    EXPECT_EQ(controls(kSystem), "Look Again");
    EXPECT_EQ(row(kSystem).installNote.toStdString(),
              "Its language models come with the system's packages: install pocketsphinx-en-us "
              "(or the package of your language) with the package manager, then look again.");
    EXPECT_TRUE(row(kSystem).failure.isEmpty());
    EXPECT_TRUE(row(kParakeet).installNote.isEmpty()) << "only the system recogniser";
    EXPECT_EQ(controls(kParakeet), "Download");

    // Installed meanwhile: Look Again finds it, and it may be selected.
    settings_.settings->selectedModelID.set(kParakeet);
    systemInstalled = true;
    page_->lookAgain();
    settle();
    EXPECT_EQ(controls(kSystem), "Select");
    EXPECT_TRUE(row(kSystem).installNote.isEmpty());
}

TEST_F(ModelSettingsViewModelTest, ProgressIsTruncatedAndFailuresShowTheirMessages) {
    const struct {
        double fraction;
        const char* percent;
    } cases[] = {{0, "0%"}, {0.4237, "42%"}, {0.999, "99%"}, {1, "100%"}};
    for (const auto& c : cases) {
        models_->states.set({{kNemotron, ModelDownloadState::downloading(c.fraction)}});
        EXPECT_EQ(row(kNemotron).percent, QLatin1String(c.percent)) << c.fraction;
        EXPECT_TRUE(row(kNemotron).downloading);
        EXPECT_DOUBLE_EQ(row(kNemotron).progress, c.fraction);
    }
    failDownloads = true;
    page_->download(kSenseVoice);
    settle();
    EXPECT_EQ(controls(kSenseVoice), "Retry");
    EXPECT_EQ(row(kSenseVoice).failure, QStringLiteral("The model hub stopped sending data."));
    EXPECT_EQ(settings_.settings->selectedModelID.get(), "");

    // A refused reinstall shows beside the failure; a download clears it.
    models_->states.set({{kSenseVoice, ModelDownloadState::downloaded()}});
    page_->reinstall(kSenseVoice);
    EXPECT_EQ(row(kSenseVoice).reinstallError,
              QStringLiteral("Not enough disk space. Needs 1.5 GB free; 100 bytes available."));
    models_->states.set({{kSenseVoice, ModelDownloadState::failed("Gone.")}});
    EXPECT_EQ(row(kSenseVoice).failure, QStringLiteral("Gone."));
    EXPECT_FALSE(row(kSenseVoice).reinstallError.isEmpty());
    failDownloads = false;
    page_->download(kSenseVoice);
    EXPECT_TRUE(row(kSenseVoice).reinstallError.isEmpty());

    // A cancelled download selects nothing.
    page_->cancelDownload(kSenseVoice);
    settle();
    EXPECT_EQ(controls(kSenseVoice), "Download");
    EXPECT_EQ(settings_.settings->selectedModelID.get(), "");
}

TEST_F(ModelSettingsViewModelTest, ConfirmationsStorageRowsAndTheSwitchSayWhatTheyDo) {
    const SpeechModelRow parakeet = row(kParakeet);
    EXPECT_EQ(parakeet.deleteTitle, QStringLiteral("Delete Parakeet Ultra 0.6B?"));
    EXPECT_EQ(
        parakeet.deleteMessage,
        QStringLiteral("This frees 632 MB of disk space. You can download it again anytime."));
    EXPECT_EQ(parakeet.reinstallTitle, QStringLiteral("Reinstall Parakeet Ultra 0.6B?"));
    EXPECT_TRUE(parakeet.reinstallMessage.startsWith(
        QStringLiteral("This removes the current files first, then downloads 632 MB again.")));

    EXPECT_TRUE(page_->retiredInstalls().isEmpty());
    const fs::path retired = temp_.path() / "Models" / "qwen3-asr-0.6b";
    fs::create_directories(retired);
    std::ofstream(retired / "weights.bin") << std::string(2'500, 'w');
    int retiredChanges = 0;
    QObject::connect(page_.get(), &ModelSettingsViewModel::retiredInstallsChanged,
                     [&] { ++retiredChanges; });
    models_->refreshStates();
    settle();
    ASSERT_EQ(page_->retiredInstalls().size(), 1);
    const RetiredInstallRow install = page_->retiredInstalls()[0];
    // Named by the model it held, so that two leftovers tell apart.
    EXPECT_EQ(install.name, QStringLiteral("Qwen3-ASR 0.6B INT8"));
    EXPECT_EQ(install.reclaimTitle, QStringLiteral("Reclaim 3 KB"));
    EXPECT_EQ(install.confirmMessage, QStringLiteral("This frees 3 KB of disk space."));
    // QML reads the rows' fields by name.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("page"), page_.get());
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("page.retiredInstalls[0].reclaimTitle + '|' + "
                                         "page.rows[0].id + '|' + page.rows[0].active"));
    EXPECT_EQ(fields.evaluate().toString(),
              QStringLiteral("Reclaim 3 KB|") + page_->rows()[0].id +
                  (page_->rows()[0].active ? QStringLiteral("|true") : QStringLiteral("|false")));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();
    page_->removeRetiredModel(install.id);
    settle();
    EXPECT_TRUE(page_->retiredInstalls().isEmpty());
    EXPECT_FALSE(fs::exists(retired));
    EXPECT_EQ(retiredChanges, 2);

    int switched = 0;
    QObject::connect(page_.get(), &ModelSettingsViewModel::keepModelReadyChanged,
                     [&] { ++switched; });
    const bool was = page_->keepModelReady();
    page_->setKeepModelReady(!was);
    EXPECT_EQ(settings_.settings->keepModelReady.get(), !was);
    EXPECT_EQ(switched, 1);
}

TEST_F(ModelSettingsViewModelTest, TheLanguagesPopoverShowsNamesASpinnerOrASentence) {
    page_->showLanguages(kSenseVoice);
    EXPECT_TRUE(page_->popoverHasNames());
    EXPECT_EQ(page_->popoverCount(), QStringLiteral("5"));
    EXPECT_FALSE(page_->popoverLoading());
    EXPECT_EQ(page_->popoverFootnote(),
              QStringLiteral("The spoken language is detected automatically."));

    page_->showLanguages(kNemotron);
    EXPECT_FALSE(page_->popoverHasNames());
    EXPECT_FALSE(page_->popoverLoading());
    EXPECT_TRUE(page_->popoverText().startsWith(QStringLiteral("Transcribes more than 100")));
    EXPECT_TRUE(pendingLocaleReplies.empty());

    // The system analyser's list is asked for each time its popover opens; until it answers the
    // popover spins, and an answer for a popover opened earlier is dropped.
    page_->showLanguages(kSystem);
    EXPECT_TRUE(page_->popoverLoading());
    page_->showLanguages(kSystem);
    ASSERT_EQ(pendingLocaleReplies.size(), 2u);
    pendingLocaleReplies[0]({"xx-YY"});
    EXPECT_TRUE(page_->popoverLoading());
    pendingLocaleReplies[1]({"en-US", "de-DE"});
    EXPECT_FALSE(page_->popoverLoading());
    EXPECT_EQ(page_->popoverCount(), QStringLiteral("2"));
    EXPECT_EQ(page_->popoverNames().size(), 2);
    EXPECT_EQ(page_->popoverFootnote(),
              QStringLiteral("Provided and updated by the system's packages. Korvane "
                             "transcribes using your system language."));
}

}  // namespace
}  // namespace korvane
