#pragma once

// IslandChatFieldModel: the decisions of the island chat's text field (IslandChatField.qml), a
// TextArea in a ScrollView that grows with its text up to six lines and then scrolls:
//  - keys: Return or Enter sends (with Shift or Alt it breaks the line instead), Tab and
//    Shift+Tab move the focus to the next or previous control, Escape goes on to the island
//    panel; every other key types as usual;
//  - the host's text replaces the field's only when it differs and no input-method composition
//    is under way (a replacement during one waits for its end);
//  - the field's height for its text and width, measured with the field's font and kept for the
//    last text and width, and the flash of its scrollers when the text grows past six lines.
// The font (the system font at 14) and its line height are read once per process. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>

namespace korvane {

class IslandChatFieldHeight;
class TextMeasurer;

class IslandChatFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fontSize READ fontSize CONSTANT)
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT)

public:
    // What a key does in the field, as keyAction() names it.
    enum class KeyAction { none, submit, lineBreak, cancel, nextField, previousField };

    explicit IslandChatFieldModel(QObject* parent = nullptr);
    // Measures with `measurer` (outliving the model) at `lineHeight`, for tests.
    IslandChatFieldModel(const TextMeasurer& measurer, double lineHeight,
                         QObject* parent = nullptr);
    ~IslandChatFieldModel() override;

    double fontSize() const;
    double lineHeight() const { return lineHeight_; }

    static KeyAction keyActionOf(int key, Qt::KeyboardModifiers modifiers);
    // keyActionOf as QML reads it: "submit", "lineBreak", "cancel", "nextField",
    // "previousField", or "" for a key the field types as usual.
    Q_INVOKABLE QString keyAction(int key, int modifiers) const;

    // Whether the host's `bound` text replaces the `shown` one now.
    Q_INVOKABLE bool replaces(const QString& shown, const QString& bound, bool composing) const;

    // The field's height for `text` at `width`; -1 (no answer) for a width that is not finite
    // or not above 0. A text that grows past six lines flashes the scrollers on the next turn of
    // the event loop.
    Q_INVOKABLE double height(const QString& text, double width);

    int measurementsForTest() const;

signals:
    void flashScrollers();

private:
    std::unique_ptr<TextMeasurer> ownMeasurer_;
    double lineHeight_ = 0;
    std::unique_ptr<IslandChatFieldHeight> height_;
};

}  // namespace korvane
