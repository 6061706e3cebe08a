/*
 * Loads a flat JSON object of strings into a map and answers lookups from that map alone; later
 * changes to the file are not seen. FromEnvironment only finds the path and leaves the rest to
 * Load.
 */
#include "engine/io/SettingsFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace engine {

namespace {

void Report(const std::string& message)
{
    engine::Log::EngineError("settings: " + message);
}

} // namespace

SettingsFile::SettingsFile(std::map<std::string, std::string> values)
    : m_values(std::move(values))
{
}

std::optional<SettingsFile> SettingsFile::Load(const std::filesystem::path& path)
{
    // Bounds the file at 1 MiB (1048576 bytes), tighter than JsonText's default.
    auto text = Files::ReadText(path, 1u << 20);
    if(!text) {
        Report("settings file " + path.string() + " is missing");
        return std::nullopt;
    }
    std::string fault;
    // A failed parse becomes a JSON null, so one test covers broken text and non-objects.
    nlohmann::json doc = JsonText::Parse(*text, fault).value_or(nlohmann::json());
    if(!doc.is_object()) {
        Report("settings file " + path.string() + " is not a JSON object");
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // A bad entry costs only itself: {"a":"x","b":1} gives a and logs b.
    for(auto it = doc.begin(); it != doc.end(); ++it) {
        if(it.value().is_string())
            values[it.key()] = it.value().get<std::string>();
        else
            Report("setting \"" + it.key() + "\" in " + path.string() + " is not text; ignored");
    }
    return SettingsFile(std::move(values));
}

std::optional<SettingsFile> SettingsFile::FromEnvironment(const char* variable)
{
    const char* path = std::getenv(variable);
    // A variable set to nothing counts as unset; the null test must come first, as getenv returns
    // null for an unknown name.
    if(!path || !*path) {
        Report(std::string("environment variable ") + variable + " is not set");
        return std::nullopt;
    }
    return Load(path);
}

bool SettingsFile::Has(const std::string& key) const
{
    return m_values.contains(key);
}

std::optional<std::string> SettingsFile::Get(const std::string& key) const
{
    auto it = m_values.find(key);
    if(it == m_values.end())
        return std::nullopt;
    return it->second;
}

} // namespace engine
