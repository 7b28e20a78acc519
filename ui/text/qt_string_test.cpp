// Outside text as Qt lays it out beside the program's own words: an override it leaves open,
// closed by outsideQtString, turns round only its own text, where it had turned round everything
// drawn after it in the same line ("Bobbat yaR" for a title "Bob\u202eRay" and " tab").

#include "ui/text/qt_string.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>
#include <QTextLine>
#include <vector>

#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// Where each character of `text` from `from` on stands in a one-line layout, left to right.
std::vector<qreal> placesOf(const QString& text, int from) {
    QTextLayout layout(text, QFont());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> places;
    for (int i = from; i < text.size(); ++i)
        places.push_back(line.cursorToX(i));
    return places;
}

bool leftToRight(const std::vector<qreal>& places) {
    for (std::size_t i = 1; i < places.size(); ++i)
        if (places[i] <= places[i - 1])
            return false;
    return true;
}

TEST(OutsideQtStringTest, AnOpenOverrideTurnsRoundOnlyItsOwnText) {
    ui::testing::testApplication();
    const char title[] = "Bob\u202eRay";
    const QString raw = ui::qtString(title) + QStringLiteral(" tab");
    const QString shown = ui::outsideQtString(title) + QStringLiteral(" tab");
    // The words after the title: " tab" read backwards after the raw title, as they are after it.
    EXPECT_FALSE(leftToRight(placesOf(raw, static_cast<int>(raw.size()) - 3)));
    EXPECT_TRUE(leftToRight(placesOf(shown, static_cast<int>(shown.size()) - 3)));
}

}  // namespace
}  // namespace korvane
