#include "app/onboarding/films/frames/onboarding_films.h"

#include <gtest/gtest.h>

#include "app/onboarding/films/frames/onboarding_island_tour.h"
#include "app/onboarding/films/stage/onboarding_keys.h"
#include "core/testing/icu_defaults.h"

namespace korvane::app {
namespace {

Shortcut modifierOnly(ShortcutMode mode, HotKeyModifier modifier, ModifierSide side) {
    return {.mode = mode, .doubleTapModifier = modifier, .doubleTapSide = side};
}

const Shortcut kHoldRightCtrl =
    modifierOnly(ShortcutMode::hold, HotKeyModifier::command, ModifierSide::right);
const Shortcut kDoubleTapRightAlt =
    modifierOnly(ShortcutMode::doubleTap, HotKeyModifier::option, ModifierSide::right);
// Ctrl+Alt+H as it is stored after capture: Command, then Option.
const Shortcut kCtrlAltH{.mode = ShortcutMode::keyCombo,
                         .keyCode = 4,
                         .modifiers = {HotKeyModifier::command, HotKeyModifier::option},
                         .keyDisplay = "H"};

QStringList labels(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// A film's key is named on one line as every key cap names it ("Right Ctrl"): the side word
// stood under the key ("Ctrl" over "right") at 7 pixels. The cards' caps are the shortcut's own.
TEST(OnboardingKeysTest, DrawsEachKindOfShortcutAsItsKeysAndUsage) {
    struct Case {
        const char* name;
        Shortcut shortcut;
        QStringList labels;
        QStringList caps;
        QString mode;
    };
    Shortcut noKey = kCtrlAltH;
    noKey.keyDisplay.clear();
    noKey.keyCode = -1;
    const Case cases[] = {
        {"hold", kHoldRightCtrl, labels({"Right Ctrl"}), labels({"Right Ctrl", "Hold"}),
         QStringLiteral("Hold")},
        {"double tap", kDoubleTapRightAlt, labels({"Right Alt"}),
         labels({"Right Alt", "\u00D72"}), QStringLiteral("\u00D72")},
        {"either side",
         modifierOnly(ShortcutMode::doubleTap, HotKeyModifier::shift, ModifierSide::either),
         labels({"Shift"}), labels({"Shift", "\u00D72"}), QStringLiteral("\u00D72")},
        {"combination in the desktop's order", kCtrlAltH, labels({"Ctrl", "Alt", "H"}),
         labels({"Ctrl", "Alt", "H"}), QString()},
        {"combination without a key", noKey, labels({"Ctrl", "Alt"}), labels({"Ctrl", "Alt"}),
         QString()},
    };
    for (const Case& c : cases) {
        const OnboardingKeysData keys = onboardingKeysData(c.shortcut);
        EXPECT_EQ(keys.labels, c.labels) << c.name;
        EXPECT_EQ(keys.caps, c.caps) << c.name;
        EXPECT_EQ(keys.mode, c.mode) << c.name;
    }
    EXPECT_TRUE(onboardingKeysData(kDoubleTapRightAlt).doubleTap);
    EXPECT_EQ(onboardingKeysData(kHoldRightCtrl).spoken, QStringLiteral("Right Ctrl Hold"));
}

TEST(OnboardingFilmTest, WithoutTheUsersShortcutAFilmDrawsItsFeaturesBuiltInOne) {
    const IslandFeatures features{.weather = true};
    const auto dictate = onboardingFilmFrame(OnboardingDemo::dictate, 1, std::nullopt, features);
    EXPECT_EQ(dictate.keys.labels, labels({"Right Ctrl"}));
    EXPECT_TRUE(dictate.keys.held);
    const auto translate =
        onboardingFilmFrame(OnboardingDemo::translate, 1, std::nullopt, features);
    EXPECT_EQ(translate.keys.mode, QStringLiteral("\u00D72"));
    EXPECT_EQ(translate.keys.labels, labels({"Right Ctrl"}));
    const auto assist = onboardingFilmFrame(OnboardingDemo::assist, 0, std::nullopt, features);
    EXPECT_EQ(assist.keys.labels, labels({"Ctrl", "Alt", "H"}));
    // The user's shortcut wins whatever its mode.
    const auto given = onboardingFilmFrame(OnboardingDemo::translate, 1, kCtrlAltH, features);
    EXPECT_EQ(given.keys.labels, labels({"Ctrl", "Alt", "H"}));
    EXPECT_EQ(given.keys.taps, 1);
}

TEST(OnboardingFilmTest, EveryFilmsPanelClockIsWrittenInTheProgramsTimeFormat) {
    const struct {
        const char* locale;
        const char* clock;
    } cases[] = {{"en_US", "9:30\u202fAM"}, {"de_DE", "09:30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The clock is the same wherever the computer is.
        testing::ScopedIcuDefaults defaults(c.locale, "Pacific/Auckland");
        for (OnboardingDemo demo : kAllOnboardingDemos)
            for (int beat : {0, onboardingDemoStillBeat(demo)})
                EXPECT_EQ(onboardingFilmFrame(demo, beat, std::nullopt, {}).clock,
                          QString::fromUtf8(c.clock))
                    << rawValue(demo) << " beat " << beat;
    }
}

TEST(OnboardingFilmTest, TheDictationFilmHoldsOrTapsItsKeysAsTheShortcutIsUsed) {
    struct Case {
        Shortcut keys;
        int beat;
        bool held;
        int taps;
    };
    const Case cases[] = {
        {kHoldRightCtrl, 0, false, 0},     {kHoldRightCtrl, 1, true, 0},
        {kHoldRightCtrl, 2, false, 0},     {kHoldRightCtrl, 3, false, 0},
        {kDoubleTapRightAlt, 1, false, 1}, {kDoubleTapRightAlt, 2, false, 2},
        {kCtrlAltH, 1, false, 1},          {kCtrlAltH, 3, false, 0},
    };
    for (const Case& c : cases) {
        const auto frame = onboardingDictationFilm(false, c.beat, c.keys);
        EXPECT_EQ(frame.keys.held, c.held) << c.beat;
        EXPECT_EQ(frame.keys.taps, c.taps) << c.beat;
    }
}

TEST(OnboardingFilmTest, TheDictationFilmsBeatsListenWorkAndType) {
    const auto ready = onboardingDictationFilm(false, 0, kHoldRightCtrl);
    EXPECT_EQ(ready.islandWidth, 96);
    EXPECT_EQ(ready.strip, OnboardingFilmPhase::NoStrip);
    const auto listening = onboardingDictationFilm(false, 1, kHoldRightCtrl);
    EXPECT_EQ(listening.strip, OnboardingFilmPhase::Listening);
    EXPECT_EQ(listening.speech, QStringLiteral("Let's meet at three to go over the launch."));
    EXPECT_TRUE(listening.windowText.isEmpty());
    EXPECT_EQ(listening.stripTint, OnboardingColourRole::White);
    // The still frame: the sentence typed, a check mark, no bubble, the keys at rest.
    const auto typed = onboardingDictationFilm(false, 3, kHoldRightCtrl);
    EXPECT_EQ(typed.strip, OnboardingFilmPhase::Done);
    EXPECT_EQ(typed.windowText, listening.speech);
    EXPECT_TRUE(typed.speech.isEmpty());
    EXPECT_EQ(typed.islandWidth, 214);
    EXPECT_EQ(typed.islandHeight, 20);
    EXPECT_FALSE(typed.keys.held);
    // Any other beat number draws the film at rest.
    auto outside = onboardingDictationFilm(false, 7, kHoldRightCtrl);
    outside.beat = ready.beat;
    EXPECT_EQ(outside, ready);
}

TEST(OnboardingFilmTest, TheTranslationFilmTurnsEnglishIntoSpanishInAnEnglishInterface) {
    ASSERT_TRUE(onboardingInterfaceIsEnglish());
    const auto listening = onboardingDictationFilm(true, 1, kDoubleTapRightAlt);
    EXPECT_EQ(listening.speech, QStringLiteral("See you tomorrow at nine."));
    EXPECT_EQ(listening.speechTint, OnboardingColourRole::Purple);
    EXPECT_EQ(listening.islandHeight, 36);
    EXPECT_TRUE(listening.stripBadge.endsWith(QStringLiteral(" \u2192 ES")));
    EXPECT_EQ(onboardingDictationFilm(true, 2, kDoubleTapRightAlt).islandHeight, 36);
    const auto typed = onboardingDictationFilm(true, 3, kDoubleTapRightAlt);
    EXPECT_EQ(typed.islandHeight, 20);
    EXPECT_EQ(typed.windowText, QStringLiteral("Nos vemos ma\u00F1ana a las nueve."));
}

TEST(OnboardingFilmTest, TheTranslationBadgeNamesTheInterfacesLanguage) {
    EXPECT_EQ(onboardingTranslationBadge("en-US", true), "EN \u2192 ES");
    EXPECT_EQ(onboardingTranslationBadge("de-DE", false), "DE \u2192 EN");
    EXPECT_EQ(onboardingTranslationBadge("zh-Hans", false), "ZH \u2192 EN");
    EXPECT_EQ(onboardingTranslationBadge("", true), "EN \u2192 ES");
    EXPECT_EQ(onboardingTranslationBadge("x", false), "X \u2192 EN");
}

TEST(OnboardingFilmTest, SelectionFilmsActOnOneTapAndEditListensFirst) {
    using Kind = OnboardingSelectionKind;
    // Correct and translate tap once at beat 1 even for a hold shortcut.
    for (const Kind kind : {Kind::correct, Kind::translate}) {
        const auto frame = onboardingSelectionFilm(kind, 1, kHoldRightCtrl);
        EXPECT_EQ(frame.keys.taps, 1);
        EXPECT_FALSE(frame.keys.held);
        EXPECT_EQ(frame.strip, OnboardingFilmPhase::Working);
    }
    const auto spoken = onboardingSelectionFilm(Kind::edit, 1, kHoldRightCtrl);
    EXPECT_TRUE(spoken.keys.held);
    EXPECT_EQ(spoken.speech, QStringLiteral("Make it shorter"));
    EXPECT_EQ(spoken.strip, OnboardingFilmPhase::Listening);
    EXPECT_FALSE(onboardingSelectionFilm(Kind::edit, 2, kHoldRightCtrl).keys.held);
    EXPECT_EQ(onboardingSelectionFilm(Kind::edit, 2, kDoubleTapRightAlt).keys.taps, 2);
    // Only the result beat shows the result; translate shows its card instead.
    EXPECT_FALSE(onboardingSelectionFilm(Kind::edit, 2, kHoldRightCtrl).windowTextIsResult);
    const auto edited = onboardingSelectionFilm(Kind::edit, 3, kHoldRightCtrl);
    EXPECT_TRUE(edited.windowTextIsResult);
    EXPECT_EQ(edited.windowText, QStringLiteral("Sorry, I can't make it tomorrow afternoon."));
    const auto translated = onboardingSelectionFilm(Kind::translate, 2, kHoldRightCtrl);
    EXPECT_FALSE(translated.windowTextIsResult);
    EXPECT_FALSE(translated.card.isEmpty());
    EXPECT_EQ(translated.islandHeight, 20);
    const auto outside = onboardingSelectionFilm(Kind::correct, 5, kHoldRightCtrl);
    EXPECT_EQ(outside.strip, OnboardingFilmPhase::NoStrip);
    EXPECT_EQ(outside.islandWidth, 96);
    EXPECT_FALSE(outside.windowTextIsResult);
}

TEST(OnboardingFilmTest, TheAskFilmOpensOnTheChatPageAndAnswers) {
    const IslandFeatures noWeather{.weather = false};
    EXPECT_EQ(onboardingAskFilm(-3, kHoldRightCtrl, noWeather).islandWidth, 96);
    const auto asked = onboardingAskFilm(1, kHoldRightCtrl, noWeather);
    EXPECT_EQ(asked.keys.taps, 1);
    EXPECT_FALSE(asked.keys.held);
    EXPECT_EQ(asked.answer, OnboardingFilmPhase::NoAnswer);
    EXPECT_EQ(asked.islandHeight, 176);
    bool chatLit = false;
    for (const auto& icon : asked.bandLeft) {
        EXPECT_NE(icon.id, QStringLiteral("weather"));
        chatLit = chatLit || (icon.id == QStringLiteral("chat") && icon.lit);
    }
    EXPECT_TRUE(chatLit);
    EXPECT_EQ(asked.bandRight.size(), 6);
    EXPECT_EQ(onboardingAskFilm(2, kHoldRightCtrl, noWeather).answer,
              OnboardingFilmPhase::Thinking);
    const auto answered = onboardingAskFilm(9, kHoldRightCtrl, noWeather);
    EXPECT_EQ(answered.beat, 3);
    EXPECT_EQ(answered.answer, OnboardingFilmPhase::Answered);
    EXPECT_EQ(answered.keys.taps, 0);
}

TEST(OnboardingFilmTest, TheIslandTourDropsTheWeatherPageWithoutTheFeature) {
    const auto full = onboardingIslandTour({.weather = true, .recognizeSong = true});
    ASSERT_EQ(full.size(), 8u);
    EXPECT_EQ(full[1], OnboardingIslandItem{IslandTab::weather});
    EXPECT_EQ(onboardingIslandTour({.weather = true, .recognizeSong = false}), full);
    const IslandFeatures noWeather{.weather = false};
    ASSERT_EQ(onboardingIslandTour(noWeather).size(), 7u);
    EXPECT_EQ(onboardingIslandTourStop(4, noWeather), OnboardingIslandItem{IslandTab::clipboard});
    for (const int beat : {0, 1, 2, 10})
        EXPECT_FALSE(onboardingIslandTourStop(beat, noWeather)) << beat;
    EXPECT_FALSE(onboardingIslandTourStop(11, {.weather = true}));
    // A page and a tool never compare equal, even at the same position of their lists.
    EXPECT_NE(OnboardingIslandItem{IslandTab::home}, OnboardingIslandItem{IslandTool::dictate});
}

TEST(OnboardingFilmTest, TheIslandFilmOpensToursAndFolds) {
    const IslandFeatures features{.weather = false, .recognizeSong = false};
    const auto home = onboardingIslandFilm(2, features);
    EXPECT_TRUE(home.open);
    EXPECT_FALSE(home.pointerShown);
    EXPECT_TRUE(home.caption.isEmpty());
    EXPECT_FALSE(home.weather);
    for (const auto& tool : home.tools) {
        EXPECT_FALSE(tool.lit);
        EXPECT_NE(tool.id, QStringLiteral("recognizeSong"));
    }
    for (const auto& page : home.bandLeft)
        EXPECT_EQ(page.lit, page.id == QStringLiteral("home"));
    EXPECT_EQ(onboardingIslandFilm(4, features).caption, QStringLiteral("Clipboard"));
    const auto tool = onboardingIslandFilm(6, features);
    int lit = 0;
    for (const auto& button : tool.tools)
        lit += button.lit ? 1 : 0;
    EXPECT_EQ(lit, 1);
    const auto last = onboardingIslandFilm(10, features);
    EXPECT_FALSE(last.open);
    EXPECT_TRUE(last.pointerShown);
    EXPECT_EQ(last.pointerX, 430);
    EXPECT_EQ(last.pointerY, 130);
    EXPECT_EQ(last.islandWidth, 96);
    bool songTool = false;
    for (const auto& button :
         onboardingIslandFilm(2, {.weather = true, .recognizeSong = true}).tools)
        songTool = songTool || button.id == QStringLiteral("recognizeSong");
    EXPECT_TRUE(songTool);
}

TEST(OnboardingFilmTest, TheNotesAndAssistFilmsChangeOnlyWhatTheirBeatsChange) {
    const IslandFeatures features{.weather = true};
    const auto recording = onboardingNotesFilm(0, features);
    const auto notes = onboardingNotesFilm(1, features);
    EXPECT_TRUE(recording.recording);
    EXPECT_FALSE(notes.recording);
    EXPECT_EQ(recording.islandWidth, notes.islandWidth);
    EXPECT_EQ(recording.islandHeight, notes.islandHeight);
    const auto idle = onboardingAssistFilm(0, kHoldRightCtrl);
    EXPECT_FALSE(idle.panel);
    EXPECT_EQ(idle.islandWidth, 96);
    const auto tapped = onboardingAssistFilm(1, kHoldRightCtrl);
    EXPECT_TRUE(tapped.panel);
    EXPECT_FALSE(tapped.suggestion);
    EXPECT_EQ(tapped.keys.taps, 1);
    const auto suggested = onboardingAssistFilm(2, kHoldRightCtrl);
    EXPECT_TRUE(suggested.suggestion);
    EXPECT_EQ(suggested.keys.taps, 0);
}

TEST(OnboardingDemoTest, EveryDemoHasItsTimetableAndStillBeat) {
    struct Case {
        OnboardingDemo demo;
        std::size_t beats;
        int still;
    };
    const Case cases[] = {
        {OnboardingDemo::dictate, 4, 3},
        {OnboardingDemo::translate, 4, 3},
        {OnboardingDemo::correct, 3, 2},
        {OnboardingDemo::edit, 4, 3},
        {OnboardingDemo::translateSelection, 3, 2},
        {OnboardingDemo::ask, 4, 3},
        {OnboardingDemo::assist, 3, 2},
        {OnboardingDemo::notes, 2, 1},
        {OnboardingDemo::island, 12, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(onboardingDemoBeats(c.demo, {.weather = true}).size(), c.beats)
            << rawValue(c.demo);
        EXPECT_EQ(onboardingDemoStillBeat(c.demo), c.still) << rawValue(c.demo);
        EXPECT_EQ(onboardingDemoFromRawValue(rawValue(c.demo)), c.demo);
    }
    EXPECT_FALSE(onboardingDemoFromRawValue("Dictate"));
}

}  // namespace
}  // namespace korvane::app
