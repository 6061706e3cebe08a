/*
 * Keeps a map of strings in memory and moves it to and from one JSON file. The constructor loads
 * the file through ReadInto; Set, Delete and Clear change only the map, and nothing reaches the
 * disk until Save. m_unread links loading and saving: while it is set, Save must first manage to
 * read the file and merge it before it may write.
 */
#include "engine/io/PreferenceFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace engine {
namespace fs = std::filesystem;

namespace {

void Report(const std::string& message)
{
    engine::Log::EngineError("preferences: " + message);
}

} // namespace

PreferenceFile::PreferenceFile(fs::path path)
    : m_path(std::move(path))
{
    Load();
}

void PreferenceFile::Load()
{
    m_values.clear();
    // A temporary file left by a write that never finished is only a partial copy.
    const fs::path temp = Files::TempPathFor(m_path);
    if(Files::Exists(temp))
        Files::Remove(temp);

    std::string unreadable;
    ReadInto(m_values, unreadable);
    if(!unreadable.empty())
        Report("store " + m_path.string() + " " + unreadable + "; it is left as it is and not written over");
}

// The result is also true when the file is absent or cannot be opened, so callers look at
// unreadable and m_unread to tell these cases apart.
bool PreferenceFile::ReadInto(std::map<std::string, std::string>& out, std::string& unreadable)
{
    // Cleared first, so only a failed read below leaves it set; an absent file does not block
    // Save.
    m_unread = false;
    if(!Files::Exists(m_path))
        return true;
    std::error_code ec;
    const auto size = fs::file_size(m_path, ec);
    // Size is tested before reading because the branch below takes any failed read as a file that
    // cannot be opened, whereas an oversized one is to be set aside.
    if(!ec && size > MaxFileBytes) {
        SetAside("is " + std::to_string(size) + " bytes, larger than any store");
        return false;
    }
    auto text = Files::ReadBytes(m_path, MaxFileBytes);
    if(!text) {
        // Permissions or a passing error: the progress may be whole, so it is neither moved nor replaced.
        m_unread = true;
        unreadable = "cannot be opened";
        return true;
    }
    std::string fault;
    // A failed parse becomes a JSON null, so the object test catches broken text and valid
    // non-objects such as [1] alike.
    nlohmann::json doc = JsonText::Parse(*text, fault, MaxFileBytes).value_or(nlohmann::json());
    if(!doc.is_object()) {
        SetAside("is not a valid store");
        return false;
    }
    // Entries are gathered apart from out, so a bad one halfway leaves out unchanged. The merge
    // then keeps keys already present: with a=2 in memory and a=1, b=3 in the file, the result is
    // a=2, b=3.
    std::map<std::string, std::string> read;
    for(auto it = doc.begin(); it != doc.end(); ++it) {
        if(!it.value().is_string()) {
            SetAside("holds a value that is not text");
            return false;
        }
        read[it.key()] = it.value().get<std::string>();
    }
    // What was set in memory meanwhile is newer than the file.
    out.merge(read);
    return true;
}

void PreferenceFile::SetAside(const std::string& reason)
{
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    fs::path target = m_path;
    target += ".corrupt-" + std::to_string(stamp);
    // A second file set aside within the same second gets "-1" after the stamp, then "-2", so an
    // earlier copy is not replaced.
    for(int n = 1; Files::Exists(target); ++n) {
        target = m_path;
        target += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    if(Files::Move(m_path, target)) {
        m_setAside = target;
        Report("store " + m_path.string() + " " + reason + "; kept as " + target.string() + ", starting fresh");
    }
    else
        Report("store " + m_path.string() + " " + reason + " and could not be set aside; starting fresh");
}

bool PreferenceFile::Has(const std::string& key) const
{
    return m_values.contains(key);
}

std::optional<std::string> PreferenceFile::Get(const std::string& key) const
{
    auto it = m_values.find(key);
    if(it == m_values.end())
        return std::nullopt;
    // Returns a copy, which stays usable after a later Set or Delete.
    return it->second;
}

// Save depends on this check: nlohmann's dump throws on strings that are not valid UTF-8.
bool PreferenceFile::Set(const std::string& key, const std::string& value)
{
    if(!Files::IsValidUtf8(key) || !Files::IsValidUtf8(value)) {
        Report("refused a key or value that is not UTF-8 text");
        return false;
    }
    m_values[key] = value;
    return true;
}

bool PreferenceFile::Delete(const std::string& key)
{
    return m_values.erase(key) > 0;
}

void PreferenceFile::Clear()
{
    m_values.clear();
}

bool PreferenceFile::Save()
{
    if(m_unread) {
        std::string unreadable;
        // Tries the file again, as the error may have passed. If it now reads but proves invalid,
        // it is set aside and the values in memory are saved alone.
        ReadInto(m_values, unreadable);
        if(m_unread) {
            Report("store " + m_path.string() + " still cannot be opened; not saved, so it is not written over");
            return false;
        }
    }
    nlohmann::json doc = nlohmann::json::object();
    for(const auto& [key, value] : m_values)
        doc[key] = value;
    // A bare file name has no parent path, so there is no folder to create.
    if(!m_path.parent_path().empty() && !Files::CreateFolders(m_path.parent_path()))
        return false;
    if(!Files::WriteAtomic(m_path, doc.dump(1, '\t'))) {
        Report("could not save store " + m_path.string());
        return false;
    }
    return true;
}

std::vector<std::string> PreferenceFile::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for(const auto& entry : m_values)
        keys.push_back(entry.first);
    return keys;
}

} // namespace engine
