/*
 * Answers questions about the application and its machine from one shared state and the system.
 * For the language, environment variables give a locale name, which is cut down to a language code
 * and looked up in a table. A replacement variable reader or a forced network answer is consulted
 * before the real machine. Variables and route files are not remembered between calls, so a change
 * in them shows at the next ask.
 */
#include "engine/device/AppInfo.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

struct State {
    std::string version = "1.0.0";
    std::string identifier = "threematch";
    std::string productName = "threematch";
    std::function<std::optional<std::string>(const char*)> reader;
    std::optional<bool> reachable;
};

// Built on first use, so a call made while other statics are still being constructed finds it
// ready.
State& GetState()
{
    static State state;
    return state;
}

std::optional<std::string> ReadVariable(const char* name)
{
    auto& state = GetState();
    if(state.reader)
        return state.reader(name);
    const char* value = std::getenv(name);
    if(!value)
        return std::nullopt;
    // A variable that is set but empty comes back as an empty string, unlike an unset one; callers
    // here test for both.
    return std::string(value);
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // tolower needs a value in the unsigned char range, and a plain char can be negative for bytes
    // above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The locale that governs messages, as POSIX orders the variables.
std::string ActiveLocale()
{
    // The first variable that is set and not empty wins: an empty LC_ALL, no LC_MESSAGES and LANG
    // "de_DE" give "de_DE".
    for(const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = ReadVariable(name);
        if(value && !value->empty())
            return *value;
    }
    return {};
}

bool IsPlainLocale(std::string_view locale)
{
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// Default route in /proc/net/route: destination 00000000 on an interface that is up.
bool HasDefaultRoute()
{
    std::ifstream routes("/proc/net/route");
    std::string line;
    // The first line holds column titles. If the file cannot be opened, both reads fail and the
    // IPv6 table is tried next.
    std::getline(routes, line);
    while(std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if(!(fields >> iface >> destination >> gateway >> flags))
            continue;
        // The flags column is hexadecimal: "0003" has the lowest bit set and passes, "0002" does
        // not.
        unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
        if(destination == "00000000" && (bits & 0x1))
            return true;
    }
    std::ifstream routes6("/proc/net/ipv6_route");
    while(std::getline(routes6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix;
        if(fields >> destination >> prefix && destination == std::string(32, '0') && prefix == "00") {
            std::string rest, device;
            // Skips the seven columns between the prefix and the device name: source, source
            // prefix, next hop, metric, reference count, use count and flags.
            for(int i = 0; i < 7 && fields >> rest; ++i) {}
            // A default entry on the loopback device leads to no outside network, so it does not
            // count.
            if(fields >> device && device != "lo")
                return true;
        }
    }
    return false;
}

} // namespace

void AppInfo::Set(std::string version, std::string identifier, std::string productName)
{
    auto& state = GetState();
    // References handed out earlier stay bound to these strings, so they show the new values.
    state.version = std::move(version);
    state.identifier = std::move(identifier);
    state.productName = std::move(productName);
}

const std::string& AppInfo::Version()
{
    return GetState().version;
}

const std::string& AppInfo::Identifier()
{
    return GetState().identifier;
}

const std::string& AppInfo::ProductName()
{
    return GetState().productName;
}

std::string AppInfo::LocaleName()
{
    const std::string active = ActiveLocale();
    // Returns before LANGUAGE is read, so LANG "C" with LANGUAGE "de" still gives no locale.
    if(IsPlainLocale(active))
        return {};
    std::string locale = active;
    // GNU LANGUAGE is a ':' list of preferences; it only counts under a real locale.
    if(auto list = ReadVariable("LANGUAGE"); list && !list->empty()) {
        // Only the first preference is used: "de_AT:en" gives "de_AT". A list that begins with ':'
        // gives an empty piece, and the active locale stays.
        std::string first = list->substr(0, list->find(':'));
        if(!first.empty())
            locale = first;
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale;
}

SystemLanguage AppInfo::Language()
{
    return LanguageOfLocale(LocaleName());
}

SystemLanguage AppInfo::LanguageOfLocale(std::string_view locale)
{
    // "pt_BR.UTF-8" becomes "pt_br" here and "pt" on the next line, which the table turns into
    // Portuguese.
    const std::string full = Lower(locale.substr(0, locale.find_first_of(".@")));
    const std::string code = full.substr(0, full.find_first_of("_-"));
    // "iw" and "in" are the older codes for Hebrew and Indonesian; "nb" and "nn" are the two
    // written forms of Norwegian.
    static const std::pair<const char*, SystemLanguage> codes[] = {
        {"ar", SystemLanguage::Arabic},     {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},   {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},    {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},    {"hi", SystemLanguage::Hindi},
        {"hu", SystemLanguage::Hungarian},  {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},
        {"ms", SystemLanguage::Malay},      {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},   {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},      {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    };
    if(code == "zh") {
        // Script first, then the regions that write traditional characters.
        const std::string rest = full.size() > 2 ? full.substr(3) : std::string();
        if(rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    for(const auto& [name, language] : codes)
        if(code == name)
            return language;
    return SystemLanguage::Unknown;
}

void AppInfo::SetEnvironmentReader(std::function<std::optional<std::string>(const char*)> reader)
{
    GetState().reader = std::move(reader);
}

std::string AppInfo::Platform()
{
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

bool AppInfo::IsNetworkReachable()
{
    // Tests whether an answer is set, not what it is, so a forced false is returned instead of
    // falling through to the route check.
    if(auto forced = GetState().reachable)
        return *forced;
    return HasDefaultRoute();
}

void AppInfo::SetNetworkReachableOverride(std::optional<bool> reachable)
{
    GetState().reachable = reachable;
}

} // namespace engine
