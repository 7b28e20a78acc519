#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/files/atomic_file.h"
#include "dictation/polish/testing/engine_fixture.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/views/hud/recording_hud_view_model.h"
#include "dictation/views/translation/engine_picker_model.h"
#include "dictation/views/translation/translation_result_view_model.h"
#include "dictation/views/translation/translation_settings_view_model.h"
#include "dictation/views/vocabulary/vocabulary_settings_view_model.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/testing/temp_folder.h"
#include "settings/dictation/translation_language.h"
#include "settings/settings_router.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "ui/pictures/symbol_map.h"
#include "ui/testing/symbol_icon_file.h"
#include "ui/testing/test_application.h"
#include "ui/text/font_text_measurer.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class DictationViewModelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    testing::EngineFixture fixture;
    AppSettings& settings = fixture.settings;
    ManualScheduler& mainQueue = fixture.harness.mainQueue;
    platform::testing::TempFolder temp;
    platform::PathsSim paths{temp.path()};
    VocabularyStore store{paths, mainQueue};
};

TEST_F(DictationViewModelsTest, VocabularyPageSwitchesCommandsAndListsThem) {
    VocabularySettingsViewModel page(settings, store);
    int switched = 0;
    QObject::connect(&page, &VocabularySettingsViewModel::voiceCommandsEnabledChanged,
                     [&] { ++switched; });
    EXPECT_TRUE(page.voiceCommandsEnabled());
    page.setVoiceCommandsEnabled(false);
    EXPECT_FALSE(settings.voiceCommandsEnabled.get());
    EXPECT_EQ(switched, 1);

    const auto commands = page.commands();
    ASSERT_EQ(commands.size(), 9);
    EXPECT_EQ(commands[0].phrase, QStringLiteral("\u201Cnew line\u201D"));
    EXPECT_EQ(commands[1].result, QStringLiteral("\u23CE\u23CE"));
    EXPECT_EQ(commands[8].result, QStringLiteral("discards the dictation"));
    const auto examples = page.examples();
    ASSERT_EQ(examples.size(), 4);
    EXPECT_EQ(examples[2].written, QStringLiteral("Dr. Smith"));

    // QML reads the rows' fields by name.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("page"), &page);
    QQmlExpression fields(
        engine.rootContext(), nullptr,
        QStringLiteral("page.commands[8].result + '|' + page.examples[2].written"));
    EXPECT_EQ(fields.evaluate().toString(), QStringLiteral("discards the dictation|Dr. Smith"));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();
}

// Typing changes one row in place; adding and deleting move only their own row.
TEST_F(DictationViewModelsTest, VocabularyPageEditsTheStoresRulesRowByRow) {
    VocabularySettingsViewModel page(settings, store);
    auto* rules = page.rules();
    int inserted = 0, removed = 0, changed = 0, resets = 0, emptyChanges = 0;
    QObject::connect(rules, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(rules, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    QObject::connect(rules, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    QObject::connect(rules, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&page, &VocabularySettingsViewModel::showsEmptyStateChanged,
                     [&] { ++emptyChanges; });
    EXPECT_TRUE(page.showsEmptyState());

    page.addRule();
    page.addRule();
    EXPECT_EQ(inserted, 2);
    EXPECT_FALSE(page.showsEmptyState()) << "blank rules are rows, not the empty state";
    page.setPhrase(1, QStringLiteral("git hub"));
    page.setReplacement(1, QStringLiteral("GitHub"));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(rules->data(rules->index(1, 0), VocabularyRulesModel::PhraseRole).toString(),
              QStringLiteral("git hub"));
    EXPECT_EQ(store.apply("my git hub"), "my GitHub");

    page.removeRule(0);
    EXPECT_EQ(removed, 1);
    ASSERT_EQ(rules->rowCount(), 1);
    EXPECT_EQ(rules->data(rules->index(0, 0), VocabularyRulesModel::ReplacementRole).toString(),
              QStringLiteral("GitHub"));
    page.removeRule(0);
    page.removeRule(5);  // no such row
    EXPECT_TRUE(page.showsEmptyState());
    EXPECT_EQ(emptyChanges, 2);
    EXPECT_EQ(resets, 0);

    mainQueue.advanceBy(VocabularyStore::kSaveDelay);
    EXPECT_EQ(readFile(store.fileURL()).valueOr(""), "[]");
}

TEST_F(DictationViewModelsTest, TranslationPageLeadsToEngineModelsWhileTheEngineIsNotReady) {
    SettingsRouter router;
    fixture.builtinInstalled = false;
    TranslationSettingsViewModel page(settings, fixture.factory, router);
    int readiness = 0;
    QObject::connect(&page, &TranslationSettingsViewModel::readinessChanged, [&] { ++readiness; });

    EXPECT_TRUE(page.setupHintVisible());
    EXPECT_EQ(page.setupHintSymbol(), QStringLiteral("arrow.down.circle"));
    EXPECT_EQ(page.setupHintText(), QStringLiteral("The on-device model isn't downloaded yet."));
    EXPECT_TRUE(page.languageFooter().startsWith(QStringLiteral("Set up the selected engine")));
    page.openEngineModels();
    EXPECT_EQ(router.pane.get(), SettingsPane::engineModels);
    EXPECT_TRUE(router.path.get().empty());

    // A remote model that is gone cannot run: the hint speaks of setting it up.
    settings.translationEngineID.set("remote:" + Uuid::random().toString());
    EXPECT_EQ(readiness, 1);
    EXPECT_EQ(page.setupHintSymbol(), QStringLiteral("network.slash"));
    EXPECT_EQ(page.setupHintText(),
              QStringLiteral("This model needs setting up before it can be used."));

    // A ready engine turns the set-up footer into the speak footer and removes the hint.
    page.enginePicker()->choose(1);
    EXPECT_EQ(settings.translationEngineID.get(), fixture.remoteChoice());
    EXPECT_FALSE(page.setupHintVisible());
    EXPECT_TRUE(page.languageFooter().startsWith(QStringLiteral("Press your translate shortcut")));
}

TEST_F(DictationViewModelsTest, TranslationPagePicksTheLanguageAndListsEveryEngine) {
    SettingsRouter router;
    TranslationSettingsViewModel page(settings, fixture.factory, router);
    const auto languages = page.languages();
    ASSERT_EQ(languages.size(), 29);
    EXPECT_EQ(languages[3].code, QStringLiteral("de"));
    EXPECT_EQ(languages[3].label, QString::fromStdString(TranslationLanguage::all()[3].label()));
    EXPECT_EQ(page.targetLanguageIndex(), 0);
    page.chooseTargetLanguage(3);
    EXPECT_EQ(settings.translationTargetLanguage.get(), "de");
    EXPECT_EQ(page.targetLanguageIndex(), 3);

    RemoteModel claude;
    claude.id = Uuid::random();
    claude.name = "Ollama";  // the same name as the fixture's model
    claude.kind = RemoteModelKind::claudeCode;
    auto models = settings.remoteModels.get();
    models.push_back(claude);
    settings.remoteModels.set(models);
    const auto options = page.enginePicker()->options();
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[0].value, QStringLiteral("builtin"));
    EXPECT_EQ(options[1].label, QStringLiteral("Ollama"));
    EXPECT_EQ(options[2].label, QStringLiteral("Ollama \u00B7 seconds to minutes"));
    EXPECT_NE(options[1].value, options[2].value);
    page.enginePicker()->choose(2);
    EXPECT_EQ(settings.translationEngineID.get(), "remote:" + claude.id.toString());
    EXPECT_EQ(page.enginePicker()->selectedIndex(), 2);

    // QML reads the languages' and the options' fields by name.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("page"), &page);
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("page.languages[3].code + '|' + "
                                         "page.enginePicker.options[2].label + '|' + "
                                         "page.enginePicker.options[0].value"));
    EXPECT_EQ(fields.evaluate().toString(),
              QStringLiteral("de|Ollama \u00B7 seconds to minutes|builtin"));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    // The on-device option bears the name of the selected polish model, and follows it.
    const auto& catalogue = PolishModel::all();
    ASSERT_GE(catalogue.size(), 2u);
    int optionChanges = 0;
    QObject::connect(page.enginePicker(), &EnginePickerModel::optionsChanged,
                     [&] { ++optionChanges; });
    settings.polishModelID.set(catalogue[1].id);
    EXPECT_EQ(optionChanges, 1);
    EXPECT_EQ(page.enginePicker()->options()[0].label, QString::fromStdString(catalogue[1].name));
    settings.polishModelID.set("no-such-model");
    EXPECT_EQ(page.enginePicker()->options()[0].label, QString::fromStdString(catalogue[0].name));
}

TEST_F(DictationViewModelsTest, TranslationCardCopiesAndSaysSoForItsOwnMoment) {
    platform::PasteboardSim pasteboard;
    int closes = 0;
    TranslationResultViewModel card({"Good morning", "Guten Morgen", "de"}, pasteboard, mainQueue,
                                    [&] { ++closes; });
    EXPECT_EQ(card.title(), QStringLiteral("German \u2014 Deutsch"));
    EXPECT_EQ(card.copyTitle(), QStringLiteral("Copy"));
    EXPECT_EQ(TranslationResultViewModel({"a", "b", "en"}, pasteboard, mainQueue, {}).title(),
              QStringLiteral("English"));

    card.copy();
    EXPECT_EQ(pasteboard.text(), "Guten Morgen");
    EXPECT_TRUE(card.copied());
    EXPECT_EQ(card.copySymbol(), QStringLiteral("checkmark"));
    mainQueue.advanceBy(1s);
    card.copy();
    mainQueue.advanceBy(400ms);  // 1.4 s after the first press
    EXPECT_FALSE(card.copied());
    EXPECT_EQ(card.copyTitle(), QStringLiteral("Copy"));
    card.close();
    EXPECT_EQ(closes, 1);
}

// The HUD's message in the view's own font: broken between words into lines no wider than its
// capsule's, never cut inside a word, and nothing at all while it records.
TEST_F(DictationViewModelsTest, HudMessagesBreakBetweenWordsInTheViewsFont) {
    const std::string longMessage =
        "The text could not be typed; it is on the clipboard. Paste it with Ctrl+V where you "
        "wanted it, or open the history to find it again later when you need it.";
    Observable<RecordingHUDMode> mode{RecordingHUDMode::message(longMessage)};
    Observable<HUDStyle> style{HUDStyle{}};
    Observable<float> level{0};
    RecordingHUDViewModel hud(mode, style, level, mainQueue, [] { return 0.5; });

    const QStringList lines = hud.messageLines().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_LE(lines.size(), static_cast<qsizetype>(RecordingHUDContent::kMessageLines));
    const FontTextMeasurer font = FontTextMeasurer::systemFont(13, 600);
    QString shown;
    for (const QString& line : lines) {
        EXPECT_LE(font.width(line.toStdString()), RecordingHUDContent::kMessageTextWidth)
            << line.toStdString();
        shown += (shown.isEmpty() ? "" : " ") + line;
    }
    if (shown.endsWith(QChar(0x2026)))
        shown.chop(1);
    const QString message = QString::fromStdString(longMessage);
    EXPECT_TRUE(message.startsWith(shown)) << shown.toStdString();
    EXPECT_TRUE(shown.size() == message.size() || message[shown.size()] == QLatin1Char(' '))
        << "cut inside a word: " << shown.toStdString();

    mode.set(RecordingHUDMode::recording());
    EXPECT_TRUE(hud.messageLines().isEmpty());
}

TEST(DictationViewSymbolsTest, EverySymbolOfTheseViewsHasAnInstalledIcon) {
    std::ifstream file(KORVANE_SOURCE_DIR "/resources/symbol_map.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto map = ui::SymbolMap::parse(text.str());
    ASSERT_TRUE(map) << map.error().message;
    std::vector<std::string> symbols{
        "globe",         "xmark.circle.fill",     "doc.on.doc", "checkmark",
        "arrow.right",   "character.book.closed", "plus",       "trash",
        "network.slash", "arrow.down.circle",     "archivebox", "exclamationmark.triangle.fill"};
    // The speech-model page draws each model's own symbol.
    for (const ASRModel& model : ASRModel::all())
        symbols.push_back(model.symbol);
    for (const std::string& symbol : symbols) {
        const auto path = ui::testing::symbolIconFile(*map, symbol, KORVANE_SOURCE_DIR);
        ASSERT_TRUE(path) << symbol << " is not in the symbol map";
        EXPECT_TRUE(std::filesystem::exists(*path)) << symbol << ": " << *path;
    }
}

}  // namespace
}  // namespace korvane
