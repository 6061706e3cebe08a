#pragma once

#include <optional>
#include <string>

// Opens the game's password-protected resource archives.
class ZipManager {
public:
    // The first entry of the archive as UTF-8 text (a leading byte-order mark
    // dropped); none when the archive is damaged, empty, or the password is
    // wrong. password is the hex code of the password's UTF-16LE bytes.
    // An entry larger than maxBytes is refused before it is inflated.
    static std::optional<std::string> UnZipText(const std::string& archiveBytes, const std::string& password,
                                                std::size_t maxBytes);

    // Packs one file into a new archive at zipFileName under its bare file name,
    // protected by password as given; false when the source is missing.
    static bool Zip(const std::string& sourceFileName, const std::string& zipFileName, const std::string& password);

    // The hex code of a password's UTF-16LE bytes, the form UnZipText takes.
    static std::string PasswordCode(const std::string& password);
    // The password a hex code stands for; an odd trailing digit is ignored,
    // and anything that is not hex gives none.
    static std::optional<std::string> DecodePassword(const std::string& code);
};
