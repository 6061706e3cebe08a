#pragma once

#include <optional>
#include <string>

// Text and byte files on disk; every path has its '\' separators turned into '/'.
class JFileMgr {
public:
    // Writes the text as UTF-8, replacing any old content; missing folders are made.
    static bool File_Create_String(const std::string& path, const std::string& data);
    // The same, written whole to a temporary file first and renamed over the old one, so a failed
    // write leaves the old content.
    static bool File_Replace_String(const std::string& path, const std::string& data);
    // The whole file as UTF-8 text; none when it cannot be read.
    static std::optional<std::string> File_Read_String(const std::string& path);
    // The whole file as bytes; none when it cannot be read.
    static std::optional<std::string> File_Read_Bytes(const std::string& path);
    // Creates or truncates the file and writes all bytes.
    static bool File_Create(const std::string& path, const std::string& bytes);
    // Whether a file (not a folder) is there.
    static bool File_Exist(const std::string& path);
    // Removes the file; true when nothing is left under the name.
    static bool File_Delete(const std::string& path);
    // Renames the file, replacing any file under the new name.
    static bool File_Move(const std::string& from, const std::string& to);
    // Whether the folder is there.
    static bool Directory_Exist(const std::string& path);
    // Makes the folder and any missing parents.
    static bool Directory_Create(const std::string& path);

    // The path with '/' separators.
    static std::string Normalise(const std::string& path);
};
