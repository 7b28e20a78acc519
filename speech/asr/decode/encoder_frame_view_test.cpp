#include "speech/asr/decode/encoder_frame_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "speech/asr/asr_error.h"

namespace korvane::speech {
namespace {

using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

// The value stored for hidden element h of frame f, distinct for every pair.
float marker(std::int64_t frame, std::int64_t hidden) {
    return static_cast<float>(frame * 1000 + hidden);
}

// An encoder output of `frames` x `hidden` markers in either axis order, with `padding` unused
// elements after every innermost row so the strides are not dense.
std::shared_ptr<MultiArray> encoderOutput(std::int64_t frames, std::int64_t hidden,
                                          bool hiddenMajor, std::int64_t padding = 0) {
    const std::int64_t inner = (hiddenMajor ? frames : hidden) + padding;
    const std::int64_t outer = hiddenMajor ? hidden : frames;
    auto array = MultiArray::create(hiddenMajor ? std::vector<std::int64_t>{1, hidden, frames}
                                                : std::vector<std::int64_t>{1, frames, hidden},
                                    MultiArrayDataType::Float32,
                                    std::vector<std::int64_t>{outer * inner, inner, 1});
    EXPECT_TRUE(array.ok());
    for (std::int64_t f = 0; f < frames; ++f) {
        for (std::int64_t h = 0; h < hidden; ++h) {
            const std::int64_t index[] = {0, hiddenMajor ? h : f, hiddenMajor ? f : h};
            EXPECT_TRUE((*array)->setValue(index, marker(f, h)).ok());
        }
    }
    return *array;
}

std::string messageOf(const Error& error) {
    EXPECT_TRUE(ASRError::matches(error, ASRError::Kind::processingFailed)) << error.code;
    return error.message;
}

struct LayoutCase {
    const char* name;
    bool hiddenMajor;
    std::int64_t padding;
    int expectedTimeAxis;
    std::int64_t expectedHiddenStride;
};

class EncoderFrameViewLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(EncoderFrameViewLayoutTest, CopiesEveryFrameWhateverTheAxisOrderAndStrides) {
    const LayoutCase& c = GetParam();
    constexpr std::int64_t kFrames = 7;
    constexpr std::int64_t kHidden = 24;
    auto view = EncoderFrameView::make(encoderOutput(kFrames, kHidden, c.hiddenMajor, c.padding),
                                       kFrames, kHidden);
    ASSERT_TRUE(view.ok()) << view.error().message;
    EXPECT_EQ(view->timeAxis(), c.expectedTimeAxis);
    EXPECT_EQ(view->hiddenAxis(), 3 - c.expectedTimeAxis);
    EXPECT_EQ(view->hiddenStride(), c.expectedHiddenStride);
    EXPECT_EQ(view->count(), kFrames);

    for (const std::int64_t stride : {1, 3}) {
        std::vector<float> destination(static_cast<std::size_t>(kHidden * stride), -1.0f);
        for (std::int64_t f = 0; f < kFrames; ++f) {
            ASSERT_TRUE(view->copyFrame(f, destination, stride).ok());
            for (std::int64_t h = 0; h < kHidden; ++h) {
                ASSERT_EQ(destination[static_cast<std::size_t>(h * stride)], marker(f, h))
                    << "frame " << f << " hidden " << h << " stride " << stride;
            }
        }
        if (stride == 3) {
            EXPECT_EQ(destination[1], -1.0f) << "the gaps between strided values stay untouched";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EncoderFrameViewLayoutTest,
                         ::testing::Values(LayoutCase{"hiddenMajorDense", true, 0, 2, 7},
                                           LayoutCase{"hiddenMajorPadded", true, 5, 2, 12},
                                           LayoutCase{"timeMajorDense", false, 0, 1, 1},
                                           LayoutCase{"timeMajorPadded", false, 8, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EncoderFrameViewTest, CountIsTheSmallerOfTimeExtentAndValidLength) {
    auto view = EncoderFrameView::make(encoderOutput(188, 16, true), 150, 16);
    ASSERT_TRUE(view.ok());
    EXPECT_EQ(view->count(), 150);
    auto longer = EncoderFrameView::make(encoderOutput(188, 16, false), 400, 16);
    ASSERT_TRUE(longer.ok());
    EXPECT_EQ(longer->count(), 188);
}

TEST(EncoderFrameViewTest, SquareOutputReadsAsHiddenThenTime) {
    auto view = EncoderFrameView::make(encoderOutput(16, 16, true), 16, 16);
    ASSERT_TRUE(view.ok());
    EXPECT_EQ(view->hiddenAxis(), 1);
    EXPECT_EQ(view->timeAxis(), 2);
}

TEST(EncoderFrameViewTest, RejectsMalformedOutputsWithTheirMessages) {
    auto twoDimensional = MultiArray::create({4, 16}, MultiArrayDataType::Float32);
    auto batchOfTwo = MultiArray::create({2, 16, 4}, MultiArrayDataType::Float32);
    auto half = MultiArray::create({1, 16, 4}, MultiArrayDataType::Float16);
    struct Case {
        const char* name;
        std::shared_ptr<MultiArray> array;
        std::int64_t validLength;
        std::int64_t hidden;
        std::string message;
    };
    const Case cases[] = {
        {"rank", *twoDimensional, 4, 16,
         "ASR processing failed: Invalid encoder output shape: [4, 16]"},
        {"batch", *batchOfTwo, 4, 16, "ASR processing failed: Unsupported batch dimension: 2"},
        {"hidden", encoderOutput(6, 12, false), 6, 16,
         "ASR processing failed: Encoder hidden size mismatch: [1, 6, 12], expected 16"},
        {"noFrames", encoderOutput(6, 16, true), 0, 16,
         "ASR processing failed: Encoder output has no frames"},
        {"negativeLength", encoderOutput(6, 16, true), -3, 16,
         "ASR processing failed: Encoder output has no frames"},
        {"float16", *half, 4, 16, "ASR processing failed: Unsupported encoder output type: "},
    };
    for (const Case& c : cases) {
        auto view = EncoderFrameView::make(c.array, c.validLength, c.hidden);
        ASSERT_FALSE(view.ok()) << c.name;
        EXPECT_EQ(messageOf(view.error()).substr(0, c.message.size()), c.message) << c.name;
    }
}

TEST(EncoderFrameViewTest, RefusesFramesOutsideTheValidRange) {
    auto view = EncoderFrameView::make(encoderOutput(10, 8, true), 6, 8);
    ASSERT_TRUE(view.ok());
    std::vector<float> destination(8);
    for (const std::int64_t index : {-1, 6, 9}) {
        auto copied = view->copyFrame(index, destination, 1);
        ASSERT_FALSE(copied.ok());
        EXPECT_EQ(
            messageOf(copied.error()),
            "ASR processing failed: Encoder frame index out of range: " + std::to_string(index));
    }
}

TEST(EncoderFrameViewTest, RefusesADestinationTooSmallForTheStride) {
    auto view = EncoderFrameView::make(encoderOutput(3, 8, false), 3, 8);
    ASSERT_TRUE(view.ok());
    std::vector<float> destination((8 - 1) * 2, -1.0f);
    EXPECT_FALSE(view->copyFrame(0, destination, 2).ok());
    EXPECT_FALSE(view->copyFrame(0, destination, 0).ok());
    EXPECT_EQ(destination.front(), -1.0f) << "nothing is written on refusal";
    EXPECT_TRUE(view->copyFrame(0, std::span<float>(destination).first(8), 1).ok());
}

TEST(EncoderFrameViewTest, KeepsTheOutputAlive) {
    std::shared_ptr<MultiArray> output = encoderOutput(4, 8, true);
    auto view = EncoderFrameView::make(output, 4, 8);
    ASSERT_TRUE(view.ok());
    output.reset();
    std::vector<float> destination(8);
    ASSERT_TRUE(view->copyFrame(3, destination, 1).ok());
    EXPECT_EQ(destination[7], marker(3, 7));
}

}  // namespace
}  // namespace korvane::speech
