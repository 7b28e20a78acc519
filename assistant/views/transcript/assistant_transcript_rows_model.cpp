#include "assistant/views/transcript/assistant_transcript_rows_model.h"

#include <QByteArray>
#include <functional>
#include <string_view>

#include "assistant/coordinator/assistant_utterance.h"
#include "assistant/transcript/transcript_row_looks.h"
#include "assistant/views/panel_colour_value.h"
#include "core/format/clock_time_text.h"

namespace korvane {
namespace {

AssistantTranscriptRowsModel::Kind rowKind(TranscriptRowKind kind) {
    switch (kind) {
        case TranscriptRowKind::picture:
            return AssistantTranscriptRowsModel::Picture;
        case TranscriptRowKind::placeholder:
            return AssistantTranscriptRowsModel::Placeholder;
        case TranscriptRowKind::line:
            break;
    }
    return AssistantTranscriptRowsModel::Line;
}

}  // namespace

AssistantTranscriptRowsModel::AssistantTranscriptRowsModel(
    const std::vector<AssistantUtterance>& utterances, const std::set<Uuid>& loadingIDs,
    QObject* parent)
    : QAbstractListModel(parent), utterances_(utterances), loadingIDs_(loadingIDs) {
    keys_.reserve(utterances_.size());
    for (const AssistantUtterance& utterance : utterances_)
        keys_.push_back(keyOf(utterance));
}

int AssistantTranscriptRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(keys_.size());
}

QHash<int, QByteArray> AssistantTranscriptRowsModel::roleNames() const {
    return {
        {KindRole, "kind"},
        {RowIdRole, "rowId"},
        {OwnSideRole, "ownSide"},
        {TextRole, "text"},
        {TextColourRole, "textColour"},
        {BubbleFillRole, "bubbleFill"},
        {MinimumSpacerRole, "minimumSpacer"},
        {AccessibilityLabelRole, "accessibilityLabel"},
        {AnswerLabelRole, "answerLabel"},
        {CaptionRole, "caption"},
        {CaptionSymbolRole, "captionSymbol"},
        {ThumbnailRole, "thumbnail"},
        {ThumbnailAspectRole, "thumbnailAspect"},
        {PlaceholderTitleRole, "placeholderTitle"},
        {SpeakerLabelRole, "speakerLabel"},
        {TimeRole, "time"},
    };
}

QVariant AssistantTranscriptRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(keys_.size()) ||
        index.row() >= static_cast<int>(utterances_.size()))
        return {};
    const AssistantUtterance& utterance = utterances_[static_cast<std::size_t>(index.row())];
    const TranscriptRowKind kind = transcriptRowKind(utterance);
    // Rows of the list are final lines and always offer an answer.
    const TranscriptLineLook line = transcriptLineLook(utterance.speaker, false, true, false);
    switch (role) {
        case KindRole:
            return rowKind(kind);
        case RowIdRole:
            return QString::fromStdString(utterance.id.toString());
        case OwnSideRole:
            return line.ownSide;
        case TextRole:
            return QString::fromStdString(utterance.text);
        case TextColourRole:
            return QVariant::fromValue(panelColour(line.textColour));
        case BubbleFillRole:
            return QVariant::fromValue(panelColour(line.bubbleFill));
        case MinimumSpacerRole:
            return line.minimumSpacer;
        case AccessibilityLabelRole:
            return QString::fromStdString(line.accessibilityLabel);
        case AnswerLabelRole:
            if (kind == TranscriptRowKind::picture)
                return QString::fromStdString(
                    screenshotLineLook(utterance.screenshot->source, true, false)
                        .answerButton.label);
            return QString::fromStdString(line.answerButton.label);
        case CaptionRole:
        case CaptionSymbolRole: {
            if (kind != TranscriptRowKind::picture)
                return QString();
            const ScreenshotLineLook look =
                screenshotLineLook(utterance.screenshot->source, true, false);
            return QString::fromStdString(role == CaptionRole ? look.caption : look.captionSymbol);
        }
        case ThumbnailRole:
            return thumbnail(utterance);
        case ThumbnailAspectRole: {
            const QImage image = thumbnail(utterance);
            return image.isNull() || image.width() == 0
                       ? 1.0
                       : static_cast<double>(image.height()) / image.width();
        }
        case PlaceholderTitleRole:
            return QString::fromStdString(
                screenshotPlaceholderTitle(isLoadingScreenshot(utterance, loadingIDs_)));
        case SpeakerLabelRole:
            return QString::fromStdString(line.accessibilityLabel).toUpper();
        case TimeRole:
            return QString::fromStdString(shortTimeText(utterance.date, {}));
        default:
            return {};
    }
}

bool AssistantTranscriptRowsModel::utterancesChanged() {
    const std::size_t oldCount = keys_.size();
    const std::size_t newCount = utterances_.size();
    const std::optional<RowKey> oldLast =
        keys_.empty() ? std::nullopt : std::optional(keys_.back());

    // The rows kept at the start and at the end, matched by id; what lies between went or came.
    std::size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && keys_[prefix].id == utterances_[prefix].id)
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           keys_[oldCount - 1 - suffix].id == utterances_[newCount - 1 - suffix].id)
        ++suffix;

    if (oldCount - prefix - suffix > 0) {
        beginRemoveRows({}, static_cast<int>(prefix), static_cast<int>(oldCount - suffix - 1));
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(prefix),
                    keys_.begin() + static_cast<std::ptrdiff_t>(oldCount - suffix));
        endRemoveRows();
    }
    if (newCount - prefix - suffix > 0) {
        beginInsertRows({}, static_cast<int>(prefix), static_cast<int>(newCount - suffix - 1));
        std::vector<RowKey> added;
        added.reserve(newCount - prefix - suffix);
        for (std::size_t i = prefix; i < newCount - suffix; ++i)
            added.push_back(keyOf(utterances_[i]));
        keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(prefix), added.begin(),
                     added.end());
        endInsertRows();
    }
    // Kept rows whose content changed (a picture loaded, a line edited).
    const auto refresh = [this](std::size_t row) {
        RowKey key = keyOf(utterances_[row]);
        if (key == keys_[row])
            return;
        keys_[row] = std::move(key);
        emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
    };
    for (std::size_t row = 0; row < prefix; ++row)
        refresh(row);
    for (std::size_t row = newCount - suffix; row < newCount; ++row)
        refresh(row);

    // Previews of pictures no longer listed are let go.
    if (!thumbnails_.empty())
        std::erase_if(thumbnails_, [&](const auto& entry) {
            for (const RowKey& key : keys_)
                if (key.pictureID == entry.first)
                    return false;
            return true;
        });

    const std::optional<RowKey> newLast =
        keys_.empty() ? std::nullopt : std::optional(keys_.back());
    return oldLast != newLast;
}

void AssistantTranscriptRowsModel::loadingChanged() {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].placeholder)
            emit dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)),
                             {PlaceholderTitleRole});
}

AssistantTranscriptRowsModel::RowKey AssistantTranscriptRowsModel::keyOf(
    const AssistantUtterance& utterance) {
    return {
        .id = utterance.id,
        .textHash = std::hash<std::string_view>{}(utterance.text),
        .pictureID = utterance.screenshot ? std::optional(utterance.screenshot->id) : std::nullopt,
        .placeholder = utterance.isScreenshotPlaceholder && !utterance.screenshot,
    };
}

QImage AssistantTranscriptRowsModel::thumbnail(const AssistantUtterance& utterance) const {
    if (!utterance.screenshot)
        return {};
    const AssistantScreenshot& picture = *utterance.screenshot;
    auto found = thumbnails_.find(picture.id);
    if (found == thumbnails_.end()) {
        const std::string& png = picture.thumbnail.png;
        found = thumbnails_
                    .emplace(picture.id, QImage::fromData(QByteArray::fromRawData(
                                             png.data(), static_cast<qsizetype>(png.size()))))
                    .first;
    }
    return found->second;
}

}  // namespace korvane

#include "moc_assistant_transcript_rows_model.cpp"
