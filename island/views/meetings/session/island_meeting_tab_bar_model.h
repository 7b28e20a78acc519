#pragma once

// IslandMeetingTabBarModel: the meeting session panel's tab bar and its write button as QML draws
// them, over the meetings coordinator, the settings and the Meetings page's navigation: one entry
// per tab (an IslandMeetingTabRow: the Transcript tab's red dot while the shown conversation
// is captured), the accessory of the chosen tab (the write button, the transcript's tools or
// none), and the write button (Stop while a write-up runs, else the capsule of the write-up in
// force with its tooltip, and the chooser toggle). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "core/observable.h"
#include "island/views/controls/choices/island_chip_rows.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class IslandMeetingsNavigation;

class IslandMeetingTabBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meeting session panel")
public:
    // The chosen tab's accessory, as QML compares it (IslandMeetingTabBarModel.Write, ...).
    enum Accessory { NoAccessory, Write, Transcript };
    Q_ENUM(Accessory)

private:
    Q_PROPERTY(QList<korvane::IslandMeetingTabRow> tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(Accessory accessory READ accessory NOTIFY tabsChanged)
    Q_PROPERTY(bool writeShowsStop READ writeShowsStop NOTIFY writeButtonChanged)
    Q_PROPERTY(QString writeTitle READ writeTitle NOTIFY writeButtonChanged)
    Q_PROPERTY(QString writeSymbol READ writeSymbol NOTIFY writeButtonChanged)
    Q_PROPERTY(QString writeHelp READ writeHelp NOTIFY writeButtonChanged)
    Q_PROPERTY(bool writeEnabled READ writeEnabled NOTIFY writeButtonChanged)
    Q_PROPERTY(bool choosingOutput READ choosingOutput NOTIFY writeButtonChanged)

public:
    // The three outlive the model.
    IslandMeetingTabBarModel(AssistantCoordinator& coordinator, AppSettings& settings,
                             IslandMeetingsNavigation& navigation, QObject* parent = nullptr);
    ~IslandMeetingTabBarModel() override;

    QList<IslandMeetingTabRow> tabs() const;
    Accessory accessory() const;
    bool writeShowsStop() const;
    QString writeTitle() const;
    QString writeSymbol() const;
    QString writeHelp() const;
    bool writeEnabled() const;
    bool choosingOutput() const;

    // Picks the tab at `index` by hand (0 Notes, 1 Transcript, 2 Setup).
    Q_INVOKABLE void choose(int index);
    // The write button: write the meeting up (nothing while it cannot start), stop the write-up,
    // open or close the chooser of other write-ups.
    Q_INVOKABLE void write();
    Q_INVOKABLE void stopWriting();
    Q_INVOKABLE void toggleChooser();

signals:
    void tabsChanged();
    void writeButtonChanged();

private:
    AssistantCoordinator& coordinator_;
    AppSettings& settings_;
    IslandMeetingsNavigation& navigation_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
