#include "assistant/views/ask_bar/island_chat_field_model.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTimer>
#include <cmath>

#include "assistant/island_chat/island_chat_field_height.h"
#include "ui/text/font_text_measurer.h"

namespace korvane {
namespace {

// The field's font: the system font at 14, regular.
constexpr double kChatFieldFontSize = 14;
constexpr int kChatFieldFontWeight = 400;

// The font's line height, read once per process.
double chatFieldLineHeight() {
    static const double height = [] {
        QFont font(QStringLiteral("Noto Sans"));
        font.setPixelSize(static_cast<int>(kChatFieldFontSize));
        return QFontMetricsF(font).lineSpacing();
    }();
    return height;
}

}  // namespace

IslandChatFieldModel::IslandChatFieldModel(QObject* parent)
    : QObject(parent),
      ownMeasurer_(std::make_unique<FontTextMeasurer>(
          FontTextMeasurer::systemFont(kChatFieldFontSize, kChatFieldFontWeight))),
      lineHeight_(chatFieldLineHeight()),
      height_(std::make_unique<IslandChatFieldHeight>(*ownMeasurer_, lineHeight_)) {}

IslandChatFieldModel::IslandChatFieldModel(const TextMeasurer& measurer, double lineHeight,
                                           QObject* parent)
    : QObject(parent),
      lineHeight_(lineHeight),
      height_(std::make_unique<IslandChatFieldHeight>(measurer, lineHeight)) {}

IslandChatFieldModel::~IslandChatFieldModel() = default;

double IslandChatFieldModel::fontSize() const {
    return kChatFieldFontSize;
}

IslandChatFieldModel::KeyAction IslandChatFieldModel::keyActionOf(int key,
                                                                  Qt::KeyboardModifiers modifiers) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return modifiers & (Qt::ShiftModifier | Qt::AltModifier) ? KeyAction::lineBreak
                                                                     : KeyAction::submit;
        case Qt::Key_Escape:
            return KeyAction::cancel;
        case Qt::Key_Tab:
            // Shift+Tab arrives as Backtab on most keyboards, as Tab with Shift on some.
            return modifiers & Qt::ShiftModifier ? KeyAction::previousField : KeyAction::nextField;
        case Qt::Key_Backtab:
            return KeyAction::previousField;
        default:
            return KeyAction::none;
    }
}

QString IslandChatFieldModel::keyAction(int key, int modifiers) const {
    switch (keyActionOf(key, Qt::KeyboardModifiers(modifiers))) {
        case KeyAction::submit:
            return QStringLiteral("submit");
        case KeyAction::lineBreak:
            return QStringLiteral("lineBreak");
        case KeyAction::cancel:
            return QStringLiteral("cancel");
        case KeyAction::nextField:
            return QStringLiteral("nextField");
        case KeyAction::previousField:
            return QStringLiteral("previousField");
        case KeyAction::none:
            break;
    }
    return {};
}

bool IslandChatFieldModel::replaces(const QString& shown, const QString& bound,
                                    bool composing) const {
    return shown != bound && !composing;
}

double IslandChatFieldModel::height(const QString& text, double width) {
    if (!std::isfinite(width) || width <= 0)
        return -1;
    const IslandChatFieldHeight::Answer answer = height_->height(text.toStdString(), width);
    if (answer.crossedLimit)
        QTimer::singleShot(0, this, &IslandChatFieldModel::flashScrollers);
    return answer.height;
}

int IslandChatFieldModel::measurementsForTest() const {
    return height_->measurementsForTest();
}

}  // namespace korvane

#include "moc_island_chat_field_model.cpp"
