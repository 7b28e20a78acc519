// ThemeColours' colours by the roles and panel bases view models name, handed to it as QML reads
// them from the view models: each one's own colour, and each known to QML by the name it
// compares.

#include "ui/theme_colour_roles.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "ui/testing/test_application.h"

Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

class ThemeColourRolesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ThemeColourRolesTest() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Korvane.Ui

            QtObject {
                function meeting(role) { return ThemeColourRoles.islandMeetingColour(role) }
                function named(name) { return ThemeColours[name] }
                function meetingRole(name) { return IslandMeetingColourRole[name] }
                function panel(base) { return ThemeColourRoles.panelColour({base: base, opacity: 0.5}) }
                function panelBase(name) { return PanelColourBase[name] }
            }
        )",
                          QUrl());
        probe.reset(component.create());
        EXPECT_NE(probe, nullptr) << component.errorString().toStdString();
    }

    QVariant call(const char* function, const QVariant& argument) const {
        QVariant result;
        QMetaObject::invokeMethod(probe.get(), function, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, argument));
        return result;
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> probe;
};

TEST_F(ThemeColourRolesTest, EachMeetingRoleGivesItsOwnColour) {
    ASSERT_NE(probe, nullptr);
    struct Case {
        IslandMeetingColourRole::Role role;
        const char* name;
        QColor colour;
    };
    const Case cases[] = {
        {IslandMeetingColourRole::MeetingBlue, "MeetingBlue",
         call("named", QStringLiteral("islandMeetingBlue")).value<QColor>()},
        {IslandMeetingColourRole::RecordingRed, "RecordingRed",
         call("named", QStringLiteral("islandRecordingRed")).value<QColor>()},
        {IslandMeetingColourRole::DimmedWhite, "DimmedWhite", QColor::fromRgbF(1, 1, 1, 0.6f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(call("meetingRole", QString::fromUtf8(c.name)).toInt(), c.role);
        const QColor shown = call("meeting", static_cast<int>(c.role)).value<QColor>();
        ASSERT_TRUE(shown.isValid());
        EXPECT_EQ(shown.rgba(), c.colour.rgba());
    }
    EXPECT_NE(cases[0].colour, cases[1].colour) << "blue and red are two colours";
}

TEST_F(ThemeColourRolesTest, EachPanelBaseGivesItsColourAtTheOpacityGiven) {
    ASSERT_NE(probe, nullptr);
    struct Case {
        PanelColourBase::Base base;
        const char* name;
        const char* themeColour;
    };
    const Case cases[] = {
        {PanelColourBase::White, "White", "islandText"},
        {PanelColourBase::Black, "Black", "islandFill"},
        {PanelColourBase::Accent, "Accent", "assistantAccent"},
        {PanelColourBase::StopRed, "StopRed", "stopRed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(call("panelBase", QString::fromUtf8(c.name)).toInt(), c.base);
        QColor expected = call("named", QString::fromUtf8(c.themeColour)).value<QColor>();
        ASSERT_TRUE(expected.isValid());
        expected.setAlphaF(0.5f);
        EXPECT_EQ(call("panel", static_cast<int>(c.base)).value<QColor>().rgba(), expected.rgba());
    }
}

}  // namespace
}  // namespace korvane
