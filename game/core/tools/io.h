// File operations for tools. A failure of the file system is thrown.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game::IO {

/// Copies every file and folder below `source` into `target`, overwriting what is there.
void CopyDirs(const std::string& source, const std::string& target);
/// False when the source is missing, or the target exists and may not be overwritten.
bool CopyFile(const std::string& source, const std::string& target, bool overwrite);
/// Gives a file another name within its folder.
void RenameFile(const std::string& path, const std::string& newName);
/// False when there is no such file.
bool DeleteFile(const std::string& path);
/// Deletes a folder with all it holds, or a file of that name.
void DeleteDir(const std::string& path);
bool FileExists(const std::string& path);

/// Nothing when the file does not exist.
std::optional<std::string> ReadTextFile(const std::string& path);
void WriteTextFile(const std::string& path, std::string_view content);
void WriteBinaryFile(const std::string& path, std::span<const std::uint8_t> bytes);

std::string GetFileName(const std::string& path);
std::string GetFileNameWithoutExtension(const std::string& path);
/// In lower case, with its dot.
std::string GetExtension(const std::string& path);
/// Turns backslashes into slashes.
std::string ConvertFileSeparators(std::string path);

}  // namespace game::IO
