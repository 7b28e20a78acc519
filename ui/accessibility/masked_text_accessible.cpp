#include "ui/accessibility/masked_text_accessible.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>
#include <algorithm>

#include "ui/accessibility/accessible_attached.h"
#include "ui/accessibility/accessible_item_tree.h"

namespace korvane::ui {

namespace {

// TextInput.EchoMode's values, which Qt Quick keeps in a private header.
constexpr int kEchoNormal = 0;
constexpr int kEchoNothing = 1;

// What `field` shows for `length` typed characters: its password character that many times,
// nothing when it echoes nothing at all.
QString maskOf(const QObject& field, qsizetype length) {
    if (field.property("echoMode").toInt() == kEchoNothing)
        return {};
    const QString character = field.property("passwordCharacter").toString();
    return QString(length, character.isEmpty() ? QChar(u'*') : character.front());
}

}  // namespace

MaskedTextAccessible::MaskedTextAccessible(QQuickItem* field) : QAccessibleObject(field) {}

bool MaskedTextAccessible::hidesText(const QObject& field) {
    return field.property("echoMode").toInt() != kEchoNormal;
}

QQuickItem* MaskedTextAccessible::field() const {
    return static_cast<QQuickItem*>(object());
}

// What the field shows, whatever it shows for a moment: a field that shows the last character
// typed for a while (a platform's password mask delay) reads as masks all the same.
QString MaskedTextAccessible::shown() const {
    return maskOf(*field(), field()->property("length").toInt());
}

QWindow* MaskedTextAccessible::window() const {
    return field()->window();
}

QRect MaskedTextAccessible::rect() const {
    return accessibleFrame(*field());
}

QAccessibleInterface* MaskedTextAccessible::parent() const {
    return accessibleParent(*field());
}

QString MaskedTextAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return accessibleText(*field(), "name");
        case QAccessible::Description:
            return accessibleText(*field(), "description");
        case QAccessible::Value:
            return shown();
        default:
            return {};
    }
}

QAccessible::State MaskedTextAccessible::state() const {
    const QQuickItem* item = field();
    QAccessible::State state;
    const QRect frame = rect();
    const QWindow* shownIn = item->window();
    state.invisible = frame.isNull() || !shownIn || !shownIn->isVisible();
    state.offscreen = !shownIn || !frame.intersects(shownIn->geometry());
    state.disabled = !item->isEnabled();
    state.focusable = true;
    state.focused = item->hasActiveFocus();
    state.passwordEdit = true;
    state.readOnly = item->property("readOnly").toBool();
    state.editable = !state.readOnly;
    return state;
}

void* MaskedTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

void MaskedTextAccessible::selection(int index, int* start, int* end) const {
    *start = 0;
    *end = 0;
    if (index != 0)
        return;
    const int count = characterCount();
    const int first = std::min(field()->property("selectionStart").toInt(), count);
    const int last = std::min(field()->property("selectionEnd").toInt(), count);
    if (first != last) {
        *start = first;
        *end = last;
    }
}

int MaskedTextAccessible::selectionCount() const {
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    return start != end ? 1 : 0;
}

// Within the mask: a field that echoes nothing keeps its caret at the start, which would
// otherwise tell how many characters were typed.
int MaskedTextAccessible::cursorPosition() const {
    return std::min(field()->property("cursorPosition").toInt(), characterCount());
}

void MaskedTextAccessible::setCursorPosition(int position) {
    field()->setProperty("cursorPosition", position);
}

QString MaskedTextAccessible::text(int start, int end) const {
    const QString mask = shown();
    // -1 reaches the end, as in the AT-SPI call.
    const qsizetype last = end < 0 ? mask.size() : std::min<qsizetype>(end, mask.size());
    const qsizetype first = std::clamp<qsizetype>(start, 0, last);
    return mask.mid(first, last - first);
}

int MaskedTextAccessible::characterCount() const {
    return static_cast<int>(shown().size());
}

QString MaskedTextAccessible::attributes(int offset, int* start, int* end) const {
    *start = offset;
    *end = offset;
    return {};
}

QStringList MaskedTextAccessible::actionNames() const {
    return {QAccessibleActionInterface::setFocusAction()};
}

void MaskedTextAccessible::doAction(const QString& action) {
    if (action == QAccessibleActionInterface::setFocusAction())
        field()->forceActiveFocus();
}

}  // namespace korvane::ui
