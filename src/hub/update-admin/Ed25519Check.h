#pragma once

#include <cstddef>
#include <string>

// Ed25519 over exact bytes, checked with OpenSSL; plain C++, for the program and its root helper.
namespace Ed25519Check {

// True when `signature` (64 bytes) is the signature of `publicKey` (raw, 32 bytes) over the
// data; keys and signatures of any other size give false.
bool verify(const unsigned char* data, size_t size, const std::string& signature, const std::string& publicKey);

// The bytes of strict base64 text, or false.
bool decodeBase64(const std::string& text, std::string* out);

} // namespace Ed25519Check
