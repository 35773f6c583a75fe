// libcrypto, loaded on the first call instead of at start.
//
// The tray program links this in place of libcrypto itself (see CMakeLists.txt). Until it has a
// certificate, a secret or a signature to handle it needs none of libcrypto, whose relocated
// tables alone hold about 1.4 MB resident once it is loaded. Each function below has the
// header's exact signature (the compiler checks it against the OpenSSL declaration) and
// forwards to libcrypto's own, resolved once. Qt's TLS backend loads the same library by the
// same name, so a program that has done both shares one copy.
#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/objects.h>
#include <openssl/opensslv.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <QtGlobal>

#include <dlfcn.h>

#define SL_STRINGIFY_(x) #x
#define SL_STRINGIFY(x) SL_STRINGIFY_(x)

namespace {

void* library()
{
    // The library this program was built against, by its soname.
    static void* const handle = [] {
        const char* name = "libcrypto.so." SL_STRINGIFY(OPENSSL_SHLIB_VERSION);
        void* h = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!h)
            qFatal("Cannot load %s: %s", name, dlerror());
        return h;
    }();
    return handle;
}

void* resolve(const char* symbol)
{
    void* address = dlsym(library(), symbol);
    if (!address)
        qFatal("libcrypto has no %s: %s", symbol, dlerror());
    return address;
}

} // namespace

#define SL_CRYPTO(ret, name, params, args)                                                    \
    extern "C" ret name params                                                                \
    {                                                                                         \
        static const auto forward = reinterpret_cast<decltype(&::name)>(resolve(#name));      \
        return forward args;                                                                  \
    }

// Every libcrypto function the program calls. This file fails to compile if a signature differs
// from its header, and the program fails to link if a call is missing here.
SL_CRYPTO(int, ASN1_STRING_to_UTF8, (unsigned char **out, const ASN1_STRING *in), (out, in))
SL_CRYPTO(long, BIO_ctrl, (BIO *bp, int cmd, long larg, void *parg), (bp, cmd, larg, parg))
SL_CRYPTO(int, BIO_free, (BIO *a), (a))
SL_CRYPTO(BIO *, BIO_new, (const BIO_METHOD *type), (type))
SL_CRYPTO(BIO *, BIO_new_mem_buf, (const void *buf, int len), (buf, len))
SL_CRYPTO(const BIO_METHOD *, BIO_s_mem, (), ())
SL_CRYPTO(void, BN_CTX_free, (BN_CTX *c), (c))
SL_CRYPTO(BN_CTX *, BN_CTX_new, (), ())
SL_CRYPTO(int, BN_add_word, (BIGNUM *a, unsigned long w), (a, w))
SL_CRYPTO(BIGNUM *, BN_bin2bn, (const unsigned char *s, int len, BIGNUM *ret), (s, len, ret))
SL_CRYPTO(int, BN_bn2bin, (const BIGNUM *a, unsigned char *to), (a, to))
SL_CRYPTO(int, BN_bn2binpad, (const BIGNUM *a, unsigned char *to, int tolen), (a, to, tolen))
SL_CRYPTO(void, BN_clear_free, (BIGNUM *a), (a))
SL_CRYPTO(int, BN_cmp, (const BIGNUM *a, const BIGNUM *b), (a, b))
SL_CRYPTO(BIGNUM *, BN_dup, (const BIGNUM *a), (a))
SL_CRYPTO(int, BN_hex2bn, (BIGNUM **a, const char *str), (a, str))
SL_CRYPTO(int, BN_mod_exp, (BIGNUM *r, const BIGNUM *a, const BIGNUM *p, const BIGNUM *m, BN_CTX *ctx), (r, a, p, m, ctx))
SL_CRYPTO(BIGNUM *, BN_new, (), ())
SL_CRYPTO(int, BN_num_bits, (const BIGNUM *a), (a))
SL_CRYPTO(int, BN_priv_rand_range, (BIGNUM *rnd, const BIGNUM *range), (rnd, range))
SL_CRYPTO(BIGNUM *, BN_secure_new, (), ())
SL_CRYPTO(void, BN_set_flags, (BIGNUM *b, int n), (b, n))
SL_CRYPTO(int, BN_set_word, (BIGNUM *a, unsigned long w), (a, w))
SL_CRYPTO(int, BN_sub_word, (BIGNUM *a, unsigned long w), (a, w))
SL_CRYPTO(const BIGNUM *, BN_value_one, (), ())
SL_CRYPTO(void, CRYPTO_free, (void *ptr, const char *file, int line), (ptr, file, line))
SL_CRYPTO(void, EVP_CIPHER_CTX_free, (EVP_CIPHER_CTX *c), (c))
SL_CRYPTO(EVP_CIPHER_CTX *, EVP_CIPHER_CTX_new, (), ())
SL_CRYPTO(int, EVP_CipherFinal_ex, (EVP_CIPHER_CTX *ctx, unsigned char *outm, int *outl), (ctx, outm, outl))
SL_CRYPTO(int, EVP_CipherInit_ex, (EVP_CIPHER_CTX *ctx, const EVP_CIPHER *cipher, ENGINE *impl, const unsigned char *key, const unsigned char *iv, int enc), (ctx, cipher, impl, key, iv, enc))
SL_CRYPTO(int, EVP_CipherUpdate, (EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl, const unsigned char *in, int inl), (ctx, out, outl, in, inl))
SL_CRYPTO(int, EVP_DecodeBlock, (unsigned char *t, const unsigned char *f, int n), (t, f, n))
SL_CRYPTO(int, EVP_DigestVerify, (EVP_MD_CTX *ctx, const unsigned char *sigret, size_t siglen, const unsigned char *tbs, size_t tbslen), (ctx, sigret, siglen, tbs, tbslen))
SL_CRYPTO(int, EVP_DigestVerifyInit, (EVP_MD_CTX *ctx, EVP_PKEY_CTX **pctx, const EVP_MD *type, ENGINE *e, EVP_PKEY *pkey), (ctx, pctx, type, e, pkey))
SL_CRYPTO(void, EVP_MD_CTX_free, (EVP_MD_CTX *ctx), (ctx))
SL_CRYPTO(EVP_MD_CTX *, EVP_MD_CTX_new, (), ())
SL_CRYPTO(void, EVP_PKEY_CTX_free, (EVP_PKEY_CTX *ctx), (ctx))
SL_CRYPTO(EVP_PKEY_CTX *, EVP_PKEY_CTX_new_id, (int id, ENGINE *e), (id, e))
SL_CRYPTO(int, EVP_PKEY_CTX_set1_hkdf_key, (EVP_PKEY_CTX *ctx, const unsigned char *key, int keylen), (ctx, key, keylen))
SL_CRYPTO(int, EVP_PKEY_CTX_set_hkdf_md, (EVP_PKEY_CTX *ctx, const EVP_MD *md), (ctx, md))
SL_CRYPTO(int, EVP_PKEY_derive, (EVP_PKEY_CTX *ctx, unsigned char *key, size_t *keylen), (ctx, key, keylen))
SL_CRYPTO(int, EVP_PKEY_derive_init, (EVP_PKEY_CTX *ctx), (ctx))
SL_CRYPTO(void, EVP_PKEY_free, (EVP_PKEY *pkey), (pkey))
SL_CRYPTO(EVP_PKEY *, EVP_PKEY_new_raw_public_key, (int type, ENGINE *e, const unsigned char *pub, size_t len), (type, e, pub, len))
SL_CRYPTO(const EVP_CIPHER *, EVP_aes_128_cbc, (), ())
SL_CRYPTO(const EVP_MD *, EVP_sha256, (), ())
SL_CRYPTO(int, OBJ_obj2nid, (const ASN1_OBJECT *o), (o))
SL_CRYPTO(void, OPENSSL_cleanse, (void *ptr, size_t len), (ptr, len))
SL_CRYPTO(OPENSSL_STACK *, OPENSSL_sk_new_null, (), ())
SL_CRYPTO(int, OPENSSL_sk_num, (const OPENSSL_STACK *st), (st))
SL_CRYPTO(void, OPENSSL_sk_pop_free, (OPENSSL_STACK *st, void (*func)(void *)), (st, func))
SL_CRYPTO(int, OPENSSL_sk_push, (OPENSSL_STACK *st, const void *data), (st, data))
SL_CRYPTO(void *, OPENSSL_sk_value, (const OPENSSL_STACK *st, int i), (st, i))
SL_CRYPTO(EVP_PKEY *, PEM_read_bio_PrivateKey, (BIO *out, EVP_PKEY **x, pem_password_cb *cb, void *u), (out, x, cb, u))
SL_CRYPTO(X509 *, PEM_read_bio_X509, (BIO *out, X509 **x, pem_password_cb *cb, void *u), (out, x, cb, u))
SL_CRYPTO(int, PEM_write_bio_PUBKEY, (BIO *out, const EVP_PKEY *x), (out, x))
SL_CRYPTO(int, RAND_bytes, (unsigned char *buf, int num), (buf, num))
SL_CRYPTO(ASN1_STRING *, X509_NAME_ENTRY_get_data, (const X509_NAME_ENTRY *ne), (ne))
SL_CRYPTO(ASN1_OBJECT *, X509_NAME_ENTRY_get_object, (const X509_NAME_ENTRY *ne), (ne))
SL_CRYPTO(int, X509_NAME_entry_count, (const X509_NAME *name), (name))
SL_CRYPTO(X509_NAME_ENTRY *, X509_NAME_get_entry, (const X509_NAME *name, int loc), (name, loc))
SL_CRYPTO(void, X509_STORE_CTX_free, (X509_STORE_CTX *ctx), (ctx))
SL_CRYPTO(STACK_OF(X509)*, X509_STORE_CTX_get0_chain, (const X509_STORE_CTX *ctx), (ctx))
SL_CRYPTO(int, X509_STORE_CTX_init, (X509_STORE_CTX *ctx, X509_STORE *trust_store, X509 *target, STACK_OF(X509)* untrusted), (ctx, trust_store, target, untrusted))
SL_CRYPTO(X509_STORE_CTX *, X509_STORE_CTX_new, (), ())
SL_CRYPTO(int, X509_STORE_add_cert, (X509_STORE *ctx, X509 *x), (ctx, x))
SL_CRYPTO(void, X509_STORE_free, (X509_STORE *v), (v))
SL_CRYPTO(X509_STORE *, X509_STORE_new, (), ())
SL_CRYPTO(int, X509_STORE_set_flags, (X509_STORE *ctx, unsigned long flags), (ctx, flags))
SL_CRYPTO(int, X509_check_ca, (X509 *x), (x))
SL_CRYPTO(void, X509_free, (X509 *a), (a))
SL_CRYPTO(EVP_PKEY *, X509_get0_pubkey, (const X509 *x), (x))
SL_CRYPTO(uint32_t, X509_get_extension_flags, (X509 *x), (x))
SL_CRYPTO(X509_NAME *, X509_get_issuer_name, (const X509 *a), (a))
SL_CRYPTO(X509_NAME *, X509_get_subject_name, (const X509 *a), (a))
SL_CRYPTO(int, X509_verify_cert, (X509_STORE_CTX *ctx), (ctx))
SL_CRYPTO(X509 *, d2i_X509, (X509 **a, const unsigned char **in, long len), (a, in, len))
SL_CRYPTO(int, i2d_X509, (const X509 *a, unsigned char **out), (a, out))
