#include "speech/tts/frontend/sentence_piece_tokenizer.h"

#include <fmt/core.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <limits>

#include "core/text/text_normalize.h"

namespace korvane::speech {

namespace {

constexpr int kNoPieceId = -1;

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// True when `text` is its own canonical composition: ASCII, or text ICU's check finds composed,
// so that most look-ups normalise nothing.
bool isComposed(std::string_view text) {
    if (isAscii(text))
        return true;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return false;
    const bool composed = nfc->isNormalizedUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), status);
    return U_SUCCESS(status) && composed;
}

// The key a piece text is kept and looked up under: its canonical composition.
std::string pieceKey(std::string_view text) {
    if (isComposed(text))
        return std::string(text);
    return normalizeText(text, NormalizationForm::Nfc);
}

// A scalar that neither composes with the one before it nor moves in canonical order: text made
// only of such scalars is already in canonical composition, whatever its slice.
bool isCompositionInert(UChar32 scalar) {
    return scalar < 0x300 || (u_getCombiningClass(scalar) == 0 &&
                              u_getIntPropertyValue(scalar, UCHAR_NFC_QUICK_CHECK) == UNORM_YES);
}

std::size_t scalarCount(std::string_view text) {
    std::size_t count = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t index = 0; index < length; ++count) {
        UChar32 scalar = 0;
        U8_NEXT_OR_FFFD(bytes, index, length, scalar);
    }
    return count;
}

}  // namespace

Result<SentencePieceTokenizer, SentencePieceProto::ParseError> SentencePieceTokenizer::create(
    std::span<const std::uint8_t> modelData) {
    auto pieces = SentencePieceProto::parse(modelData);
    if (!pieces)
        return fail(pieces.error());
    return SentencePieceTokenizer(std::move(*pieces));
}

SentencePieceTokenizer::SentencePieceTokenizer(std::vector<SentencePieceProto::Piece> pieces)
    : pieces_(std::move(pieces)) {
    float lowest = 0;
    pieceToId_.reserve(pieces_.size());
    for (std::size_t id = 0; id < pieces_.size(); ++id) {
        const SentencePieceProto::Piece& piece = pieces_[id];
        const std::string key = pieceKey(piece.piece);
        pieceToId_[key] = static_cast<int>(id);
        const auto* bytes = reinterpret_cast<const uint8_t*>(key.data());
        const auto length = static_cast<int32_t>(key.size());
        for (int32_t index = 0; index < length;) {
            UChar32 scalar = 0;
            U8_NEXT_OR_FFFD(bytes, index, length, scalar);
            keyPrefixes_.insert(key.substr(0, static_cast<std::size_t>(index)));
        }
        maxPieceLength_ = std::max(maxPieceLength_, scalarCount(piece.piece));
        lowest = std::min(lowest, piece.score);
    }
    unknownScore_ = lowest - 10;
    byteToId_.fill(kNoPieceId);
    for (int byte = 0; byte < 256; ++byte) {
        if (const auto id = idOf(fmt::format("<0x{:02X}>", byte)))
            byteToId_[static_cast<std::size_t>(byte)] = *id;
    }
}

std::optional<int> SentencePieceTokenizer::idOf(std::string_view text) const {
    const auto found = isComposed(text) ? pieceToId_.find(text) : pieceToId_.find(pieceKey(text));
    if (found == pieceToId_.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> SentencePieceTokenizer::pieceId(std::string_view text) const {
    return idOf(text);
}

std::optional<int> SentencePieceTokenizer::byteId(std::uint8_t byte) const {
    const int id = byteToId_[byte];
    if (id == kNoPieceId)
        return std::nullopt;
    return id;
}

std::vector<int> SentencePieceTokenizer::encode(std::string_view text) const {
    // Byte offsets of the scalars, with the end last, so a run of scalars is one slice.
    std::vector<std::size_t> offsets;
    offsets.reserve(text.size() + 1);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // Scalars that could change under normalisation, counted up to each position: a slice
    // without any is looked up as it stands.
    std::vector<std::uint32_t> active{0};
    for (int32_t index = 0; index < length;) {
        offsets.push_back(static_cast<std::size_t>(index));
        UChar32 scalar = 0;
        U8_NEXT_OR_FFFD(bytes, index, length, scalar);
        active.push_back(active.back() + (isCompositionInert(scalar) ? 0 : 1));
    }
    const std::size_t n = offsets.size();
    offsets.push_back(text.size());
    std::vector<int> ids;
    if (n == 0)
        return ids;

    constexpr int kUnknownStep = -1;
    struct Step {
        int id = 0;
        std::size_t from = 0;
    };
    std::vector<float> best(n + 1, -std::numeric_limits<float>::infinity());
    std::vector<Step> back(n + 1);
    best[0] = 0;
    for (std::size_t e = 0; e < n; ++e) {
        bool singleCovered = false;
        const std::size_t longest = std::min(n - e, maxPieceLength_);
        for (std::size_t k = 1; k <= longest; ++k) {
            const std::string_view slice = text.substr(offsets[e], offsets[e + k] - offsets[e]);
            std::optional<int> id;
            if (active[e + k] == active[e]) {
                // Only composition-inert scalars: the slice is its own key.
                const auto found = pieceToId_.find(slice);
                if (found != pieceToId_.end())
                    id = found->second;
            } else {
                id = idOf(slice);
            }
            // A slice of inert scalars followed by an inert one keeps its text whatever follows,
            // so when no key starts with it no longer slice can be a key either.
            const bool settled =
                active[e + k] == active[e] && (e + k == n || active[e + k + 1] == active[e + k]);
            if (!id && settled && !keyPrefixes_.contains(slice))
                break;
            if (!id)
                continue;
            if (k == 1)
                singleCovered = true;
            const float candidate = best[e] + pieces_[static_cast<std::size_t>(*id)].score;
            if (best[e + k] < candidate) {
                best[e + k] = candidate;
                back[e + k] = {*id, e};
            }
        }
        if (!singleCovered) {
            const float candidate = best[e] + unknownScore_;
            if (best[e + 1] < candidate) {
                best[e + 1] = candidate;
                back[e + 1] = {kUnknownStep, e};
            }
        }
    }

    std::vector<int> reversed;
    for (std::size_t position = n; position > 0;) {
        const Step step = back[position];
        if (step.id != kUnknownStep) {
            reversed.push_back(step.id);
        } else {
            // The scalar's UTF-8 bytes as byte pieces, all or nothing.
            const std::string_view scalar =
                text.substr(offsets[step.from], offsets[step.from + 1] - offsets[step.from]);
            std::vector<int> fallback;
            for (const char byte : scalar) {
                const int id = byteToId_[static_cast<unsigned char>(byte)];
                if (id == kNoPieceId) {
                    fallback.clear();
                    break;
                }
                fallback.push_back(id);
            }
            reversed.insert(reversed.end(), fallback.rbegin(), fallback.rend());
        }
        position = step.from;
    }
    ids.assign(reversed.rbegin(), reversed.rend());
    return ids;
}

std::vector<int> SentencePieceTokenizer::tokenize(std::string_view text) const {
    if (text.empty())
        return {};
    std::string prepared = "\u2581";
    prepared.reserve(text.size() * 2);
    for (const char c : text) {
        if (c == ' ')
            prepared += "\u2581";
        else
            prepared += c;
    }
    return encode(prepared);
}

}  // namespace korvane::speech
