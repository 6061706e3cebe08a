/*
 * Keeps named values in a preference file, with hashed keys and encrypted values that carry their
 * own hash. One static State holds the derived secrets, the bound file and the record of damage
 * already logged; reads and writes pass through EnsureReady, which binds the store on first use.
 * Typed setters turn a value into text for SetSecurityValue, and typed getters parse what
 * GetSecurityValue returns or fall back to the default.
 */
#include "game/core/SecurityPlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/Crypto.h"
#include "engine/io/SettingsFile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

using engine::Crypto;

namespace {

// Both sizes are in bits and are divided by 8 where used, giving a 32-byte key and a 16-byte IV.
constexpr int keySize = 256;
constexpr int blockSize = 128;
// Length of the MD5 hex text that MakeHash returns and that ends each decrypted record.
constexpr size_t _hashLen = 32;
constexpr int iterations = 1000;

struct State {
    std::string _saltForKey;
    std::string _keys;
    std::string _iv;
    std::unique_ptr<engine::PreferenceFile> store;
    bool failed = false;
    // Not one stored value opens with these secrets: the per-key lines would only repeat it.
    bool undecryptable = false;
    // Holds the callers' key names, not the hashed forms used in the file.
    std::set<std::string> reported;
};

State& GetState()
{
    static State state;
    return state;
}

void Report(const std::string& message)
{
    engine::Log::EngineError("store: " + message);
}

std::string Trim(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// The whole text as one number, blanks around it and a leading '+' allowed.
template <typename T>
std::optional<T> ParseNumber(const std::string& text)
{
    std::string number = Trim(text);
    // from_chars takes a minus but no plus, so the plus is removed by hand. Text such as "+-5" is
    // refused here, since it would otherwise pass as -5.
    if (!number.empty() && number.front() == '+') {
        number.erase(0, 1);
        if (!number.empty() && number.front() == '-')
            return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must use up the whole text: "12a" stops at the letter and gives none, as do empty
    // text and a number too large for T.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

} // namespace

void SecurityPlayerPrefs::Init(const Secrets& secrets, const std::filesystem::path& storeFile)
{
    auto& state = GetState();
    state._saltForKey = Crypto::Base64Encode(Crypto::Pbkdf2HmacSha1(secrets.keyPassphrase, secrets.salt, iterations, blockSize / 8));
    // Key and IV are consecutive pieces of one derived stream.
    const std::string stream = Crypto::Pbkdf2HmacSha1(secrets.valuePassphrase, secrets.salt, iterations, keySize / 8 + blockSize / 8);
    // The stream is 48 bytes long: bytes 0 to 31 become the key and bytes 32 to 47 the IV.
    // Changing a size or the iteration count makes existing records unreadable.
    state._keys = stream.substr(0, keySize / 8);
    state._iv = stream.substr(keySize / 8);
    state.store = std::make_unique<engine::PreferenceFile>(storeFile);
    state.failed = false;
    state.reported.clear();
    state.undecryptable = false;
    // Comes last because the check decrypts values, which needs the key, the IV and the store in
    // place.
    CheckWholeStore();
}

void SecurityPlayerPrefs::CheckWholeStore()
{
    auto& state = GetState();
    std::size_t damaged = 0;
    const std::vector<std::string> keys = state.store->Keys();
    for (const std::string& key : keys) {
        // An empty entry is not counted as damage, matching GetSecurityValue, which treats it as
        // absent.
        const std::string stored = state.store->Get(key).value_or("");
        if (!stored.empty() && !Open(stored))
            ++damaged;
    }
    if (keys.empty() || damaged == 0)
        return;
    // With 3 keys, 3 failures mark the whole store as undecryptable, while 1 failure only logs the
    // count and leaves the naming to ReportDamage.
    if (damaged == keys.size()) {
        state.undecryptable = true;
        Report("none of the " + std::to_string(keys.size()) + " values in " + state.store->Path().string()
               + " opens with the store's secrets (changed secrets or another game's file); every value reads as its default");
    } else {
        Report(std::to_string(damaged) + " of " + std::to_string(keys.size()) + " stored values are damaged; "
               + "each is named when it is read");
    }
}

std::optional<std::string> SecurityPlayerPrefs::Open(const std::string& stored)
{
    // Checked before decoding, so an oversized entry costs no decryption work.
    if (stored.size() > MaxValueBytes)
        return std::nullopt;
    // Not Base64, not whole blocks or bad padding: damaged outside the game.
    auto text = Decrypt(stored);
    if (!text || text->size() < _hashLen)
        return std::nullopt;
    // The value is all but the last 32 characters: "42" is encrypted as 34 characters, of which
    // the first 2 are returned. A record of exactly 32 can only hold the empty value.
    std::string value = text->substr(0, text->size() - _hashLen);
    if (MakeHash(value) != text->substr(text->size() - _hashLen))
        return std::nullopt;
    return value;
}

void SecurityPlayerPrefs::ReportDamage(const std::string& key, const std::string& reason)
{
    auto& state = GetState();
    // insert reports false in second when the key was already there, which is what limits the log
    // to one line per key.
    if (state.undecryptable || !state.reported.insert(key).second)
        return;
    Report("the value under \"" + key + "\" is damaged (" + reason + "); its default is used");
}

bool SecurityPlayerPrefs::Init(const engine::SettingsFile& settings, const std::filesystem::path& storeFile)
{
    auto keyPassphrase = settings.Get("store_key_passphrase");
    auto valuePassphrase = settings.Get("store_passphrase");
    auto salt = settings.Get("store_salt");
    if (!keyPassphrase || !valuePassphrase || !salt || keyPassphrase->empty() || valuePassphrase->empty() || salt->empty()) {
        Report("store secrets are missing; progress cannot be read or kept");
        // Shutdown also clears failed, so the flag has to be set after it; the other way round,
        // EnsureReady would try again on each call.
        Shutdown();
        GetState().failed = true;
        return false;
    }
    Init(Secrets{*keyPassphrase, *valuePassphrase, *salt}, storeFile);
    return true;
}

void SecurityPlayerPrefs::Shutdown()
{
    auto& state = GetState();
    state.store.reset();
    state._saltForKey.clear();
    state._keys.clear();
    state._iv.clear();
    state.failed = false;
    state.undecryptable = false;
    state.reported.clear();
}

bool SecurityPlayerPrefs::IsReady()
{
    return GetState().store != nullptr;
}

// Returns at once when a store is bound; otherwise it tries the secrets file once. A failed
// attempt holds until Init or Shutdown resets the flag.
bool SecurityPlayerPrefs::EnsureReady()
{
    auto& state = GetState();
    if (state.store)
        return true;
    // Only one attempt per binding, so a missing secrets file logs once, not on every call.
    if (state.failed)
        return false;
    auto settings = engine::SettingsFile::FromEnvironment();
    if (!settings) {
        Report("no secrets file; progress cannot be read or kept");
        state.failed = true;
        return false;
    }
    return Init(*settings, engine::Device::DataFolder() / "preferences.json");
}

engine::PreferenceFile* SecurityPlayerPrefs::Store()
{
    return EnsureReady() ? GetState().store.get() : nullptr;
}

std::string SecurityPlayerPrefs::MakeHash(const std::string& text)
{
    return Crypto::Md5Hex(text);
}

std::string SecurityPlayerPrefs::StoredKey(const std::string& key)
{
    // The salt is empty until the store is bound, so binding has to come before hashing.
    EnsureReady();
    return MakeHash(key + GetState()._saltForKey);
}

std::optional<std::string> SecurityPlayerPrefs::Encrypt(const std::string& text)
{
    if (!EnsureReady())
        return std::nullopt;
    auto cipher = Crypto::Aes256CbcEncrypt(text, GetState()._keys, GetState()._iv);
    if (!cipher)
        return std::nullopt;
    return Crypto::Base64Encode(*cipher);
}

std::optional<std::string> SecurityPlayerPrefs::Decrypt(const std::string& base64)
{
    if (!EnsureReady())
        return std::nullopt;
    auto cipher = Crypto::Base64Decode(base64);
    if (!cipher)
        return std::nullopt;
    return Crypto::Aes256CbcDecrypt(*cipher, GetState()._keys, GetState()._iv);
}

void SecurityPlayerPrefs::SetSecurityValue(const std::string& key, const std::string& value)
{
    if (!EnsureReady())
        return;
    // Half the limit leaves room for growth. A value of 131072 bytes becomes 131104 with its hash,
    // 131120 with padding and 174828 as Base64, still below the 262144 that Open accepts.
    if (value.size() > MaxValueBytes / 2) {
        Report("refused to store a value of " + std::to_string(value.size()) + " bytes under \"" + key + "\"");
        return;
    }
    auto stored = Encrypt(value + MakeHash(value));
    if (!stored) {
        Report("could not encrypt a value; it was not stored");
        return;
    }
    GetState().store->Set(StoredKey(key), *stored);
    // A value written anew is whole again; should it break later it is named again.
    GetState().reported.erase(key);
}

// Not ready, absent, empty and damaged all come back as empty text, which no number or boolean
// parser accepts, so the typed getters then return their defaults.
std::string SecurityPlayerPrefs::GetSecurityValue(const std::string& key)
{
    if (!EnsureReady())
        return {};
    auto stored = GetState().store->Get(StoredKey(key));
    if (!stored || stored->empty())
        return {};
    std::optional<std::string> value = Open(*stored);
    if (!value) {
        ReportDamage(key, "it does not decrypt or fails its check");
        return {};
    }
    return *value;
}

void SecurityPlayerPrefs::SetInt(const std::string& key, int value)
{
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPlayerPrefs::SetLong(const std::string& key, long long value)
{
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPlayerPrefs::SetFloat(const std::string& key, float value)
{
    SetSecurityValue(key, FloatText(value));
}

void SecurityPlayerPrefs::SetBool(const std::string& key, bool value)
{
    // The capitalised words are the stored form; ParseBool ignores case when reading them back.
    SetSecurityValue(key, value ? "True" : "False");
}

void SecurityPlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    SetSecurityValue(key, value);
}

int SecurityPlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    auto value = ParseInteger(GetSecurityValue(key));
    // The text is parsed as long long first, so 3000000000 is recognised as out of range and gives
    // the default instead of a truncated number.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*value);
}

long long SecurityPlayerPrefs::GetLong(const std::string& key, long long defaultValue)
{
    return ParseInteger(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityPlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    return ParseFloat(GetSecurityValue(key)).value_or(defaultValue);
}

bool SecurityPlayerPrefs::GetBool(const std::string& key, bool defaultValue)
{
    return ParseBool(GetSecurityValue(key)).value_or(defaultValue);
}

std::string SecurityPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    std::string value = GetSecurityValue(key);
    // A stored empty string cannot be told from an absent one, so it also reads as the default.
    return value.empty() ? defaultValue : value;
}

void SecurityPlayerPrefs::DeleteKey(const std::string& key)
{
    if (EnsureReady())
        GetState().store->Delete(StoredKey(key));
}

void SecurityPlayerPrefs::DeleteAll()
{
    if (EnsureReady())
        GetState().store->Clear();
}

bool SecurityPlayerPrefs::Save()
{
    return EnsureReady() && GetState().store->Save();
}

// Takes whole numbers only: 2.5 written by SetFloat makes GetInt return its default, while 5.0 is
// stored as "5" and reads as 5.
std::optional<long long> SecurityPlayerPrefs::ParseInteger(const std::string& text)
{
    return ParseNumber<long long>(text);
}

std::optional<float> SecurityPlayerPrefs::ParseFloat(const std::string& text)
{
    return ParseNumber<float>(text);
}

// Accepts "true" and "false" in any case with blanks around them; other text, including "1" and
// "0", gives none.
std::optional<bool> SecurityPlayerPrefs::ParseBool(const std::string& text)
{
    std::string word = Trim(text);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    return std::nullopt;
}

std::string SecurityPlayerPrefs::FloatText(float value)
{
    // Shortest text that reads back to the same float, independent of the locale.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "0";
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, end);
}
