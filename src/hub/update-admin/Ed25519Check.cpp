#include "Ed25519Check.h"

#include <openssl/evp.h>

#include <memory>

namespace Ed25519Check {

bool verify(const unsigned char* data, size_t size, const std::string& signature, const std::string& publicKey)
{
    if (signature.size() != 64 || publicKey.size() != 32)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.data()), 32),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    static const unsigned char empty = 0;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), 64, size ? data : &empty, size) == 1;
}

bool decodeBase64(const std::string& text, std::string* out)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '='))
            return false;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                                  int(text.size()));
    if (n < 0)
        return false;
    // EVP_DecodeBlock counts the padding as bytes.
    size_t length = size_t(n);
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i)
        --length;
    bytes.resize(length);
    *out = std::move(bytes);
    return true;
}

} // namespace Ed25519Check
