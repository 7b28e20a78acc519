// OpenSSL's libcrypto, opened the first time a digest or a Base64 text is made: the SHA-256 of
// files and caches, the prompt digests and the images sent to the chat services. The program
// makes none at rest, and libcrypto alone maps over a megabyte.

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "core/loading/lazy_library.h"

namespace korvane {
namespace {

LazyLibrary& crypto() {
    static LazyLibrary library("libcrypto.so.3");
    return library;
}

}  // namespace
}  // namespace korvane

using korvane::crypto;

// clang-format off
KORVANE_LAZY_FUNCTION(crypto(), int, EVP_Digest, (const void * data, size_t count, unsigned char * md, unsigned int * size, const EVP_MD * type, ENGINE * impl), (data, count, md, size, type, impl))
KORVANE_LAZY_FUNCTION(crypto(), int, EVP_DigestFinal_ex, (EVP_MD_CTX * ctx, unsigned char * md, unsigned int * s), (ctx, md, s))
KORVANE_LAZY_FUNCTION(crypto(), int, EVP_DigestInit_ex, (EVP_MD_CTX * ctx, const EVP_MD * type, ENGINE * impl), (ctx, type, impl))
KORVANE_LAZY_FUNCTION(crypto(), int, EVP_DigestUpdate, (EVP_MD_CTX * ctx, const void * d, size_t cnt), (ctx, d, cnt))
KORVANE_LAZY_FUNCTION(crypto(), int, EVP_EncodeBlock, (unsigned char * t, const unsigned char * f, int n), (t, f, n))
KORVANE_LAZY_FUNCTION(crypto(), void, EVP_MD_CTX_free, (EVP_MD_CTX * ctx), (ctx))
KORVANE_LAZY_FUNCTION(crypto(), EVP_MD_CTX *, EVP_MD_CTX_new, (void), ())
KORVANE_LAZY_FUNCTION(crypto(), const EVP_MD *, EVP_sha256, (void), ())
KORVANE_LAZY_FUNCTION(crypto(), unsigned char *, SHA256, (const unsigned char * d, size_t n, unsigned char * md), (d, n, md))
// clang-format on
