#pragma once

// IslandMeetingSetupTabModel: the meeting session panel's Setup tab as QML draws it
// (IslandMeetingSetupTab.qml), over IslandMeetingSetupTab: the setup state badge and its chips,
// the output chips, the participants (with the attendee field's chips and draft), role,
// background, the series label, the calendar meeting and the language and model pickers. It
// redraws whenever the tab's view changes. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "assistant/views/meetings/attendee_chips_field_model.h"
#include "core/observable.h"
#include "island/meetings/session/island_meeting_setup_tab.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {

class IslandMeetingSetupTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meeting session panel")

    Q_PROPERTY(bool followsDefaults READ followsDefaults NOTIFY viewChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY viewChanged)
    Q_PROPERTY(QString badgeTooltip READ badgeTooltip NOTIFY viewChanged)
    // One IslandChipRow per kind of write-up, in order: title, symbol, help, marked.
    Q_PROPERTY(QList<korvane::IslandChipRow> outputs READ outputs NOTIFY viewChanged)
    Q_PROPERTY(QStringList guests READ guests NOTIFY viewChanged)
    // The participants as the attendee field edits them.
    Q_PROPERTY(korvane::AttendeeNames* guestNames READ guestNames CONSTANT)
    Q_PROPERTY(bool guestsFromCalendar READ guestsFromCalendar NOTIFY viewChanged)
    Q_PROPERTY(QString partialGuestsText READ partialGuestsText NOTIFY viewChanged)
    Q_PROPERTY(QString participantsHelp READ participantsHelp NOTIFY viewChanged)
    Q_PROPERTY(bool hasCalendar READ hasCalendar NOTIFY viewChanged)
    Q_PROPERTY(QString calendarTitle READ calendarTitle NOTIFY viewChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY viewChanged)
    Q_PROPERTY(QString background READ background WRITE setBackground NOTIFY viewChanged)
    Q_PROPERTY(QString seriesLabel READ seriesLabel WRITE setSeriesLabel NOTIFY viewChanged)
    Q_PROPERTY(QString seriesLabelError READ seriesLabelError NOTIFY viewChanged)
    // The most the series label's field holds: a label's length.
    Q_PROPERTY(int labelBound READ labelBound CONSTANT)
    Q_PROPERTY(QString languageValue READ languageValue NOTIFY viewChanged)
    Q_PROPERTY(bool choosingLanguage READ choosingLanguage NOTIFY viewChanged)
    // One IslandSetupChoiceRow per language, then per model: key, title, marked.
    Q_PROPERTY(
        QList<korvane::IslandSetupChoiceRow> languageRows READ languageRows NOTIFY viewChanged)
    Q_PROPERTY(QString modelSummary READ modelSummary NOTIFY viewChanged)
    Q_PROPERTY(bool choosingModel READ choosingModel NOTIFY viewChanged)
    Q_PROPERTY(QList<korvane::IslandSetupChoiceRow> modelRows READ modelRows NOTIFY viewChanged)

public:
    explicit IslandMeetingSetupTabModel(IslandMeetingSetupTabInputs inputs,
                                        QObject* parent = nullptr);

    bool followsDefaults() const { return view().followsDefaults; }
    QString badgeText() const;
    QString badgeTooltip() const;
    QList<IslandChipRow> outputs() const;
    QStringList guests() const;
    bool guestsFromCalendar() const { return view().guestsFromCalendar; }
    QString partialGuestsText() const { return text(view().partialGuestsText); }
    QString participantsHelp() const { return text(view().participantsHelp); }
    bool hasCalendar() const { return view().calendarTitle.has_value(); }
    QString calendarTitle() const { return text(view().calendarTitle.value_or(std::string())); }
    QString role() const { return text(view().role); }
    void setRole(const QString& role);
    QString background() const { return text(view().background); }
    void setBackground(const QString& background);
    QString seriesLabel() const { return text(view().seriesLabel); }
    QString seriesLabelError() const { return text(view().seriesLabelError); }
    void setSeriesLabel(const QString& label);
    static int labelBound() { return kLongestAssistantLabel; }
    QString languageValue() const { return text(view().languageValue); }
    bool choosingLanguage() const { return view().choosingLanguage; }
    QList<IslandSetupChoiceRow> languageRows() const { return rows(view().languageRows); }
    QString modelSummary() const { return text(view().modelSummary); }
    bool choosingModel() const { return view().choosingModel; }
    QList<IslandSetupChoiceRow> modelRows() const { return rows(view().modelRows); }

    IslandMeetingSetupTab& tab() { return tab_; }

    Q_INVOKABLE void appear() { tab_.appear(); }
    Q_INVOKABLE void saveAsDefaults() { tab_.saveAsDefaults(); }
    Q_INVOKABLE void useDefaults() { tab_.useDefaults(); }
    // The output chip at `index` of `outputs`.
    Q_INVOKABLE void chooseOutput(int index);
    Q_INVOKABLE void revertGuests() { tab_.revertGuests(); }
    Q_INVOKABLE void unlinkMeeting() { tab_.unlinkMeeting(); }
    Q_INVOKABLE void toggleLanguageList() { tab_.toggleLanguageList(); }
    Q_INVOKABLE void toggleModelList() { tab_.toggleModelList(); }
    Q_INVOKABLE void chooseLanguage(const QString& code) {
        tab_.chooseLanguage(code.toStdString());
    }
    Q_INVOKABLE void chooseModel(const QString& id) { tab_.chooseModel(id.toStdString()); }
    Q_INVOKABLE void manageModels() { tab_.manageModels(); }
    Q_INVOKABLE void openAssistantSettings() { tab_.openAssistantSettings(); }

    AttendeeNames* guestNames() const { return guestNames_; }

signals:
    void viewChanged();

private:
    static QString text(const std::string& text) { return QString::fromStdString(text); }
    static QList<IslandSetupChoiceRow> rows(
        const std::vector<IslandMeetingSetupTab::ChoiceRow>& rows);
    const IslandMeetingSetupTab::View& view() const { return tab_.view.get(); }
    IslandMeetingSetupTab tab_;
    AttendeeNames* guestNames_;
    Subscription watch_;
};

}  // namespace korvane
