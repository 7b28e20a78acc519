#pragma once

// Registration of the runtime's built-in kernels, one function per op family (one file each).
// OpRegistry::builtin() calls registerBuiltinOps once.

#include "platform/ml/runtime/op_registry.h"

namespace korvane::platform::ml::runtime::ops {

void registerElementwiseBinaryOps(OpRegistry& registry);
void registerUnaryOps(OpRegistry& registry);
void registerActivationOps(OpRegistry& registry);
void registerLinearOps(OpRegistry& registry);
void registerConvolutionOps(OpRegistry& registry);
void registerPoolingOps(OpRegistry& registry);
void registerNormalizationOps(OpRegistry& registry);
void registerReductionOps(OpRegistry& registry);
void registerShapeOps(OpRegistry& registry);
void registerIndexingOps(OpRegistry& registry);
void registerRecurrentOps(OpRegistry& registry);
void registerCompressionOps(OpRegistry& registry);
void registerAttentionOps(OpRegistry& registry);
void registerSliceUpdateOps(OpRegistry& registry);
void registerQuantizationOps(OpRegistry& registry);
void registerNonMaximumSuppressionOps(OpRegistry& registry);
void registerClassifyOps(OpRegistry& registry);
void registerRandomOps(OpRegistry& registry);
void registerSpaceRearrangementOps(OpRegistry& registry);
void registerImageResizingOps(OpRegistry& registry);
void registerCropResizeOps(OpRegistry& registry);
void registerGridSamplingOps(OpRegistry& registry);

inline void registerBuiltinOps(OpRegistry& registry) {
    registerElementwiseBinaryOps(registry);
    registerUnaryOps(registry);
    registerActivationOps(registry);
    registerLinearOps(registry);
    registerConvolutionOps(registry);
    registerPoolingOps(registry);
    registerNormalizationOps(registry);
    registerReductionOps(registry);
    registerShapeOps(registry);
    registerIndexingOps(registry);
    registerRecurrentOps(registry);
    registerCompressionOps(registry);
    registerAttentionOps(registry);
    registerSliceUpdateOps(registry);
    registerQuantizationOps(registry);
    registerNonMaximumSuppressionOps(registry);
    registerClassifyOps(registry);
    registerRandomOps(registry);
    registerSpaceRearrangementOps(registry);
    registerImageResizingOps(registry);
    registerCropResizeOps(registry);
    registerGridSamplingOps(registry);
}

}  // namespace korvane::platform::ml::runtime::ops
