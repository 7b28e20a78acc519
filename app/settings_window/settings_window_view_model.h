#pragma once

// SettingsWindowViewModel: the settings window's list of panes and the page of the chosen one.
// The list holds the panes whose page exists (AI Assistant, Calendar, History); the program asking
// for another one (the island's settings links) gets the window saying that pane is not there
// yet. Each time a pane is chosen its page is made afresh, so the page's own flags start cleared.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_router.h"

namespace korvane {

// One pane of the window's list: its title and its symbol.
struct SettingsPaneRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString title;
    QString symbol;

    bool operator==(const SettingsPaneRow&) const = default;
};

class SettingsWindowViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    // In list order.
    Q_PROPERTY(QList<korvane::SettingsPaneRow> panes READ panes CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY pageChanged)
    // The chosen pane's page, for its QML file ("CalendarSettingsView.qml").
    Q_PROPERTY(QObject* page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString pageSource READ pageSource NOTIFY pageChanged)
    // Over the page, after the program asked for a pane the window does not have yet ("The
    // Island settings are not in this version of Korvane yet."); empty otherwise. Choosing a
    // pane clears it.
    Q_PROPERTY(QString missingPaneNotice READ missingPaneNotice NOTIFY noticeChanged)

public:
    // One pane the window lists, with the maker of its page.
    struct Pane {
        SettingsPane pane;
        const char* title;  // English, looked up under the "SettingsWindow" context
        const char* symbol;
        QString source;
        std::function<std::unique_ptr<QObject>()> makePage;
        // The one page of the pane it stands for ("downloads" of the island's); null: the whole
        // pane.
        const char* page = nullptr;

        bool stands(SettingsPane asked, const std::optional<std::string>& askedPage) const;
    };

    // Opens on the first pane.
    explicit SettingsWindowViewModel(std::vector<Pane> panes, QObject* parent = nullptr);
    ~SettingsWindowViewModel() override;

    QList<SettingsPaneRow> panes() const;
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QObject* page() const { return page_.get(); }
    QString pageSource() const;

    QString missingPaneNotice() const { return missingPaneNotice_; }

    // Shows `pane` with a new page; a pane the window does not list keeps the current one and
    // says that the pane is not there yet.
    void open(SettingsPane pane, const std::optional<std::string>& page = std::nullopt);
    // Whether the window lists `pane`.
    bool lists(SettingsPane pane) const;
    // Whether the window has that place: a pane it lists whole, or the pane's page it lists.
    bool has(SettingsPane pane, const std::optional<std::string>& page) const;

signals:
    void pageChanged();
    void noticeChanged();

private:
    void makePage(int index);

    std::vector<Pane> panes_;
    int current_ = -1;
    std::unique_ptr<QObject> page_;
    QString missingPaneNotice_;
};

// What the window says when asked for `pane` without having it, in the interface language.
std::string settingsPaneMissingText(SettingsPane pane);

}  // namespace korvane
