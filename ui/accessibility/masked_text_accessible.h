#pragma once

// A text field that hides what is typed in it (a TextInput or TextField whose echoMode is not
// Normal) as a screen reader reads it, the way GTK's password entries read: a "password text"
// under its Accessible.name and description whose text is what the field shows, one mask
// character for each character typed ("sk-proj-1" reads "●●●●●●●●●"; nothing under NoEcho),
// never the typed text. Qt Quick 6.4 describes such a field by its `text` property, so that any
// program on the session's accessibility bus could read a key typed into it. The caret, the
// focus and the SetFocus action are offered as Qt offers them for any text field (a position in
// the mask is the same position in the text); the field is not edited through the bus, as Qt
// offers no such editing for any text field either.
//
// Made by the factory installMaskedTextAccessibility() puts in place
// (masked_text_accessibility.h), never by hand. Main thread.

#include <QAccessibleObject>
#include <QString>

class QQuickItem;

namespace korvane::ui {

class MaskedTextAccessible final : public QAccessibleObject,
                                   public QAccessibleTextInterface,
                                   public QAccessibleActionInterface {
public:
    // `field` is a QQuickTextInput (or a type built on it); it outlives the description, which
    // Qt's accessibility cache deletes with it.
    explicit MaskedTextAccessible(QQuickItem* field);

    // Whether `field` (a QQuickTextInput) hides what is typed in it.
    static bool hidesText(const QObject& field);

    // The description.
    QWindow* window() const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text, as the mask reads.
    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

    // The actions.
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QQuickItem* field() const;
    QString shown() const;
};

}  // namespace korvane::ui
