#pragma once

// IslandMeetingSessionHeaderModel: the meeting session panel's header as QML draws it
// (IslandMeetingSessionHeader.qml), over IslandMeetingSessionHeader: the icon, the title or the
// name field, the time, guests and labels of the details line, the recordings stepper and the
// label button. It redraws whenever the header's view or rename state changes. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/meetings/session/island_meeting_session_header.h"
#include "island/views/controls/choices/island_chip_rows.h"

namespace korvane {

class IslandMeetingSessionHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meeting session panel")

    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(bool untitled READ untitled NOTIFY viewChanged)
    Q_PROPERTY(bool canRename READ canRename NOTIFY viewChanged)
    Q_PROPERTY(QString titleTooltip READ titleTooltip NOTIFY viewChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY viewChanged)
    Q_PROPERTY(int guestCount READ guestCount NOTIFY viewChanged)
    Q_PROPERTY(QString guestsAccessibilityText READ guestsAccessibilityText NOTIFY viewChanged)
    // One IslandLabelChipRow per chip: name, color (the label's palette colour).
    Q_PROPERTY(QList<korvane::IslandLabelChipRow> labelChips READ labelChips NOTIFY viewChanged)
    Q_PROPERTY(QString moreLabelsText READ moreLabelsText NOTIFY viewChanged)
    Q_PROPERTY(bool canLabel READ canLabel NOTIFY viewChanged)
    Q_PROPERTY(bool capturing READ capturing NOTIFY viewChanged)
    // "waveform" while capturing, else "list.clipboard".
    Q_PROPERTY(QString icon READ icon NOTIFY viewChanged)
    Q_PROPERTY(bool hasStepper READ hasStepper NOTIFY viewChanged)
    Q_PROPERTY(QString stepperText READ stepperText NOTIFY viewChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY viewChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY viewChanged)
    Q_PROPERTY(bool renaming READ renaming NOTIFY renameChanged)
    Q_PROPERTY(bool nameFocused READ nameFocused NOTIFY renameChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY renameChanged)

public:
    explicit IslandMeetingSessionHeaderModel(IslandMeetingSessionHeaderInputs inputs,
                                             QObject* parent = nullptr);

    QString title() const { return text(view().title); }
    bool untitled() const { return view().untitled; }
    bool canRename() const { return view().canRename; }
    QString titleTooltip() const { return text(view().titleTooltip); }
    QString timeText() const { return text(view().timeText.value_or(std::string())); }
    int guestCount() const { return static_cast<int>(view().guestCount); }
    QString guestsAccessibilityText() const { return text(view().guestsAccessibilityText); }
    QList<IslandLabelChipRow> labelChips() const;
    QString moreLabelsText() const { return text(view().moreLabelsText); }
    bool canLabel() const { return view().canLabel; }
    bool capturing() const { return view().capturing; }
    QString icon() const;
    bool hasStepper() const { return view().stepper.has_value(); }
    QString stepperText() const;
    bool canGoBack() const { return view().stepper && view().stepper->canGoBack; }
    bool canGoForward() const { return view().stepper && view().stepper->canGoForward; }
    bool renaming() const { return header_.renaming.get(); }
    bool nameFocused() const { return header_.nameFocused.get(); }
    QString name() const { return text(header_.name.get()); }
    void setName(const QString& name);

    IslandMeetingSessionHeader& header() { return header_; }

    Q_INVOKABLE void beginRename() { header_.beginRename(); }
    Q_INVOKABLE void commitRename() { header_.commitRename(); }
    Q_INVOKABLE void cancelRename() { header_.cancelRename(); }
    Q_INVOKABLE void showPreviousRecording() { header_.showPreviousRecording(); }
    Q_INVOKABLE void showNextRecording() { header_.showNextRecording(); }
    Q_INVOKABLE void openLabelPicker() { header_.openLabelPicker(); }

signals:
    void viewChanged();
    void renameChanged();

private:
    static QString text(const std::string& text) { return QString::fromStdString(text); }
    const IslandMeetingSessionHeader::View& view() const { return header_.view.get(); }

    IslandMeetingSessionHeader header_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
