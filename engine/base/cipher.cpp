/*
 * Encrypts and decrypts byte strings with AES-128-CBC and converts them to and from Base64,
 * through OpenSSL's EVP functions. Both cipher directions run through one routine and differ only
 * in a flag. Each call makes its own context, so calls share no state.
 */
#include "engine/base/cipher.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr std::size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RunAes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    if (key.size() != kBlockSize || vector.size() != kBlockSize) {
        throw Error("An AES key and initialisation vector are {} bytes each", kBlockSize);
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> state(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16 to
    // 32. The final step writes behind the body, and the resize cuts off what stayed unused.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    if (!state || !EVP_CipherInit_ex(state.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(vector), encrypt) ||
        !EVP_CipherUpdate(state.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(state.get(), Buffer(output) + body, &tail)) {
        throw Error("AES could not {} the data", encrypt ? "encrypt" : "decrypt");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunAes(plain, key, vector, true);
}

std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunAes(cipher, key, vector, false);
}

std::string EncodeBase64(std::string_view bytes) {
    // Each started group of 3 bytes gives 4 characters, and the library adds a closing zero, which
    // the resize drops: 4 bytes need 2 * 4 + 1 = 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
    // The library counts the padding as bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // Failure comes back as -1, which is below even a padding of 0. "TQ==" gives 3, and less its
    // padding 1 byte.
    if (length < padding) throw Error("Malformed Base64 text");
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace engine
