// Encodings of byte strings.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// AES-128 in CBC mode with PKCS #7 padding. Key and vector are 16 bytes each; Error is thrown when they are not.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
/// Also throws when the data does not decrypt to a padded message.
std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view vector);

std::string EncodeBase64(std::string_view bytes);
/// Throws Error on malformed text.
std::string DecodeBase64(std::string_view text);

}  // namespace engine
