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
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "core/testing/event_deadline.h"
#include "ui/testing/event_loop_watch.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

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
    EXPECT_EQ(text(), QStringLiteral("Hi ") + fortyMegabytes().left(kBound - 3));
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
    EXPECT_EQ(text(), fortyMegabytes().left(kBound - 6) + QStringLiteral(" world"));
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
    EXPECT_EQ(text(), QStringLiteral("ab") + fortyMegabytes().left(kBound - 2));
    EXPECT_TRUE(bound()->refused());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextBoundTest, ::testing::Values("area", "field", "edit", "input"));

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
