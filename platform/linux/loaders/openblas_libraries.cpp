// OpenBLAS, opened at the first matrix product of the speech models, not at start: as it loads it
// starts a thread per core. The ML runtime's worker pool, the one thread budget, asks at start for
// one OpenBLAS thread and for the threads OpenBLAS started to end
// (platform/ml/runtime/parallel.cpp); while the library is not open those asks are kept, and
// carried out as it opens.

#include <cblas.h>

#include <atomic>

#include "core/loading/lazy_library.h"
#include "platform/linux/loaders/stack_libraries.h"

// OpenBLAS's own: ends the threads it started when it loaded.
extern "C" int blas_thread_shutdown_(void);

namespace korvane::platform {
namespace {

LazyLibrary& openblasLibrary() {
    static LazyLibrary library("libopenblas.so.0");
    return library;
}

// The thread count asked for before the library opened (0: none), and whether its threads were
// asked to end.
std::atomic<int> threadsAsked = 0;
std::atomic<bool> shutdownAsked = false;

void setThreads(LazyLibrary& library, int threads) {
    reinterpret_cast<decltype(&::openblas_set_num_threads)>(
        library.function("openblas_set_num_threads"))(threads);
}

int shutDownThreads(LazyLibrary& library) {
    return reinterpret_cast<decltype(&::blas_thread_shutdown_)>(
        library.function("blas_thread_shutdown_"))();
}

// The library, with the asks kept before it opened carried out.
LazyLibrary& openblas() {
    static LazyLibrary& library = []() -> LazyLibrary& {
        LazyLibrary& opened = openblasLibrary();
        if (opened.open()) {
            if (const int threads = threadsAsked.load(); threads > 0)
                setThreads(opened, threads);
            if (shutdownAsked.load())
                shutDownThreads(opened);
        }
        return opened;
    }();
    return library;
}

}  // namespace

bool openblasOpen() {
    return openblas().open();
}

}  // namespace korvane::platform

extern "C" void openblas_set_num_threads(int num_threads) {
    using namespace korvane::platform;
    threadsAsked.store(num_threads);
    if (openblasLibrary().isOpen())
        setThreads(openblas(), num_threads);
}

extern "C" int blas_thread_shutdown_(void) {
    using namespace korvane::platform;
    shutdownAsked.store(true);
    return openblasLibrary().isOpen() ? shutDownThreads(openblas()) : 0;
}

using korvane::platform::openblas;

// clang-format off
KORVANE_LAZY_FUNCTION(openblas(), void, cblas_dgemm, (const enum CBLAS_ORDER Order, const enum CBLAS_TRANSPOSE TransA, const enum CBLAS_TRANSPOSE TransB, const blasint M, const blasint N, const blasint K, const double alpha, const double *A, const blasint lda, const double *B, const blasint ldb, const double beta, double *C, const blasint ldc), (Order, TransA, TransB, M, N, K, alpha, A, lda, B, ldb, beta, C, ldc))
KORVANE_LAZY_FUNCTION(openblas(), void, cblas_dgemv, (const enum CBLAS_ORDER order, const enum CBLAS_TRANSPOSE trans, const blasint m, const blasint n, const double alpha, const double *a, const blasint lda, const double *x, const blasint incx, const double beta, double *y, const blasint incy), (order, trans, m, n, alpha, a, lda, x, incx, beta, y, incy))
KORVANE_LAZY_FUNCTION(openblas(), void, cblas_sgemm, (const enum CBLAS_ORDER Order, const enum CBLAS_TRANSPOSE TransA, const enum CBLAS_TRANSPOSE TransB, const blasint M, const blasint N, const blasint K, const float alpha, const float *A, const blasint lda, const float *B, const blasint ldb, const float beta, float *C, const blasint ldc), (Order, TransA, TransB, M, N, K, alpha, A, lda, B, ldb, beta, C, ldc))
KORVANE_LAZY_FUNCTION(openblas(), void, cblas_somatcopy, (const enum CBLAS_ORDER CORDER, const enum CBLAS_TRANSPOSE CTRANS, const blasint crows, const blasint ccols, const float calpha, const float *a, const blasint clda, float *b, const blasint cldb), (CORDER, CTRANS, crows, ccols, calpha, a, clda, b, cldb))
// clang-format on
