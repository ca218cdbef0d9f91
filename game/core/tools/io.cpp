/*
 * Wraps std::filesystem and the engine's file functions for callers that work with plain string
 * paths. FileExists accepts regular files alone, and copying, deleting and reading a file all ask
 * it first, so a folder's path counts as a missing file there.
 */
#include "game/core/tools/io.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace fs = std::filesystem;

namespace game::IO {

void CopyDirs(const std::string& source, const std::string& target) {
    // Makes the missing parent folders too, which the recursive copy would not do. An existing
    // target is no error.
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

bool CopyFile(const std::string& source, const std::string& target, bool overwrite) {
    // With skip_existing, copy_file returns false for an existing target; without any option it
    // would throw.
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    return FileExists(source) && fs::copy_file(source, target, options);
}

void RenameFile(const std::string& path, const std::string& newName) {
    const fs::path target = fs::path(path).replace_filename(newName);
    // A rename can silently replace an existing file, so a taken name is refused first. Giving a
    // file its present name is refused too.
    if (fs::exists(target)) throw engine::Error("Cannot rename {}: {} exists", path, target.string());
    fs::rename(path, target);
}

bool DeleteFile(const std::string& path) {
    return FileExists(path) && fs::remove(path);
}

void DeleteDir(const std::string& path) {
    // A path that does not exist is no error.
    fs::remove_all(path);
}

bool FileExists(const std::string& path) {
    return fs::is_regular_file(path);
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    if (auto text = engine::ReadFile(path)) return text;
    // The file was there a moment ago, so this is a read failure, kept apart from the empty result
    // for a missing file.
    throw engine::Error("Cannot read {}", path);
}

void WriteTextFile(const std::string& path, std::string_view content) {
    engine::WriteFile(path, content);
}

void WriteBinaryFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The length goes along with the pointer, so zero bytes do not cut the data short.
    WriteTextFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string GetFileName(const std::string& path) {
    return fs::path(path).filename();
}

std::string GetFileNameWithoutExtension(const std::string& path) {
    return fs::path(path).stem();
}

std::string GetExtension(const std::string& path) {
    std::string extension = fs::path(path).extension();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

std::string ConvertFileSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace game::IO
