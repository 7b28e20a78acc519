#include "assistant/speech/speech_assets.h"

#include <gtest/gtest.h>

#include <atomic>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/audio/speech_analyzer_sim.h"

namespace korvane {
namespace {

using platform::SpeechAnalyzerSim;

std::vector<std::string> codesOf(const std::vector<TranslationLanguage>& languages) {
    std::vector<std::string> codes;
    for (const auto& language : languages)
        codes.push_back(language.code);
    return codes;
}

class SpeechAssetsTest : public ::testing::Test {
protected:
    explicit SpeechAssetsTest(SpeechAnalyzerSim::Options options = {})
        : analyzer_(std::move(options)) {}

    SpeechAssets& assets(std::string currentLocale = "en-GB") {
        currentLocale_ = std::move(currentLocale);
        assets_.emplace(SpeechAssetsEnvironment{analyzer_, scheduler_, worker_,
                                                [this] { return currentLocale_; }});
        return *assets_;
    }

    // Installs, recording every progress report and the outcome.
    void install(std::optional<std::string> locale) {
        assets_->installSpeechAssets(
            std::move(locale), [this](double fraction) { progress_.push_back(fraction); },
            [this](Result<void> outcome) { outcome_.emplace(std::move(outcome)); });
    }

    SpeechAnalyzerSim analyzer_;
    ManualScheduler scheduler_;
    ManualExecutor worker_;
    std::string currentLocale_;
    std::optional<SpeechAssets> assets_;
    std::vector<double> progress_;
    std::optional<Result<void>> outcome_;
};

class SpeechAssetsWithInstallableTest : public SpeechAssetsTest {
protected:
    SpeechAssetsWithInstallableTest()
        : SpeechAssetsTest(SpeechAnalyzerSim::Options{
              {"en-US", "fr-FR"}, {"de-DE", "pt-BR", "en-GB"}, {}, 2}) {}
};

TEST_F(SpeechAssetsWithInstallableTest, LocalesResolveToSupportedOnesElseTheDefault) {
    EXPECT_EQ(assets("de-AT").defaultSpeechLocale(), "de-DE");
    EXPECT_EQ(assets("ja-JP").defaultSpeechLocale(), "en-US");
    EXPECT_EQ(assets("").defaultSpeechLocale(), "en-US");
    EXPECT_EQ(assets("ja-JP").speechLocale("pt"), "pt-BR");
    EXPECT_EQ(assets("fr-CA").speechLocale("ko"), "fr-FR");
    EXPECT_EQ(assets("fr-CA").speechLocale(""), "fr-FR");
}

TEST(SpeechAssetsDefaultTest, WithNeitherTheCurrentLocaleNorEnglishSupportedTheDefaultIsEnUS) {
    SpeechAnalyzerSim analyzer(SpeechAnalyzerSim::Options{{"ja-JP"}, {}, {}, 2});
    ManualScheduler scheduler;
    ManualExecutor worker;
    SpeechAssets assets({analyzer, scheduler, worker, [] { return std::string("ko-KR"); }});
    EXPECT_EQ(assets.defaultSpeechLocale(), "en-US");
    EXPECT_FALSE(assets.isSpeechLocaleInstalled());
    EXPECT_TRUE(assets.isSpeechLocaleInstalled("ja-JP"));
    EXPECT_TRUE(assets.isSpeechLocaleInstalled("ja_jp"));
}

TEST_F(SpeechAssetsWithInstallableTest, SupportedLanguagesAreOnePerCodeByNameWithTheGivenCodeLast) {
    SpeechAssets& speech = assets();
    // By name: English, French, German, Portuguese.
    const std::vector<std::string> supported{"en", "fr", "de", "pt"};
    EXPECT_EQ(codesOf(speech.supportedSpeechLanguages()), supported);
    EXPECT_EQ(codesOf(speech.supportedSpeechLanguages("fr")), supported);
    auto withKorean = supported;
    withKorean.push_back("ko");
    EXPECT_EQ(codesOf(speech.supportedSpeechLanguages("ko")), withKorean);
    // Codes compare exactly.
    auto withUpper = supported;
    withUpper.push_back("EN");
    EXPECT_EQ(codesOf(speech.supportedSpeechLanguages("EN")), withUpper);
}

TEST_F(SpeechAssetsWithInstallableTest, InstalledMeansAmongTheInstalledLocales) {
    SpeechAssets& speech = assets("de-AT");
    EXPECT_FALSE(speech.isSpeechLocaleInstalled()) << "de-DE is supported but not installed";
    EXPECT_TRUE(speech.isSpeechLocaleInstalled("en-US"));
    EXPECT_TRUE(speech.isSpeechLocaleInstalled("fr-FR"));
    EXPECT_FALSE(speech.isSpeechLocaleInstalled("en-GB"));
}

TEST_F(SpeechAssetsWithInstallableTest, ReservingMakesRoomButNeverReleasesTheDefault) {
    SpeechAssets& speech = assets("fr-CA");
    speech.reserveSpeechLocale("fr-FR");
    speech.reserveSpeechLocale("en-US");
    EXPECT_EQ(analyzer_.reservedLocales(), (std::vector<std::string>{"fr-FR", "en-US"}));
    // Already reserved: nothing released or reserved.
    speech.reserveSpeechLocale("en-US");
    EXPECT_EQ(analyzer_.reservedLocales(), (std::vector<std::string>{"fr-FR", "en-US"}));

    // At the limit, with the default (fr-FR) first: the next one in order goes.
    install("de-DE");
    worker_.runAll();
    scheduler_.runPending();
    ASSERT_TRUE(outcome_ && *outcome_);
    EXPECT_EQ(analyzer_.reservedLocales(), (std::vector<std::string>{"fr-FR", "de-DE"}));
}

TEST_F(SpeechAssetsWithInstallableTest, InstalledAssetsReportOnlyOneAndAreNotReserved) {
    assets("en-US");
    install(std::nullopt);
    scheduler_.runPending();
    EXPECT_EQ(worker_.queuedCount(), 0u);
    EXPECT_EQ(progress_, std::vector<double>{1.0});
    ASSERT_TRUE(outcome_);
    EXPECT_TRUE(*outcome_);
    EXPECT_TRUE(analyzer_.reservedLocales().empty());
}

TEST_F(SpeechAssetsWithInstallableTest, UnavailableAssetsFailWithoutProgress) {
    assets();
    install("ko-KR");
    scheduler_.runPending();
    EXPECT_TRUE(progress_.empty());
    ASSERT_TRUE(outcome_);
    ASSERT_FALSE(*outcome_);
    EXPECT_EQ(outcome_->error().code, "speech.assetsNotAvailable");
}

// The installer blocks on the worker until the test lets it finish, so the polling can be watched
// while the download runs.
struct HeldInstaller {
    std::atomic<double> fraction{0};
    std::optional<Error> failure;

    SpeechAnalyzerSim::Installer installer() {
        return [this](const std::function<void(double)>& setFraction) -> Result<void> {
            setFraction(fraction.load());
            if (failure)
                return fail(*failure);
            setFraction(1.0);
            return {};
        };
    }
};

TEST_F(SpeechAssetsWithInstallableTest, InstallingReportsProgressEveryPollThenOneAndReserves) {
    assets();
    HeldInstaller held;
    analyzer_.setInstaller(held.installer());
    install("de-DE");
    EXPECT_EQ(progress_, std::vector<double>{0.0}) << "the first report comes at once";
    // The download moves on the worker; the polling reads it on the scheduler's pace.
    held.fraction = 0.4;
    worker_.runAll();  // reads 0.4 into the request, then finishes and posts the end
    // The end and a poll fall due together: the poll is stopped first, so 1 is the last report.
    scheduler_.advanceBy(SpeechAssets::kInstallPollInterval);
    EXPECT_EQ(progress_, (std::vector<double>{0.0, 1.0}));
    scheduler_.advanceBy(seconds(3));
    EXPECT_EQ(progress_, (std::vector<double>{0.0, 1.0})) << "nothing after the final 1";
    EXPECT_EQ(scheduler_.pendingTimerCount(), 0u);
    ASSERT_TRUE(outcome_);
    EXPECT_TRUE(*outcome_);
    EXPECT_TRUE(assets_->isSpeechLocaleInstalled("de-DE"));
    EXPECT_EQ(analyzer_.reservedLocales(), std::vector<std::string>{"de-DE"});
}

TEST_F(SpeechAssetsWithInstallableTest, AFailedDownloadStopsThePollingAndReportsNoOne) {
    assets();
    HeldInstaller held;
    held.failure = Error{"download.failed", "The download failed."};
    analyzer_.setInstaller(held.installer());
    install("pt-BR");
    scheduler_.advanceBy(SpeechAssets::kInstallPollInterval * 2);
    held.fraction = 0.5;
    worker_.runAll();
    scheduler_.advanceBy(SpeechAssets::kInstallPollInterval * 3);
    EXPECT_EQ(progress_, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(scheduler_.pendingTimerCount(), 0u);
    ASSERT_TRUE(outcome_);
    ASSERT_FALSE(*outcome_);
    EXPECT_EQ(outcome_->error(), (Error{"download.failed", "The download failed."}));
    EXPECT_FALSE(assets_->isSpeechLocaleInstalled("pt-BR"));
    EXPECT_TRUE(analyzer_.reservedLocales().empty());
}

// A request whose progress the test sets.
struct SetProgress final : platform::SpeechAssetInstallation {
    std::atomic<double> fraction{0};
    double fractionCompleted() const override { return fraction.load(); }
    Result<void> downloadAndInstall() override { return {}; }
};

TEST_F(SpeechAssetsTest, PollingReportsAtOnceThenEveryIntervalUntilCancelled) {
    SpeechAssets& speech = assets();
    auto request = std::make_shared<SetProgress>();
    std::vector<double> reports;
    Subscription polling =
        speech.pollInstallProgress(request, [&](double fraction) { reports.push_back(fraction); });
    EXPECT_EQ(reports, std::vector<double>{0.0});
    request->fraction = 0.25;
    scheduler_.advanceBy(seconds(0.29));
    EXPECT_EQ(reports, std::vector<double>{0.0});
    scheduler_.advanceBy(seconds(0.01));
    request->fraction = 0.5;
    scheduler_.advanceBy(seconds(0.3));
    EXPECT_EQ(reports, (std::vector<double>{0.0, 0.25, 0.5}));
    // Cancelled between two reports: the next never comes.
    scheduler_.advanceBy(seconds(0.15));
    polling.reset();
    scheduler_.advanceBy(seconds(1));
    EXPECT_EQ(reports, (std::vector<double>{0.0, 0.25, 0.5}));
}

}  // namespace
}  // namespace korvane
