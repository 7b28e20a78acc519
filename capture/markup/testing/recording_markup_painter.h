#pragma once

// A markup painter and renderer that draw nothing and record every call, so that tests read
// which paths, paints, shadows, texts and pixelations a drawing asked for. Text measures as
// FixedTextMeasurer does.

#include <memory>
#include <string>
#include <vector>

#include "capture/markup/markup_painter.h"
#include "capture/markup/testing/fixed_text_measurer.h"

namespace korvane::testing {

struct RecordedMarkupCall {
    enum class Kind { stroke, fill, text, pixelate, picture };
    Kind kind = Kind::stroke;
    MarkupPath path{};
    MarkupPaint paint{};  // the stroke's or the fill's
    double lineWidth = 0;
    std::optional<MarkupShadow> shadow{};
    std::string text{};
    Point topLeft{};
    MarkupTextAttributes attributes{};
    platform::PictureCrop area{};
    int columns = 0;
    int rows = 0;
};

class RecordingMarkupPainter final : public MarkupPainter {
public:
    explicit RecordingMarkupPainter(std::vector<RecordedMarkupCall>& calls) : calls_(calls) {}

    Size measure(std::string_view text, const MarkupFont& font) const override {
        return FixedTextMeasurer().measure(text, font);
    }
    void save() override { saved_.push_back(state_); }
    void restore() override {
        state_ = saved_.back();
        saved_.pop_back();
    }
    void setLineWidth(double width) override { state_.lineWidth = width; }
    void setStrokePaint(MarkupPaint paint) override { state_.stroke = paint; }
    void setFillPaint(MarkupPaint paint) override { state_.fill = paint; }
    void setShadow(std::optional<MarkupShadow> shadow) override { state_.shadow = shadow; }
    void strokePath(const MarkupPath& path) override {
        calls_.push_back({.kind = RecordedMarkupCall::Kind::stroke,
                          .path = path,
                          .paint = state_.stroke,
                          .lineWidth = state_.lineWidth,
                          .shadow = state_.shadow});
    }
    void fillPath(const MarkupPath& path) override {
        calls_.push_back({.kind = RecordedMarkupCall::Kind::fill,
                          .path = path,
                          .paint = state_.fill,
                          .lineWidth = state_.lineWidth,
                          .shadow = state_.shadow});
    }
    void drawText(std::string_view text, Point topLeft,
                  const MarkupTextAttributes& attributes) override {
        calls_.push_back({.kind = RecordedMarkupCall::Kind::text,
                          .shadow = state_.shadow,
                          .text = std::string(text),
                          .topLeft = topLeft,
                          .attributes = attributes});
    }
    void drawPixelated(const platform::PremultipliedPixels&, platform::PictureCrop area,
                       int columns, int rows) override {
        calls_.push_back({.kind = RecordedMarkupCall::Kind::pixelate,
                          .shadow = state_.shadow,
                          .area = area,
                          .columns = columns,
                          .rows = rows});
    }
    void drawPicture(const platform::PremultipliedPixels&) override {
        calls_.push_back({.kind = RecordedMarkupCall::Kind::picture});
    }

    bool balanced() const { return saved_.empty(); }

private:
    struct State {
        double lineWidth = 1;
        MarkupPaint stroke{};
        MarkupPaint fill{};
        std::optional<MarkupShadow> shadow{};
    };
    std::vector<RecordedMarkupCall>& calls_;
    State state_{};
    std::vector<State> saved_{};
};

class RecordingMarkupRenderer final : public MarkupRenderer {
public:
    Size measure(std::string_view text, const MarkupFont& font) const override {
        return FixedTextMeasurer().measure(text, font);
    }
    std::unique_ptr<MarkupPainter> painterOn(platform::PremultipliedPixels& target,
                                             Point origin) const override {
        targets.push_back(target.size);
        origins.push_back(origin);
        return std::make_unique<RecordingMarkupPainter>(calls);
    }

    mutable std::vector<RecordedMarkupCall> calls;
    mutable std::vector<platform::PictureSize> targets;
    mutable std::vector<Point> origins;
};

}  // namespace korvane::testing
