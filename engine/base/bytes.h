// Reading and writing the fields of binary files.
#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/error.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "files hold numbers as they lie in memory");

/// The value at an address of any alignment. The caller has checked that its bytes are there.
template <class T>
T LoadBytes(const void* at) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void AppendBytes(std::string& bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Takes fields from the front of a file, and throws InputError when it ends too soon.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::size_t Left() const { return rest_.size(); }

    std::string_view Take(std::size_t count) {
        if (count > rest_.size()) throw InputError("the file is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        return LoadBytes<T>(Take(sizeof(T)).data());
    }

private:
    std::string_view rest_;
};

}  // namespace engine
