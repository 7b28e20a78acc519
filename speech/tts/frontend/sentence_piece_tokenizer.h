#pragma once

// SentencePieceTokenizer: text to the piece ids of a SentencePiece unigram model by the Viterbi
// search over Unicode scalars: the best-scoring split into pieces, where a scalar no piece covers
// takes a step of min(0, lowest score) - 10 and comes out as the byte pieces ("<0x41>") of its
// UTF-8 bytes, or as nothing when one of them is missing. Every piece can match text literally,
// control and byte pieces included. Piece texts compare as Unicode text: canonically equivalent
// texts are one key (the later id wins). tokenize() prepares text the usual SentencePiece way
// (each blank becomes "▁", one "▁" in front); encode() takes it as it is.
//
// Built once from a model file's bytes and immutable afterwards: it may be shared between
// threads. A model without pieces encodes every text to nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/result.h"
#include "speech/tts/frontend/sentence_piece_proto.h"

namespace korvane::speech {

class SentencePieceTokenizer {
public:
    static Result<SentencePieceTokenizer, SentencePieceProto::ParseError> create(
        std::span<const std::uint8_t> modelData);

    std::vector<int> encode(std::string_view text) const;
    std::vector<int> tokenize(std::string_view text) const;

    const std::vector<SentencePieceProto::Piece>& pieces() const { return pieces_; }
    // The id of a piece text, compared as Unicode text.
    std::optional<int> pieceId(std::string_view text) const;
    std::size_t maxPieceLength() const { return maxPieceLength_; }
    float unknownScore() const { return unknownScore_; }
    // The id of the byte's piece "<0xHH>", or none.
    std::optional<int> byteId(std::uint8_t byte) const;

private:
    explicit SentencePieceTokenizer(std::vector<SentencePieceProto::Piece> pieces);
    // The id of the text between two byte offsets of `text`.
    std::optional<int> idOf(std::string_view text) const;

    std::vector<SentencePieceProto::Piece> pieces_;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    // Keys in Unicode's canonical composition (NFC), looked up without copying.
    std::unordered_map<std::string, int, KeyHash, std::equal_to<>> pieceToId_;
    // Every key's starts that end on a scalar, the whole key included: the search stops
    // extending a slice that no key starts with.
    std::unordered_set<std::string, KeyHash, std::equal_to<>> keyPrefixes_;
    std::size_t maxPieceLength_ = 0;
    std::array<int, 256> byteToId_{};
    float unknownScore_ = -10;
};

}  // namespace korvane::speech
