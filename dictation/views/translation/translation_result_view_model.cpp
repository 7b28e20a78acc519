#include "dictation/views/translation/translation_result_view_model.h"

#include "core/localized.h"
#include "platform/input/pasteboard.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

TranslationResultViewModel::TranslationResultViewModel(TranslationResult result,
                                                       platform::Pasteboard& pasteboard,
                                                       Scheduler& mainQueue,
                                                       std::function<void()> onClose,
                                                       QObject* parent)
    : QObject(parent),
      result_(std::move(result)),
      title_(QString::fromStdString(TranslationLanguage{result_.languageCode}.label())),
      pasteboard_(pasteboard),
      mainQueue_(mainQueue),
      onClose_(std::move(onClose)) {}

QString TranslationResultViewModel::copyTitle() const {
    return QString::fromStdString(copied_ ? localized("TranslationResultView", "Copied")
                                          : localized("TranslationResultView", "Copy"));
}

QString TranslationResultViewModel::copySymbol() const {
    return copied_ ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

void TranslationResultViewModel::copy() {
    pasteboard_.clear();
    pasteboard_.writeText(result_.translation);
    setCopied(true);
    // Finished timers stay in the list until the card goes; a card sees few presses.
    copiedResets_.push_back(mainQueue_.after(kCopiedDuration, [this] { setCopied(false); }));
}

void TranslationResultViewModel::close() {
    if (onClose_)
        onClose_();
}

void TranslationResultViewModel::setCopied(bool copied) {
    if (copied == copied_)
        return;
    copied_ = copied;
    emit copiedChanged();
}

}  // namespace korvane

#include "moc_translation_result_view_model.cpp"
