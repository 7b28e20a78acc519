// A field's bound on the real items of each kind (TextArea, TextField, TextEdit, TextInput), with
// the keys and input method events Qt Quick delivers to them: a 40 MB paste or commit is cut to
// what fits before the field takes it, the field says so at once in its tip, a key typed at the
// bound is taken back, and a change that fits sends the tip away. The cut never falls inside a
// character.

#include "ui/text/text_bound.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "core/testing/event_deadline.h"
#include "platform/testing/pasted_clipboards.h"
#include "ui/testing/event_loop_watch.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"
#include "ui/text/paste_taker.h"

namespace korvane {
namespace {

constexpr int kBound = 900;

constexpr char kFields[] = R"(
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    id: scene
    width: 400; height: 400
    property int escapes: 0
    property alias area: area
    property alias field: field
    property alias edit: edit
    property alias input: input
    Shortcut { sequence: "Escape"; onActivated: scene.escapes++ }
    TextArea {
        id: area
        y: 40; width: 400; height: 60
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        TextBound.length: 900
    }
    TextField { id: field; y: 120; width: 400; TextBound.length: 900 }
    TextEdit { id: edit; y: 200; width: 400; height: 60; wrapMode: TextEdit.Wrap; TextBound.length: 900 }
    TextInput { id: input; y: 300; width: 400; height: 30; TextBound.length: 900 }
}
)";

// 40 MB of text as a user might copy it: words and lines.
const QString& fortyMegabytes() {
    static const QString text = [] {
        const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog 0123\n");
        return line.repeated(40'000'000 / line.size());
    }();
    return text;
}

class TextBoundTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kFields, QSize(400, 400)), "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scene_.window, testing::kEventDeadlineMs));
        field()->forceActiveFocus();
        ASSERT_TRUE(field()->hasActiveFocus());
    }

    QQuickItem* field() const { return scene_.item<QQuickItem>(GetParam()); }
    TextBound* bound() const {
        return qobject_cast<TextBound*>(qmlAttachedPropertiesObject<TextBound>(field(), false));
    }
    QString text() const { return field()->property("text").toString(); }
    // Whether the field holds one line (a TextField or TextInput), whose pastes and commits
    // take their line breaks as spaces.
    bool oneLine() const { return field()->inherits("QQuickTextInput"); }
    // `pasted` as the field holds it.
    QString asHeld(const QString& pasted) const {
        return oneLine() ? QString(pasted).replace(QLatin1Char('\n'), QLatin1Char(' ')) : pasted;
    }
    int length() const { return field()->property("length").toInt(); }
    void type(const char* keys) {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(&scene_.window, *key);
    }
    void paste() {
        testing::EventLoopWatch watch("a paste of 40 MB");
        QTest::keyClick(&scene_.window, Qt::Key_V, Qt::ControlModifier);
    }
    // The words of the tip shown over the field; empty while none is.
    std::string shownTip() const {
        QQuickItem* tip = testing::shownItem(scene_.window.contentItem(), "QQuickPopupItem");
        QQuickItem* words = tip ? testing::shownItem(tip, "QQuickText") : nullptr;
        return words ? words->property("text").toString().toStdString() : "";
    }
    bool tipShows(const std::string& words) const {
        return QTest::qWaitFor([&] { return shownTip() == words; }, testing::kEventDeadlineMs);
    }

    testing::QmlScene scene_;
};

constexpr char kRefusal[] = "This field holds at most 900 characters.";

TEST_P(TextBoundTest, APasteFarPastTheBoundTakesWhatFitsAndSaysSoAtOnce) {
    QGuiApplication::clipboard()->setText(fortyMegabytes());
    type("Hi ");
    // The one-line fields tell their views of the user's edits, the cut paste among them.
    const bool tellsEdits = field()->metaObject()->indexOfSignal("textEdited()") >= 0;
    QSignalSpy edited(field(), tellsEdits ? SIGNAL(textEdited()) : SIGNAL(textChanged()));
    paste();
    ASSERT_EQ(length(), kBound);
    EXPECT_FALSE(edited.isEmpty());
    EXPECT_EQ(text(), QStringLiteral("Hi ") + asHeld(fortyMegabytes().left(kBound - 3)));
    EXPECT_EQ(field()->property("cursorPosition").toInt(), kBound) << "the caret after the paste";
    ASSERT_NE(bound(), nullptr);
    EXPECT_TRUE(bound()->refused());
    EXPECT_TRUE(tipShows(kRefusal)) << shownTip();

    // A key typed at the bound is taken back, and the field still says why; Escape still reaches
    // the view's shortcut while the tip shows (the sheets' Cancel).
    const QString full = text();
    type("x");
    QTest::keyClick(&scene_.window, Qt::Key_Return);
    EXPECT_EQ(text(), full);
    EXPECT_TRUE(bound()->refused());
    QTest::keyClick(&scene_.window, Qt::Key_Escape);
    EXPECT_EQ(scene_.root->property("escapes").toInt(), 1) << "the tip took Escape";

    // Room made, a key fits again and the tip goes.
    QTest::keyClick(&scene_.window, Qt::Key_Backspace);
    type("!");
    EXPECT_EQ(length(), kBound);
    EXPECT_TRUE(text().endsWith(QLatin1Char('!')));
    EXPECT_FALSE(bound()->refused());
    EXPECT_TRUE(tipShows(""));
}

TEST_P(TextBoundTest, APasteReplacesTheSelectionWithWhatFitsInItsPlace) {
    type("hello world");
    field()->setProperty("cursorPosition", 6);
    QMetaObject::invokeMethod(field(), "select", Q_ARG(int, 0), Q_ARG(int, 5));
    QGuiApplication::clipboard()->setText(fortyMegabytes());
    paste();
    EXPECT_EQ(text(), asHeld(fortyMegabytes().left(kBound - 6)) + QStringLiteral(" world"));
    EXPECT_TRUE(bound()->refused());

    // A paste that fits goes in as the field pastes it, and sends the tip away.
    QMetaObject::invokeMethod(field(), "select", Q_ARG(int, 0), Q_ARG(int, kBound - 6));
    QGuiApplication::clipboard()->setText(QStringLiteral("Hello"));
    paste();
    EXPECT_EQ(text(), QStringLiteral("Hello world"));
    EXPECT_FALSE(bound()->refused());
}

TEST_P(TextBoundTest, AnInputMethodsCommitIsCutToWhatFits) {
    type("ab");
    QInputMethodEvent commit;
    commit.setCommitString(fortyMegabytes());
    {
        testing::EventLoopWatch watch("a commit of 40 MB");
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
    }
    EXPECT_EQ(text(), QStringLiteral("ab") + asHeld(fortyMegabytes().left(kBound - 2)));
    EXPECT_TRUE(bound()->refused());
}

// A one-line field takes a pasted or committed line without its control characters and with a
// direction it opens closed at its end, so that what is typed after it reads as typed; a text
// area keeps its lines. "Ann\aLee\e[31m\0Bob\u202eRay" had kept BEL, ESC and NUL in a
// reminder's field, and its override turned round what followed.
TEST_P(TextBoundTest, ALineTakesNoControlCharactersAndClosesADirectionItOpens) {
    const QString pasted = QString::fromUtf8("Ann\aLee\x1b[31m\0Bob\u202eRay\tx\ny", 26);
    const QString line = QString::fromUtf8("AnnLee[31mBob\u202eRay x y\u202c");
    const auto expectHeld = [&] {
        if (oneLine())
            EXPECT_EQ(text(), line);
        else
            EXPECT_TRUE(text().contains(QLatin1Char('\n'))) << "a text area keeps its lines";
    };
    QGuiApplication::clipboard()->setText(pasted);
    paste();
    expectHeld();
    EXPECT_FALSE(bound()->refused()) << "nothing was cut";
    type("!");
    EXPECT_TRUE(text().endsWith(QLatin1Char('!')));

    field()->setProperty("text", QString());
    QInputMethodEvent commit;
    commit.setCommitString(pasted);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
    expectHeld();
}

// A clipboard without text pastes nothing, over a selection too: Qt's own paste took the selected
// words away (a reminder's title, all selected as its rename began).
TEST_P(TextBoundTest, AClipboardWithoutTextPastesNothingAndKeepsTheSelection) {
    using platform::testing::PastedClipboard;
    type("hello world");
    for (const auto& clipboard : platform::testing::pastedClipboards()) {
        if (clipboard.kind == PastedClipboard::fileListOnly ||
            clipboard.kind == PastedClipboard::fortyMegabytesOfText)
            continue;
        SCOPED_TRACE(clipboard.name);
        auto* mime = new QMimeData;
        for (const auto& [type, bytes] : clipboard.representations)
            mime->setData(QString::fromStdString(type), QByteArray::fromStdString(bytes));
        QGuiApplication::clipboard()->setMimeData(mime);
        QMetaObject::invokeMethod(field(), "select", Q_ARG(int, 0), Q_ARG(int, 5));
        paste();
        EXPECT_EQ(text(), QStringLiteral("hello world"));
        EXPECT_FALSE(bound()->refused());
    }
    // A text offered and then given empty, as by an owner that went away meanwhile.
    auto* empty = new QMimeData;
    empty->setData(QStringLiteral("text/plain"), QByteArray());
    QGuiApplication::clipboard()->setMimeData(empty);
    QMetaObject::invokeMethod(field(), "select", Q_ARG(int, 0), Q_ARG(int, 5));
    paste();
    EXPECT_EQ(text(), QStringLiteral("hello world")) << "an empty text took the selection away";
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextBoundTest, ::testing::Values("area", "field", "edit", "input"));

constexpr char kRuledFields[] = R"(
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    width: 400; height: 200
    property alias port: port
    property alias names: names
    TextField {
        id: port
        width: 400
        TextBound.length: 5
        TextBound.digits: true
        TextBound.rule: "The port must be a whole number from 1 to 65535."
    }
    TextField { id: names; y: 100; width: 400; TextBound.length: 10 }
}
)";

constexpr char kPortRule[] = "The port must be a whole number from 1 to 65535.";

// A view model that takes pastes apart: it keeps what it was handed, and answers `words`.
class RecordingPasteTaker : public QObject, public PasteTaker {
    Q_OBJECT
    Q_INTERFACES(korvane::PasteTaker)

public:
    QString takePaste(const QString& text, bool cut) override {
        taken.push_back({text, cut});
        return words;
    }
    // A list of names, by its commas.
    bool takesApart(const QString& text) const override { return text.contains(u','); }

    std::vector<std::pair<QString, bool>> taken;
    QString words;
};

// Fields with a rule beyond their length: a number's field, which takes digits only and says its
// store's rule, and a field whose view model takes a paste past its bound apart.
class TextBoundRuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kRuledFields, QSize(400, 200)), "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scene_.window, testing::kEventDeadlineMs));
    }

    QQuickItem* focus(const char* name) {
        QQuickItem* field = scene_.item<QQuickItem>(name);
        field->forceActiveFocus();
        return field;
    }
    static TextBound* boundOf(QQuickItem* field) {
        return qobject_cast<TextBound*>(qmlAttachedPropertiesObject<TextBound>(field, false));
    }
    static QString textOf(QQuickItem* field) { return field->property("text").toString(); }
    void type(const char* keys) {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(&scene_.window, *key);
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        testing::EventLoopWatch watch("a paste");
        QTest::keyClick(&scene_.window, Qt::Key_V, Qt::ControlModifier);
    }

    testing::QmlScene scene_;
};

TEST_F(TextBoundRuleTest, ANumbersFieldTakesDigitsOnlyAndSaysItsRule) {
    QQuickItem* port = focus("port");
    TextBound* bound = boundOf(port);
    type("80a");
    EXPECT_EQ(textOf(port), "80") << "a letter is refused";
    EXPECT_TRUE(bound->refused());
    EXPECT_EQ(bound->refusal(), kPortRule);

    type("8");
    EXPECT_FALSE(bound->refused()) << "a digit that fits sends the refusal away";
    // A paste holding anything but digits is refused whole, however long; digits past the bound
    // are cut to it, and the field says the same rule.
    for (const QString& text :
         {QStringLiteral(" 11434"), QStringLiteral("443\n"), fortyMegabytes()}) {
        paste(text);
        EXPECT_EQ(textOf(port), "808") << text.left(10).toStdString();
        EXPECT_TRUE(bound->refused());
    }
    paste(QString(40'000, QLatin1Char('9')));
    EXPECT_EQ(textOf(port), "80899");
    EXPECT_EQ(bound->refusal(), kPortRule);

    // An input method's letters are refused too, its composing text with them.
    port->setProperty("text", QString());
    QInputMethodEvent composing(QStringLiteral("k"), {});
    composing.setCommitString(QStringLiteral("12x"));
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composing);
    EXPECT_EQ(textOf(port), "");
    EXPECT_EQ(port->property("preeditText").toString(), "");
    EXPECT_TRUE(bound->refused());
}

TEST_F(TextBoundRuleTest, APastePastTheBoundGoesWholeToItsTakerWhichSaysWhatItLeftOut) {
    QQuickItem* names = focus("names");
    TextBound* bound = boundOf(names);
    RecordingPasteTaker taker;
    bound->setPasteTaker(&taker);

    paste(QStringLiteral("Maya"));
    EXPECT_EQ(textOf(names), "Maya") << "a paste that fits is the field's own";
    EXPECT_TRUE(taker.taken.empty());

    paste(QStringLiteral("Tom, Priya, Lee"));
    ASSERT_EQ(taker.taken.size(), 1u);
    EXPECT_EQ(taker.taken[0], std::make_pair(QStringLiteral("Tom, Priya, Lee"), false));
    EXPECT_EQ(textOf(names), "Maya") << "the taker took it: nothing of it went into the field";
    EXPECT_FALSE(bound->refused()) << "the taker took all of it";
    // A list short enough to fit is the taker's all the same.
    paste(QStringLiteral("Al,Bo"));
    ASSERT_EQ(taker.taken.size(), 2u);
    EXPECT_EQ(taker.taken[1], std::make_pair(QStringLiteral("Al,Bo"), false));
    EXPECT_EQ(textOf(names), "Maya");

    // 40 MB: the taker is handed the most a field holds, and the field says what it answered.
    taker.words = QStringLiteral("The paste is too long.");
    paste(fortyMegabytes());
    ASSERT_EQ(taker.taken.size(), 3u);
    EXPECT_EQ(taker.taken[2].first, fortyMegabytes().left(TextBound::kLongestText));
    EXPECT_TRUE(taker.taken[2].second);
    EXPECT_TRUE(bound->refused());
    EXPECT_EQ(bound->refusal(), "The paste is too long.");
    // A key typed past the bound is the bound's own refusal again.
    type("xxxxxxx");
    EXPECT_EQ(bound->refusal(), "This field holds at most 10 characters.");
}

TEST(TextBoundCutTest, TheCutFallsBetweenCharacters) {
    struct Case {
        const char* name;
        QString text;
        int room;
        QString kept;
    };
    const QString thumbs = QString::fromUtf8("\U0001F44D\U0001F3FD");  // 4 code units
    const QString flag = QString::fromUtf8("\U0001F1E9\U0001F1EA");    // 4 code units
    const QString accented = QString::fromUtf8("e\u0301\u0302");       // 3 code units
    const Case cases[] = {
        {.name = "plain text", .text = "abcdef", .room = 4, .kept = "abcd"},
        {.name = "all of it", .text = "abc", .room = 5, .kept = "abc"},
        {.name = "no room", .text = "abc", .room = 0, .kept = ""},
        {.name = "less than none", .text = "abc", .room = -3, .kept = ""},
        {.name = "inside a surrogate pair", .text = "a" + thumbs, .room = 2, .kept = "a"},
        {.name = "before a skin tone", .text = "a" + thumbs, .room = 3, .kept = "a"},
        {.name = "after the skin tone",
         .text = "a" + thumbs + "b",
         .room = 5,
         .kept = "a" + thumbs},
        {.name = "inside a flag", .text = flag + flag, .room = 6, .kept = flag},
        {.name = "before an accent", .text = accented + "x", .room = 2, .kept = ""},
        {.name = "after the accents", .text = accented + "x", .room = 3, .kept = accented},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBound::fittingStart(c.text, c.room), c.kept) << c.name;
}

}  // namespace
}  // namespace korvane

#include "text_bound_test.moc"
