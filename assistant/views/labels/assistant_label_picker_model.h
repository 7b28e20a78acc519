#pragma once

// AssistantLabelPickerModel: the label picker card as QML draws it, over AssistantLabelPicker: its
// header, the filter-or-create field, the colour row, the create row and one row per series with
// its dot, count, mark and help, the list height and the notes. It redraws whenever the store, the
// coordinator's live labels or the label colours change. `closeRequested` asks the host to remove
// the card. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "assistant/labels/assistant_label_picker.h"
#include "core/observable.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {

// A series row of the picker: its name and key, the count as shown, its mark (an
// AssistantLabelPickerModel::RowState), whether it acts, its help and its dot's colour.
struct AssistantLabelPickerRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(int state MEMBER state)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString name{};
    QString key{};
    QString countText{};
    int state = 0;
    bool enabled = false;
    QString help{};
    QColor color{};

    bool operator==(const AssistantLabelPickerRow&) const = default;
};

class AssistantLabelPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the card's host")
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY viewChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY viewChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY viewChanged)
    // The most the name field holds: what a label keeps.
    Q_PROPERTY(int labelBound READ labelBound CONSTANT)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY viewChanged)
    Q_PROPERTY(bool atCap READ atCap NOTIFY viewChanged)
    Q_PROPERTY(QString createText READ createText NOTIFY viewChanged)
    Q_PROPERTY(int swatchSelection READ swatchSelection WRITE setSwatchSelection NOTIFY viewChanged)
    Q_PROPERTY(QList<korvane::AssistantLabelPickerRow> rows READ rows NOTIFY viewChanged)
    Q_PROPERTY(bool showsList READ showsList NOTIFY viewChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY viewChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY viewChanged)
    Q_PROPERTY(QString limitNote READ limitNote NOTIFY viewChanged)
    Q_PROPERTY(QString unusableNote READ unusableNote NOTIFY viewChanged)

public:
    // A row's mark: none, mixed (some of the sessions carry the label) or on.
    enum class RowState { Off, Mixed, On };
    Q_ENUM(RowState)

    // `picker` reads the store, the coordinator and the settings given to it, which outlive the
    // model, as do `labelsChanged` and `colorsChanged`, the observables it redraws on.
    AssistantLabelPickerModel(AssistantLabelPicker picker, AppSettings& settings,
                              AssistantSessionStore& store,
                              Observable<std::vector<std::string>>& liveLabels,
                              QObject* parent = nullptr);

    QString title() const { return text(view_.title); }
    QString subtitle() const { return text(view_.subtitle); }
    QString placeholder() const { return text(view_.placeholder); }
    QString query() const { return text(picker_.query); }
    void setQuery(const QString& query);
    int labelBound() const { return kLongestAssistantLabel; }
    bool canCreate() const { return view_.canCreate; }
    bool atCap() const { return view_.atCap; }
    QString createText() const { return text(view_.createText); }
    int swatchSelection() const { return view_.swatchSelection; }
    void setSwatchSelection(int index);
    QList<AssistantLabelPickerRow> rows() const { return rows_; }
    bool showsList() const { return view_.rowCount >= 1; }
    double listHeight() const { return view_.listHeight; }
    QString hint() const { return text(view_.hint.value_or(std::string())); }
    QString limitNote() const { return text(view_.limitNote.value_or(std::string())); }
    QString unusableNote() const { return text(view_.unusableNote.value_or(std::string())); }
    const AssistantLabelPicker::View& view() const { return view_; }

    Q_INVOKABLE void toggle(const QString& name);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void close() { emit closeRequested(); }

signals:
    void viewChanged();
    void closeRequested();

private:
    static QString text(const std::string& text) { return QString::fromStdString(text); }
    void redraw();

    AppSettings& settings_;
    AssistantLabelPicker picker_;
    AssistantLabelPicker::View view_;
    QList<AssistantLabelPickerRow> rows_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
