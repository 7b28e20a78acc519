#pragma once

// The attendee chips field's view model (AttendeeChipsField.qml): the chips of a list of names
// that its owner keeps (AttendeeNames) and the draft typed into the field's input. Each action
// applies the field's editing rules (settings/meetings/attendee_chips_edits.h) and writes the new
// list to the owner, never an unchanged one; when the field goes, a pending draft is merged into
// the owner's list on the main loop's next turn, after the field has gone. The input holds one
// name (nameBound); a paste past it is a list of names, which the model takes apart into chips
// (PasteTaker) in place of the input cutting it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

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

public:
    explicit AttendeeChipsFieldModel(QObject* parent = nullptr);

    AttendeeNames* names() const { return names_; }
    void setNames(AttendeeNames* names);
    QString prompt() const { return prompt_; }
    void setPrompt(const QString& prompt);
    QString draft() const { return QString::fromStdString(draft_); }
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

private:
    std::vector<std::string> current() const;
    void apply(AttendeeChipsEdit edit);
    void setDraft(std::string draft);

    QPointer<AttendeeNames> names_;
    QString prompt_;
    std::string draft_;
    QMetaObject::Connection watch_;
};

}  // namespace korvane
