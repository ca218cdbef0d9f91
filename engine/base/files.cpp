/*
 * Reads and writes whole files as raw bytes.
 */
#include "engine/base/files.h"

#include <filesystem>
#include <fstream>

#include "engine/base/error.h"

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    // The outcome is not checked here: if the folder is absent, opening the draft fails and leads
    // to the throw below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    // The draft lies beside the target, so that the rename stays within one folder and the old
    // content remains until then.
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a failure to write them shows in the test that follows.
    file.close();
    if (file) std::filesystem::rename(draft, path, error);
    if (!file || error) {
        std::filesystem::remove(draft, error);
        throw Error("cannot write {}", path);
    }
}

}  // namespace engine
