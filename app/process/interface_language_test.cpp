// The catalogues of the interface languages: the English one the build makes from the sources, and
// a catalogue taking effect on every kind of text, in QML, view models and services alike.

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>

#include "app/about/about_pillar.h"
#include "app/about/about_view_model.h"
#include "app/previews/all_views.h"
#include "app/process/launch_language.h"
#include "app/root/sim_program_platform.h"
#include "app/view_registry/view_loader.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "island/tools/island_tool.h"
#include "ui/testing/test_application.h"
#include "ui/text/qt_localizer.h"

namespace korvane::app {
namespace {

// Choosing a language also sets ICU's default locale; each test puts the one it found back.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::testApplication(); }
    void TearDown() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icuDefault, status);
        QLocale::setDefault(qtDefault);
    }

    const icu::Locale icuDefault = icu::Locale::getDefault();
    const QLocale qtDefault;
};

bool showsText(const QQuickItem& item, const QString& text) {
    if (item.property("text").toString() == text)
        return true;
    const auto children = item.childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem* child) { return showsText(*child, text); });
}

// Every text of the program is in the English catalogue, whichever way it was written: qsTr in
// QML, localized() in view models and services, localizable() in tables, texts over several
// literals, texts with escaped characters, and texts with a note for translators. Each of the
// last entries had been left out: a context named by a constant, a text handed through a helper
// of its file, a note between the text and its translation, and a "\u201C" before a letter that
// lupdate reads as more than four digits.
TEST_F(InterfaceLanguageTest, TheEnglishCatalogueHoldsEveryKindOfText) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/korvane_en.qm")));
    const std::pair<const char*, const char*> texts[] = {
        {"AboutWindow", "Privacy Policy"},
        {"AboutWindow", "Privacy Details\u2026"},
        {"AcknowledgementsSheet", "View License"},
        {"AboutViewModel", "Copied"},
        {"AboutCard", "Check for Updates\u2026"},
        {"AboutProduct", "\u00a9 2026 Korvane. All rights reserved."},
        {"Acknowledgements",
         "Downloaded as conversions by Tamberforge and run entirely on this computer. Each "
         "remains under its own license."},
        {"AboutPillar", "Everyday desktop tools at the top of your screen"},
        {"IslandTool", "Lock Keyboard"},
        {"IslandTab", "System Monitor"},
        {"QuickControl", "Translate Selection"},
        {"ShortcutOwner", "{} (in panel)"},
        {"ShortcutOwner", "Show Camera Mirror"},
        {"AssistantPanelAction", "Show or Hide the Conversation"},
        {"TrayIcon", "Quit Korvane"},
        {"KeyName", "Backspace"},
        {"IslandSettingsView", "Hover to Open"},
        {"StatsSettings", "Time Saved"},
        {"IslandAddAppsTile", "Add Apps"},
        {"IslandReminderField",
         "New Reminder \u2014 try \u201c"
         "Call Ann tomorrow at 5\u201d"},
    };
    for (const auto& [context, text] : texts) {
        EXPECT_EQ(english.translate(context, text), QString::fromUtf8(text))
            << context << ": " << text;
    }
}

TEST_F(InterfaceLanguageTest, TheChosenLanguagesCatalogueIsLoadedWhenThereIsOne) {
    EXPECT_NE(useInterfaceLanguage("en"), nullptr);
    EXPECT_EQ(useInterfaceLanguage("sv"), nullptr);  // none offered: texts stay in English
}

// With a catalogue loaded and the lookup installed, views, view models and services all speak the
// language; format texts keep their values.
TEST_F(InterfaceLanguageTest, ACatalogueTranslatesViewsViewModelsAndServices) {
    const auto german = useInterfaceLanguage("de", ":/test-i18n");
    ASSERT_NE(german, nullptr);
    ui::installQtLocalizer();

    EXPECT_EQ(aboutPillarTitle(AboutPillar::voice), "Stimme");
    EXPECT_EQ(islandToolTitle(IslandTool::stopwatch), "Stoppuhr");
    EXPECT_EQ(islandToolTitle(IslandTool::timer), "Timer");  // not in this catalogue
    // A count's text is the language's, its form and digits the language's rules.
    EXPECT_EQ(pluralText(localized("DictationHistory",
                                   "{count, plural, one {# word} other "
                                   "{# words}}"),
                         1234),
              "1.234 W\u00f6rter");
    EXPECT_EQ(pluralText(localized("DictationHistory",
                                   "{count, plural, one {# word} other "
                                   "{# words}}"),
                         1),
              "1 Wort");

    SimProgramPlatform sim;
    QQmlEngine engine;
    configureQmlEngine(engine);
    const auto registry = allViews();
    auto view = loadView(engine, *registry.find("AboutWindow"), sim.ports());
    ASSERT_TRUE(view) << view.error().message;
    auto& model = *qobject_cast<AboutViewModel*>((*view)->viewModel());
    EXPECT_EQ(model.copyTooltip(), "Version und Systemangaben f\u00fcr den Support kopieren");
    EXPECT_TRUE(model.versionText().contains(QStringLiteral("(Build ")))
        << model.versionText().toStdString();
    EXPECT_TRUE(showsText(*qobject_cast<QQuickItem*>(&(*view)->root()),
                          QString::fromUtf8("Datenschutzerkl\u00e4rung")));

    installLocalizer(nullptr);
    QCoreApplication::removeTranslator(german.get());
}

}  // namespace
}  // namespace korvane::app
