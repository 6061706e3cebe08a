#include "engine/io/PreferenceFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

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
    : path(std::move(path))
{
    Load();
}

void PreferenceFile::Load()
{
    values.clear();
    // A temporary file left by a write that never finished is only a partial copy.
    const fs::path temp = Files::TempPathFor(path);
    if(Files::Exists(temp))
        Files::Remove(temp);

    if(!Files::Exists(path))
        return;
    auto text = Files::ReadBytes(path);
    if(!text) {
        SetAside("cannot be read");
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if(doc.is_discarded() || !doc.is_object()) {
        SetAside("is not a valid store");
        return;
    }
    for(auto it = doc.begin(); it != doc.end(); ++it) {
        if(!it.value().is_string()) {
            values.clear();
            SetAside("holds a value that is not text");
            return;
        }
        values[it.key()] = it.value().get<std::string>();
    }
}

void PreferenceFile::SetAside(const std::string& reason)
{
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    fs::path target = path;
    target += ".corrupt-" + std::to_string(stamp);
    for(int n = 1; Files::Exists(target); ++n) {
        target = path;
        target += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    if(Files::Move(path, target)) {
        setAside = target;
        Report("store " + path.string() + " " + reason + "; kept as " + target.string() + ", starting fresh");
    }
    else
        Report("store " + path.string() + " " + reason + " and could not be set aside; starting fresh");
}

bool PreferenceFile::Has(const std::string& key) const
{
    return values.contains(key);
}

std::optional<std::string> PreferenceFile::Get(const std::string& key) const
{
    auto it = values.find(key);
    if(it == values.end())
        return std::nullopt;
    return it->second;
}

bool PreferenceFile::Set(const std::string& key, const std::string& value)
{
    if(!Files::IsValidUtf8(key) || !Files::IsValidUtf8(value)) {
        Report("refused a key or value that is not UTF-8 text");
        return false;
    }
    values[key] = value;
    return true;
}

bool PreferenceFile::Delete(const std::string& key)
{
    return values.erase(key) > 0;
}

void PreferenceFile::Clear()
{
    values.clear();
}

bool PreferenceFile::Save()
{
    nlohmann::json doc = nlohmann::json::object();
    for(const auto& [key, value] : values)
        doc[key] = value;
    if(!path.parent_path().empty() && !Files::CreateFolders(path.parent_path()))
        return false;
    if(!Files::WriteAtomic(path, doc.dump(1, '\t'))) {
        Report("could not save store " + path.string());
        return false;
    }
    return true;
}

std::vector<std::string> PreferenceFile::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for(const auto& entry : values)
        keys.push_back(entry.first);
    return keys;
}

} // namespace engine
