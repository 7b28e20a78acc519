#include "app/about/acknowledgements/acknowledgements.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <set>

#include "app/about/acknowledgements_view_model.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

TEST(AcknowledgementsTest, PolishModelVersionIsTheRevisionsFirstSevenCharacters) {
    struct Case {
        std::optional<std::string> revision;
        std::optional<std::string> version;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"adopted", std::nullopt},
        {"unknown", std::nullopt},
        {"3f9c2e1a7b", "3f9c2e1"},
        {"abc", "abc"},
        {"Adopted", "Adopted"},  // only the exact markers hide the version
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(polishModelVersion(testCase.revision), testCase.version)
            << testCase.revision.value_or("(not installed)");
    }
}

TEST(AcknowledgementsTest, SectionsFromTheCatalogues) {
    const std::vector<SpeechModelCredit> speech = {
        {"Parakeet Ultra", "NVIDIA", "Parakeet TDT 0.6B", "CC-BY-4.0", "https://example.org/l"},
        {"Unlicensed", "Nobody", std::nullopt, std::nullopt, std::nullopt},
        {"Whisper Small", "OpenAI", std::nullopt, "MIT", std::nullopt},
    };
    const std::vector<PolishModelCredit> polish = {
        {"sparkles", "Gemma 4 E2B", "Google", "Gemma", "https://ai.google.dev/gemma/terms",
         "3f9c2e1a7b"},
        {"brain", "Qwen 3", "Alibaba", "Apache 2.0", std::nullopt, "adopted"},
    };
    const auto sections = acknowledgementSections(speech, polish);
    ASSERT_EQ(sections.size(), 3u);

    EXPECT_EQ(sections[0].title, "Speech Recognition Models");
    ASSERT_EQ(sections[0].rows.size(), 2u);  // the model without a licence is not listed
    EXPECT_EQ(sections[0].rows[0], (AcknowledgementRow{"waveform", "Parakeet Ultra", "NVIDIA",
                                                       "Based on Parakeet TDT 0.6B", "CC-BY-4.0",
                                                       "https://example.org/l", std::nullopt}));
    EXPECT_EQ(sections[0].rows[1].licenseUrl, "");  // no "View License"
    EXPECT_FALSE(sections[0].footnote.empty());

    EXPECT_EQ(sections[1].title, "Language Models");
    ASSERT_EQ(sections[1].rows.size(), 2u);
    EXPECT_EQ(sections[1].rows[0].symbol, "sparkles");
    EXPECT_EQ(sections[1].rows[0].detail, "Google \u00b7 Version 3f9c2e1");
    EXPECT_EQ(sections[1].rows[1].detail, "Alibaba");
    EXPECT_FALSE(sections[1].footnote.empty());

    EXPECT_EQ(sections[2].title, "Open-Source Components");
    ASSERT_EQ(sections[2].rows.size(), kAllBundledLicenses.size());
    for (std::size_t i = 0; i < kAllBundledLicenses.size(); ++i) {
        EXPECT_EQ(sections[2].rows[i].component, kAllBundledLicenses[i]);
        EXPECT_EQ(sections[2].rows[i].detail, bundledLicenseInfo(kAllBundledLicenses[i]).credit);
    }
    EXPECT_TRUE(sections[2].footnote.empty());
}

TEST(AcknowledgementsTest, EmptyCataloguesLeaveOnlyTheComponents) {
    const auto sections = acknowledgementSections({}, {});
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].title, "Open-Source Components");
}

TEST(BundledLicenseTest, NamesAreUniqueAndIdentifyTheirComponent) {
    std::set<std::string_view> names;
    for (BundledLicense license : kAllBundledLicenses) {
        const auto& info = bundledLicenseInfo(license);
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        EXPECT_EQ(bundledLicenseFromName(info.name), license);
        EXPECT_FALSE(info.licenseName.empty()) << info.name;
    }
    EXPECT_FALSE(bundledLicenseFromName("qt"));
    EXPECT_EQ(bundledLicenseFileName(BundledLicense::tamberlune), "Tamberlune.txt");
}

TEST(BundledLicenseTest, WebAddressLabels) {
    struct Case {
        const char* address;
        const char* label;
    };
    const Case cases[] = {
        {"https://github.com/nlohmann/json", "github.com/nlohmann/json"},
        {"https://www.qt.io", "www.qt.io"},
        {"https://libsndfile.github.io/libsndfile/", "libsndfile.github.io/libsndfile/"},
        {"https://example.org/a?b=c#d", "example.org/a"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(webAddressLabel(testCase.address), testCase.label) << testCase.address;
    }
}

// The texts built into the program: one per component, the component's own licence, in UTF-8.
TEST(BundledLicenseTest, EveryComponentCarriesItsLicenceText) {
    ui::testing::testApplication();
    const std::pair<BundledLicense, const char*> expectedWords[] = {
        {BundledLicense::jsonForModernCpp, "Niels Lohmann"},
        {BundledLicense::qt, "GNU LESSER GENERAL PUBLIC LICENSE"},
        {BundledLicense::tamberlune, "Apache License"},
        {BundledLicense::tablerIcons, "MIT License"},
        {BundledLicense::llamaCpp, "MIT License"},
    };
    for (BundledLicense license : kAllBundledLicenses) {
        const QString text = readLicenseText(QStringLiteral(":/korvane/Licenses"), license);
        EXPECT_GT(text.size(), 200) << bundledLicenseInfo(license).name;
    }
    for (const auto& [license, words] : expectedWords) {
        EXPECT_TRUE(readLicenseText(QStringLiteral(":/korvane/Licenses"), license)
                        .contains(QLatin1String(words)))
            << bundledLicenseInfo(license).name;
    }
}

class AcknowledgementsViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    AboutEnvironment environment() {
        AboutEnvironment env{scheduler, pasteboard, workspace, host};
        env.licenseFolder = folder.path().toStdString();
        return env;
    }
    void writeLicense(BundledLicense license, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromStdString(bundledLicenseFileName(license))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    ManualScheduler scheduler;
    platform::PasteboardSim pasteboard;
    platform::WorkspaceSim workspace;
    platform::HostInfoSim host;
};

TEST_F(AcknowledgementsViewModelTest, ViewLicenseBackAndDone) {
    writeLicense(BundledLicense::qt, "Qt licence text \xc3\xa9");
    int dismissed = 0;
    AcknowledgementsViewModel sheet(environment(), [&] { ++dismissed; });
    EXPECT_FALSE(sheet.showingLicense());

    sheet.viewLicense(static_cast<int>(BundledLicense::qt));
    EXPECT_TRUE(sheet.showingLicense());
    EXPECT_EQ(sheet.licenseTitle(), "Qt");
    EXPECT_EQ(sheet.licenseText(), QString::fromUtf8("Qt licence text \xc3\xa9"));
    EXPECT_EQ(sheet.homePageLabel(), "www.qt.io");

    sheet.back();
    EXPECT_FALSE(sheet.showingLicense());
    EXPECT_EQ(dismissed, 0);

    sheet.viewLicense(static_cast<int>(BundledLicense::qt));
    sheet.done();  // "Done" on the licence page closes the whole sheet
    EXPECT_EQ(dismissed, 1);
}

TEST_F(AcknowledgementsViewModelTest, MissingOrBrokenLicenceShowsAnEmptyText) {
    writeLicense(BundledLicense::fmt, "bad \xff\xfe bytes");
    AcknowledgementsViewModel sheet(environment(), [] {});
    for (BundledLicense license : {BundledLicense::fmt, BundledLicense::curl}) {
        sheet.viewLicense(static_cast<int>(license));
        EXPECT_TRUE(sheet.showingLicense());
        EXPECT_TRUE(sheet.licenseText().isEmpty());
    }
    sheet.viewLicense(-1);  // not a component: stays where it is
    EXPECT_EQ(sheet.licenseTitle(), "libcurl");
    EXPECT_EQ(sheet.homePageLabel(), "curl.se");
}

// "View License" is shown where a row has a licence to show, and each kind of row runs its own
// action: a component's licence page in the sheet, a model's licence on the web.
TEST_F(AcknowledgementsViewModelTest, ViewLicenseRunsTheActionOfItsRow) {
    AboutEnvironment env = environment();
    env.speechModels = [] {
        return std::vector<SpeechModelCredit>{
            {"Parakeet", "NVIDIA", std::nullopt, "CC-BY-4.0", "https://example.org/licence"},
            {"Whisper", "OpenAI", std::nullopt, "MIT", std::nullopt},
        };
    };
    AcknowledgementsViewModel sheet(env, [] {});
    const auto rows = [&](int section) { return sheet.sections()[section].rows; };
    ASSERT_EQ(sheet.sections().size(), 2);
    EXPECT_TRUE(rows(0)[0].hasLicenseLink);
    EXPECT_FALSE(rows(0)[1].hasLicenseLink);
    EXPECT_TRUE(rows(1)[0].hasLicenseLink);

    sheet.openLicense(0, 1);  // no licence address: nothing happens
    sheet.openLicense(0, 0);
    EXPECT_EQ(workspace.opened(), std::vector<std::string>{"https://example.org/licence"});
    EXPECT_FALSE(sheet.showingLicense());

    const int qtRow = static_cast<int>(BundledLicense::qt);
    sheet.openLicense(1, qtRow);
    EXPECT_TRUE(sheet.showingLicense());
    EXPECT_EQ(sheet.licenseTitle(), "Qt");
    sheet.openHomePage();
    EXPECT_EQ(workspace.opened().back(), "https://www.qt.io");

    for (const auto& [section, row] : {std::pair{-1, 0}, {2, 0}, {0, 2}, {1, -1}}) {
        sheet.openLicense(section, row);  // no such row: nothing changes
    }
    EXPECT_EQ(sheet.licenseTitle(), "Qt");
    EXPECT_EQ(workspace.opened().size(), 2u);
}

TEST_F(AcknowledgementsViewModelTest, OnlyWebAddressesAreOpened) {
    AcknowledgementsViewModel sheet(environment(), [] {});
    sheet.openLink(QStringLiteral("https://www.qt.io"));
    sheet.openLink(QStringLiteral("file:///etc/passwd"));
    sheet.openLink(QStringLiteral("/usr/bin/xterm"));
    EXPECT_EQ(workspace.opened(), std::vector<std::string>{"https://www.qt.io"});
}

}  // namespace
}  // namespace korvane::app
