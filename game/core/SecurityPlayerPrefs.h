#pragma once

#include "engine/io/PreferenceFile.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SettingsFile;
}

// The game's only store that lasts across runs. Keys are kept as salted MD5 hashes and every
// value is encrypted together with its own hash, so a value changed outside the game reads
// as absent and the caller's default applies.
class SecurityPlayerPrefs {
public:
    // The three secrets of the store; data written under one set cannot be read under another.
    struct Secrets {
        std::string keyPassphrase;   // source of the key salt
        std::string valuePassphrase; // source of the AES key and IV
        std::string salt;            // shared by both derivations
    };

    // Binds the store to a file and derives its keys; replaces any earlier binding.
    static void Init(const Secrets& secrets, const std::filesystem::path& storeFile);
    // Binds the store using "store_key_passphrase", "store_passphrase" and "store_salt"
    // from the settings; false (store unusable) when one is missing.
    static bool Init(const engine::SettingsFile& settings, const std::filesystem::path& storeFile);
    // Drops the binding; the next use binds again from the secrets file and the data folder.
    static void Shutdown();
    // Whether the store has its keys and a file.
    static bool IsReady();

    // Stores a value under key, in memory until Save.
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, long long value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, const std::string& value);

    // The value under key; defaultValue when it is absent, damaged or not of that type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static long long GetLong(const std::string& key, long long defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // Removes one key.
    static void DeleteKey(const std::string& key);
    // Removes every entry of the underlying store, also ones not written through this class.
    static void DeleteAll();
    // Writes the store to disk now; false when the write failed. The values stay in memory and
    // the next Save writes them again.
    static bool Save();

    // Logs once per key (by its name, never its value) that the value under it is damaged and
    // its default is used; silent while the whole store is known not to open.
    static void ReportDamage(const std::string& key, const std::string& reason);
    // A stored value longer than this is damage: nothing the game writes comes near it.
    static constexpr std::size_t MaxValueBytes = 256u << 10;

    // The record format, open for tests and tools: the MD5 hex of a text, the stored form of a
    // key, and a value's AES form as Base64 and back (none when the store is not ready or the
    // text does not decrypt).
    static std::string MakeHash(const std::string& text);
    static std::string StoredKey(const std::string& key);
    static std::optional<std::string> Encrypt(const std::string& text);
    static std::optional<std::string> Decrypt(const std::string& base64);

    // The underlying store (tests reach in to damage records).
    static engine::PreferenceFile* Store();

    // Decimal and boolean texts as the store writes and reads them.
    static std::optional<long long> ParseInteger(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);
    static std::optional<bool> ParseBool(const std::string& text);
    static std::string FloatText(float value);

private:
    static bool EnsureReady();
    // One line when stored values do not open: all of them, or how many.
    static void CheckWholeStore();
    // The value inside a stored record; none when it is damaged.
    static std::optional<std::string> Open(const std::string& stored);
    static void SetSecurityValue(const std::string& key, const std::string& value);
    static std::string GetSecurityValue(const std::string& key);
};
