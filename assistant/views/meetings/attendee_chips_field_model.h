#pragma once

// The attendee chips field's view model (AttendeeChipsField.qml): the chips of a list of names
// that its owner keeps (AttendeeNames) and the draft typed into the field's input. Each action
// applies the field's editing rules (settings/meetings/attendee_chips_edits.h) and writes the new
// list to the owner, never an unchanged one; when the field goes, a pending draft is merged into
// the owner's list on the main loop's next turn, after the field has gone. The input holds one
// name (nameBound); a paste past it, or one of several names, is a list, which the model takes
// apart into chips (PasteTaker) in place of the input holding or cutting it. Of a long list only
// the chips around the field's view and those of its last row are made (attendee_chip_window.h),
// measured in the chips' font: the field's view says where it stands and how its chips are laid
// out. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <string>
#include <vector>

#include "assistant/views/meetings/attendee_chip_window.h"
#include "ui/text/paste_taker.h"

namespace korvane {

struct AttendeeChipsEdit;

// A list of names a page keeps and a field edits: read and written through the page's own
// functions; the page calls changed() when its list changes. The names it shows keep a
// direction one leaves open to that name (a calendar's attendee, an older stored list). Main
// thread.
class AttendeeNames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AttendeeNames are made by the page that keeps the names")
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)

public:
    using Read = std::function<std::vector<std::string>()>;
    using Write = std::function<void(std::vector<std::string>)>;
    AttendeeNames(Read read, Write write, QObject* parent = nullptr);

    QStringList names() const;
    std::vector<std::string> list() const { return read_(); }
    void write(std::vector<std::string> names) { write_(std::move(names)); }
    void changed() { emit namesChanged(); }

signals:
    void namesChanged();

private:
    Read read_;
    Write write_;
};

class AttendeeChipsFieldModel : public QObject, public PasteTaker {
    Q_OBJECT
    Q_INTERFACES(korvane::PasteTaker)
    QML_ELEMENT
    Q_PROPERTY(korvane::AttendeeNames* names READ names WRITE setNames NOTIFY namesChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY placeholderChanged)
    Q_PROPERTY(QString draft READ draft NOTIFY draftChanged)
    // The caller's prompt while the list is empty, "Add who's in the meeting" once it is not.
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(QString inputLabel READ inputLabel CONSTANT)
    // The most characters the input holds: one name's.
    Q_PROPERTY(int nameBound READ nameBound CONSTANT)
    // The chips made, each a map of its shown `name` and its `index` in the list: those around
    // the view, and those of the last row; and the space that stands for the rows before and
    // between them.
    Q_PROPERTY(QVariantList shownChips READ shownChips NOTIFY windowChanged)
    Q_PROPERTY(QVariantList tailChips READ tailChips NOTIFY windowChanged)
    Q_PROPERTY(qreal spaceAbove READ spaceAbove NOTIFY windowChanged)
    Q_PROPERTY(qreal spaceBetween READ spaceBetween NOTIFY windowChanged)
    // How the view lays its chips out: the rows' width and spacing, a chip's height, font and
    // width beside its name, and the input's least width; and the part of the rows the view
    // shows, from the top of the first row.
    Q_PROPERTY(qreal rowWidth READ rowWidth WRITE setRowWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing WRITE setRowSpacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal chipHeight READ chipHeight WRITE setChipHeight NOTIFY layoutChanged)
    Q_PROPERTY(QFont chipFont READ chipFont WRITE setChipFont NOTIFY layoutChanged)
    Q_PROPERTY(qreal chipExtraWidth READ chipExtraWidth WRITE setChipExtraWidth NOTIFY
                   layoutChanged)
    Q_PROPERTY(qreal inputWidth READ inputWidth WRITE setInputWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal viewTop READ viewTop WRITE setViewTop NOTIFY layoutChanged)
    Q_PROPERTY(qreal viewHeight READ viewHeight WRITE setViewHeight NOTIFY layoutChanged)

public:
    explicit AttendeeChipsFieldModel(QObject* parent = nullptr);

    AttendeeNames* names() const { return names_; }
    void setNames(AttendeeNames* names);
    QString prompt() const { return prompt_; }
    void setPrompt(const QString& prompt);
    QString draft() const { return QString::fromStdString(draft_); }
    QVariantList shownChips() const;
    QVariantList tailChips() const;
    qreal spaceAbove() const { return window_.spaceAbove; }
    qreal spaceBetween() const { return window_.spaceBetween; }
    qreal rowWidth() const { return rowWidth_; }
    qreal rowSpacing() const { return rowSpacing_; }
    qreal chipHeight() const { return chipHeight_; }
    QFont chipFont() const { return chipFont_; }
    qreal chipExtraWidth() const { return chipExtraWidth_; }
    qreal inputWidth() const { return inputWidth_; }
    qreal viewTop() const { return viewTop_; }
    qreal viewHeight() const { return viewHeight_; }
    void setRowWidth(qreal width);
    void setRowSpacing(qreal spacing);
    void setChipHeight(qreal height);
    void setChipFont(const QFont& font);
    void setChipExtraWidth(qreal width);
    void setInputWidth(qreal width);
    void setViewTop(qreal top);
    void setViewHeight(qreal height);
    QString placeholder() const;
    static QString inputLabel();
    static int nameBound();

    // The input's text changed to `text` (typed or pasted).
    Q_INVOKABLE void draftEdited(const QString& text);
    // Return in the input.
    Q_INVOKABLE void commitDraft();
    // A click on the name of the chip at `index`.
    Q_INVOKABLE void editChip(int index);
    Q_INVOKABLE void removeChip(int index);
    // Delete in the input; true when the field took the key.
    Q_INVOKABLE bool deleteBackward();
    // A paste past the input's bound: its names become chips, each cut to a name's bound. Says
    // what of it was cut or left out.
    QString takePaste(const QString& text, bool cut) override;
    // A paste that fits but holds a separator is a list: each of its names becomes a chip, the
    // last one too, as a longer paste's do.
    bool takesApart(const QString& text) const override;
    // The field is going away.
    Q_INVOKABLE void commitOnDisappear();
    // The tooltip and accessible name of a chip's remove button.
    Q_INVOKABLE static QString removeLabel(const QString& name);
    Q_INVOKABLE static QString editTip();

signals:
    void namesChanged();
    void draftChanged();
    void placeholderChanged();
    // The input should take the keyboard focus.
    void focusRequested();
    void windowChanged();
    void layoutChanged();

private:
    std::vector<std::string> current() const;
    void apply(AttendeeChipsEdit edit);
    void setDraft(std::string draft);
    // The list changed: its names are shown and measured anew.
    void namesMoved();
    // Sets a layout value, and finds the chips to make when it changed.
    void setLayoutValue(qreal& value, qreal to);
    void placeWindow();
    QVariantList chips(int from, int to) const;

    QPointer<AttendeeNames> names_;
    QString prompt_;
    std::string draft_;
    QMetaObject::Connection watch_;
    // The names as the chips show them, and each chip's width.
    QStringList shown_;
    std::vector<double> widths_;
    AttendeeChipWindow window_;
    qreal rowWidth_ = 0;
    qreal rowSpacing_ = 0;
    qreal chipHeight_ = 0;
    QFont chipFont_;
    qreal chipExtraWidth_ = 0;
    qreal inputWidth_ = 0;
    qreal viewTop_ = 0;
    qreal viewHeight_ = 0;
};

}  // namespace korvane
