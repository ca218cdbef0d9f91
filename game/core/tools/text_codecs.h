#pragma once

#include <string>
#include <string_view>

#include "engine/base/cipher.h"

namespace game {

/// Carries text as Base64.
struct Base64 {
    static std::string Encode(std::string_view text) { return engine::EncodeBase64(text); }
    static std::string Decode(std::string_view encoded) { return engine::DecodeBase64(encoded); }
};

/// Encrypts text to Base64 and back, with the caller's key and initialisation vector of 16 characters each.
class AES {
public:
    AES(std::string key, std::string vector) : key_(std::move(key)), vector_(std::move(vector)) {}

    std::string Encrypt(std::string_view text) const { return Base64::Encode(engine::EncryptAes(text, key_, vector_)); }
    std::string Decrypt(std::string_view encrypted) const {
        return engine::DecryptAes(Base64::Decode(encrypted), key_, vector_);
    }

private:
    std::string key_;
    std::string vector_;
};

}  // namespace game
