// The settings window's panes as a new user sees them, each loaded as the program draws it over
// the sims: one layout for every pane and page, drop-downs that end a cut text in an ellipsis,
// fields as tall as their text, questions that dim what they are asked over, an editor and
// warnings that keep their row's texts in sight, and nothing offered that cannot happen here. The
// views' QML modules are those the test binary imports for every view test
// (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/settings_window/settings_window_view_model.h"
#include "app/testing/registered_view_test.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using korvane::testing::isOfType;
using korvane::testing::shownItems;

// A view of every pane of the settings window and of the pages they push.
const char* const kPanesAndPages[] = {
    "GeneralSettingsView-setUp",
    "IslandSettingsView-top",
    "IslandSettingsPage-clipboard",
    "IslandSettingsPage-screenRecording",
    "DictationSettingsView-parakeetUltra",
    "ModelSettingsView",
    "DictationRecordingPage",
    "VocabularySettingsView",
    "CleanupSettingsView-ready",
    "TranslationSettingsView",
    "DictationHistoryView-paged",
    "StatsSettingsView-active",
    "SelectedTextSettingsView",
    "AssistantSettingsView-ready",
    "CalendarSettingsView-connected",
    "HistorySettingsView-labels",
    "EngineModelsView",
    "ShortcutSettingsView",
    "DownloadsSettingsView-folders",
};

QRectF sceneRect(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

QString shownText(const QQuickItem& item) {
    return item.property("text").toString();
}

QString accessibleName(QQuickItem* item) {
    return QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
        .read()
        .toString();
}

class SettingsWindowLookTest : public RegisteredViewTest {
protected:
    static QQuickItem* content(const LoadedView& view) { return view.window().contentItem(); }
};

// Every pane and page shows its settings in grouped sections standing 20 in from the window's
// edges: panes had cards 12 in, or flat rows without cards (Shortcut, Selected Text, Statistics).
TEST_F(SettingsWindowLookTest, EveryPaneShowsItsSettingsInGroupsTwentyInFromTheEdges) {
    constexpr double kMargin = 20;
    for (const char* name : kPanesAndPages) {
        SCOPED_TRACE(name);
        auto view = load(name);
        if (!view)
            continue;
        QQuickItem* root = content(*view);
        // The sections of the page itself, not those a section holds.
        const auto sections = shownItems(root, "SettingsSection", [](QQuickItem* item) {
            for (QQuickItem* above = item->parentItem(); above; above = above->parentItem())
                if (isOfType(above, "SettingsSection"))
                    return false;
            return true;
        });
        EXPECT_FALSE(sections.empty()) << "the page shows no grouped section";
        const QRectF page = sceneRect(*root);
        for (const QQuickItem* section : sections) {
            const QRectF shown = sceneRect(*section);
            const std::string header = section->property("header").toString().toStdString();
            EXPECT_NEAR(shown.left() - page.left(), kMargin, 0.5) << header;
            // The right margin, and room for a scroll bar beside it.
            EXPECT_GE(page.right() - shown.right(), kMargin - 0.5) << header;
            EXPECT_LE(page.right() - shown.right(), 2 * kMargin) << header;
        }
    }
}

// A drop-down narrower than its choice ends the text in an ellipsis ("MP4 — Most Co…"), and one
// with room shows it whole: the style's own cut "MP4 — Most Cor" mid-letter.
TEST_F(SettingsWindowLookTest, DropDownsShowTheirChoiceWholeOrEndItInAnEllipsis) {
    int pickers = 0;
    bool formatSeen = false;
    for (const char* name : kPanesAndPages) {
        SCOPED_TRACE(name);
        auto view = load(name);
        if (!view)
            continue;
        for (QQuickItem* picker : shownItems(content(*view), "QQuickComboBox")) {
            ++pickers;
            auto* shown = picker->property("contentItem").value<QQuickItem*>();
            ASSERT_NE(shown, nullptr);
            const std::string choice = picker->property("displayText").toString().toStdString();
            ASSERT_TRUE(shown->inherits("QQuickText")) << choice << " is not drawn as a text";
            if (shown->property("truncated").toBool())
                EXPECT_NE(shown->property("elide").toInt(), Qt::ElideNone) << choice;
            if (choice.starts_with("MP4")) {
                formatSeen = true;
                EXPECT_FALSE(shown->property("truncated").toBool())
                    << "a picker with room cuts " << choice;
            }
        }
    }
    EXPECT_GT(pickers, 10);
    EXPECT_TRUE(formatSeen) << "the Screen Recording page's Format picker was not found";
}

// A question asked before something is deleted dims the page behind it, on every page that asks
// one: the island pages' questions stood over rows drawn as brightly as before.
TEST_F(SettingsWindowLookTest, QuestionsDimThePageBehindThem) {
    const QColor page(0xf5, 0xf5, 0xf7);
    for (const char* name :
         {"IslandSettingsPage-clipboard-confirmClear",
          "IslandSettingsPage-screenshots-confirmClear",
          "IslandSettingsPage-colorPicker-confirmClear", "HistorySettingsView-retentionQuestion"}) {
        SCOPED_TRACE(name);
        auto view = load(name);
        if (!view)
            continue;
        const QImage shown = view->grab();
        ASSERT_FALSE(shown.isNull());
        // A corner of the page, away from the question in the middle.
        const QColor corner = shown.pixelColor(2, shown.height() - 3);
        EXPECT_LT(corner.lightness(), page.lightness() - 30) << corner.name().toStdString();
    }
}

// Every question the program asks is its one dialog, with the main action last, at the right, as
// the desktop's dialogs have it, its other buttons before it on the same line: the clipboard's
// stood "Clear History | Cancel", the markup editor's "Keep Changes | Don't Keep | Cancel", and
// the calendar's explainer was a panel of its own.
TEST_F(SettingsWindowLookTest, QuestionsAreOneDialogWithTheMainActionLastAtTheRight) {
    const struct {
        const char* view;
        std::vector<std::string> buttons;  // left to right
    } cases[] = {
        {"IslandSettingsPage-clipboard-confirmClear", {"Cancel", "Clear History"}},
        {"HistorySettingsView-retentionQuestion", {"Cancel", "Delete Sessions"}},
        {"AssistantSettingsView-retentionQuestion", {"Cancel", "Delete Sessions"}},
        {"CalendarSettingsView-explainer", {"Not Now", "Continue"}},
        {"MarkupEditorWindowKeepChanges", {"Don’t Keep", "Cancel", "Keep Changes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        auto view = load(c.view);
        if (!view)
            continue;
        const auto popups = shownItems(content(*view), "QQuickPopupItem", [](QQuickItem* item) {
            return item->parent() && isOfType(item->parent(), "QuestionDialog");
        });
        ASSERT_EQ(popups.size(), 1u) << "the question is not the program's dialog";
        auto buttons = shownItems(popups.front(), "PushButton");
        std::sort(buttons.begin(), buttons.end(), [](QQuickItem* a, QQuickItem* b) {
            return sceneRect(*a).left() < sceneRect(*b).left();
        });
        std::vector<std::string> texts;
        for (QQuickItem* button : buttons) {
            texts.push_back(shownText(*button).toStdString());
            EXPECT_NEAR(sceneRect(*button).center().y(), sceneRect(*buttons.front()).center().y(),
                        1)
                << texts.back() << " stands off the buttons' line";
        }
        EXPECT_EQ(texts, c.buttons);
        ASSERT_FALSE(buttons.empty());
        const QRectF dialog = sceneRect(*popups.front());
        EXPECT_GT(sceneRect(*buttons.back()).right(), dialog.right() - 30)
            << "the main action stands short of the dialog's right edge";
    }
}

// The shortcut editor opens under its row, leaving the row's description in sight: it opened under
// the well and covered the description beside it.
TEST_F(SettingsWindowLookTest, TheShortcutEditorLeavesItsRowsDescriptionInSight) {
    auto view = load("ShortcutEditor-available");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = content(*view);
    const auto editors = shownItems(root, "QQuickPopupItem");
    ASSERT_EQ(editors.size(), 1u) << "the editor is not open";
    const QRectF editor = sceneRect(*editors.front());
    int descriptions = 0;
    for (QQuickItem* text : shownItems(root, "QQuickText", [](QQuickItem* item) {
             return item->property("text").toString() ==
                    "Press to open Korvane Settings from any app.";
         })) {
        bool inEditor = false;
        for (QQuickItem* above = text; above; above = above->parentItem())
            inEditor = inEditor || above == editors.front();
        if (inEditor)
            continue;
        ++descriptions;
        EXPECT_FALSE(sceneRect(*text).intersects(editor)) << "the editor covers the description";
    }
    EXPECT_EQ(descriptions, 1);
}

// A labelled field is as tall as its text and stands within its row: the Assistant pane's "Who
// you are", one line of text, stood two lines tall beside its label, over the "Background" label
// of the row below.
TEST_F(SettingsWindowLookTest, ALabelledFieldIsAsTallAsItsTextAndStaysInItsRow) {
    auto view = load("AssistantSettingsView-ready");
    ASSERT_NE(view, nullptr);
    int fields = 0;
    for (QQuickItem* field : shownItems(content(*view), "FormTextArea", [](QQuickItem* item) {
             return isOfType(item->parentItem(), "FieldRow");
         })) {
        ++fields;
        const std::string name = accessibleName(field).toStdString();
        ASSERT_EQ(field->property("lineCount").toInt(), 1) << name;
        EXPECT_LE(field->height(), field->implicitHeight() + 0.5) << name;
        const QRectF row = sceneRect(*field->parentItem());
        const QRectF shown = sceneRect(*field);
        EXPECT_GE(shown.top(), row.top() - 0.5) << name;
        EXPECT_LE(shown.bottom(), row.bottom() + 0.5) << name;
    }
    EXPECT_EQ(fields, 2) << "the Recurring series and Who you are fields are not shown";
}

// The Statistics pane's cards stand one height, with a detail line or without one: a card without
// stood 8 shorter than its neighbours.
TEST_F(SettingsWindowLookTest, TheStatisticsCardsStandOneHeight) {
    auto view = load("StatsSettingsView-active");
    ASSERT_NE(view, nullptr);
    // The cards are the grid's named rectangles; their badges are not named.
    const auto cards = shownItems(content(*view), "QQuickRectangle", [](QQuickItem* item) {
        return isOfType(item->parentItem(), "QQuickGridLayout") && !accessibleName(item).isEmpty();
    });
    ASSERT_GE(cards.size(), 4u) << "the cards are not shown";
    for (QQuickItem* card : cards)
        EXPECT_EQ(card->height(), cards.front()->height()) << accessibleName(card).toStdString();
}

// The Cleanup pane's example boxes stand 10 around their lines, and the second box within the
// pane: "You Say", two lines, stood about 340 high, as if every word took a line, and pushed
// "Korvane Inserts" off the pane's bottom.
TEST_F(SettingsWindowLookTest, ExampleBoxesAreAsTallAsTheirLines) {
    constexpr double kPadding = 10;
    for (const char* name : {"CleanupSettingsView-ready", "CleanupSettingsView-remote",
                             "SettingsWindowView-searchPageTerm"}) {
        SCOPED_TRACE(name);
        auto view = load(name);
        if (!view)
            continue;
        QQuickItem* root = content(*view);
        const auto blocks = shownItems(root, "ExampleBlock");
        ASSERT_EQ(blocks.size(), 2u) << "the example's two blocks are not shown";
        for (QQuickItem* block : blocks) {
            const auto sentences = shownItems(block, "QQuickText", [](QQuickItem* item) {
                return item->property("wrapMode").toInt() != 0 &&
                       item->property("text").toString().size() > 40;
            });
            ASSERT_EQ(sentences.size(), 1u);
            const QQuickItem* sentence = sentences.front();
            const std::string text = sentence->property("text").toString().toStdString();
            const auto boxes = shownItems(block, "QQuickRectangle", [](QQuickItem* item) {
                return item->property("radius").toDouble() > 0;
            });
            ASSERT_EQ(boxes.size(), 1u) << text;
            const QRectF box = sceneRect(*boxes.front());
            const QRectF lines = sceneRect(*sentence);
            const double drawn = sentence->property("contentHeight").toDouble();
            EXPECT_LE(sentence->property("lineCount").toInt(), 3) << text;
            EXPECT_NEAR(box.height(), drawn + 2 * kPadding, 1) << text;
            EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(lines)) << text;
            EXPECT_LE(box.bottom(), sceneRect(*root).bottom()) << text << " runs off the pane";
        }
    }
}

// Every shortcut's key caps stand at the end of its row, in one column down the pane (before the
// switch of a row that has one): the assistant panel's rows, which have no caption, drew their
// caps right after their labels.
TEST_F(SettingsWindowLookTest, ShortcutCapsStandInOneColumnAtTheRowsEnd) {
    auto view = load("ShortcutSettingsView-panelGroup");
    ASSERT_NE(view, nullptr);
    const auto wells = shownItems(content(*view), "ShortcutWell");
    ASSERT_GT(wells.size(), 20u) << "the panel's rows are not shown";
    double end = 0;
    for (QQuickItem* well : wells)
        end = std::max(end, sceneRect(*well).right());
    int ending = 0;
    for (QQuickItem* well : wells) {
        bool switched = false;
        for (QQuickItem* sibling : well->parentItem()->childItems())
            switched = switched || (sibling->isVisible() && isOfType(sibling, "SettingsSwitch"));
        if (switched)
            continue;
        ++ending;
        EXPECT_NEAR(sceneRect(*well).right(), end, 1)
            << "the caps of " << well->property("name").toString().toStdString()
            << " stand short of the row's end";
    }
    EXPECT_GT(ending, 15);
}

// A warning that says what to do stands under its title across the row, read from the left: the
// weather's and the camera's refusals stood right-aligned in a narrow column beside the title.
TEST_F(SettingsWindowLookTest, AWarningStandsUnderItsTitleAcrossTheRow) {
    const struct {
        const char* view;
        const char* warning;
    } cases[] = {
        {"IslandSettingsPage-weather-refused", "Location services are off for Korvane."},
        {"IslandSettingsPage-cameraMirror-refused", "The camera refuses your account."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        auto view = load(c.view);
        if (!view)
            continue;
        QQuickItem* root = content(*view);
        const auto warnings = shownItems(root, "QQuickText", [&](QQuickItem* item) {
            return item->property("text").toString().startsWith(QString::fromUtf8(c.warning));
        });
        ASSERT_EQ(warnings.size(), 1u);
        const QRectF page = sceneRect(*root);
        const QRectF warning = sceneRect(*warnings.front());
        EXPECT_LT(warning.left() - page.left(), page.width() / 4) << "the warning starts far right";
        EXPECT_GT(warning.width(), page.width() / 2) << "the warning stands in a narrow column";
        EXPECT_EQ(warnings.front()->property("horizontalAlignment").toInt(), Qt::AlignLeft);
    }
}

// The sidebar opens 215 wide, and the user drags the line beside it (the pointer takes it a few
// pixels off it) to widen the sidebar for long pane names, up to 280, or back down to the 215 its
// rows need; the detail takes the rest of the window, and the width holds from pane to pane. The
// sidebar was fixed at 215.
TEST_F(SettingsWindowLookTest, TheUserDragsTheSidebarWiderWithinItsBounds) {
    auto view = load("SettingsWindowView");
    ASSERT_NE(view, nullptr);
    auto* settings = qobject_cast<SettingsWindowViewModel*>(view->viewModel());
    ASSERT_NE(settings, nullptr);
    QQuickWindow& window = view->window();
    const auto lists = shownItems(content(*view), "QQuickListView", [](QQuickItem* item) {
        return accessibleName(item) == "Settings";
    });
    ASSERT_EQ(lists.size(), 1u) << "the list of panes is not shown";
    QQuickItem* sidebar = lists.front()->parentItem();
    const auto loaders = shownItems(content(*view), "QQuickLoader");
    ASSERT_EQ(loaders.size(), 1u) << "the pane is not shown";
    // The sidebar's width once the window has laid it out.
    const auto laidOut = [&] {
        QCoreApplication::processEvents();
        window.grabWindow();
        return sidebar->width();
    };
    EXPECT_EQ(laidOut(), 215);
    const struct {
        const char* drag;
        int by;
        double width;
    } drags[] = {
        {.drag = "wider, for a long name", .by = 40, .width = 255},
        {.drag = "past the widest", .by = 100, .width = 280},
        {.drag = "past the narrowest", .by = -200, .width = 215},
        {.drag = "wider again", .by = 35, .width = 250},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.drag);
        const int y = window.height() / 2;
        const QPoint from(static_cast<int>(sidebar->width()) + 3, y);
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QTest::mouseMove(&window, from + QPoint(d.by / 2, 0));
        QTest::mouseMove(&window, from + QPoint(d.by, 0));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(d.by, 0));
        EXPECT_EQ(laidOut(), d.width);
        const QRectF detail = sceneRect(*loaders.front());
        EXPECT_GE(detail.left(), d.width) << "the pane lies under the sidebar";
        EXPECT_EQ(detail.right(), window.width()) << "the pane leaves the window's edge bare";
    }
    for (int pane : {2, 5}) {
        settings->setQuery({});
        settings->chooseRow(pane);
        EXPECT_EQ(laidOut(), 250) << "pane " << settings->title().toStdString();
    }
}

// Korvane has no updater of its own: the General pane offers no update switch or check, where it
// offered "Automatically Check for Updates" and "Check for Updates…" that could do nothing.
TEST_F(SettingsWindowLookTest, TheGeneralPaneOffersNoUpdates) {
    for (const char* name : {"GeneralSettingsView-setUp", "GeneralSettingsView-firstStart"}) {
        SCOPED_TRACE(name);
        auto view = load(name);
        if (!view)
            continue;
        int named = 0;
        for (QQuickItem* item : shownItems(content(*view), "")) {
            const QString text = shownText(*item) + " " + accessibleName(item);
            named += text.trimmed().isEmpty() ? 0 : 1;
            EXPECT_FALSE(text.contains(QStringLiteral("Update"))) << text.toStdString();
        }
        EXPECT_GT(named, 10) << "the pane's texts were not found";
    }
}

}  // namespace
}  // namespace korvane::app
