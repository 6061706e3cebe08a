#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Languages the device can report; Unknown for anything not listed (and the C locale).
enum class SystemLanguage {
    Unknown,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Malay,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// Facts about the running application and the machine it runs on.
class AppInfo {
public:
    // Version, identifier and product name are given by the game at start.
    static void Set(std::string version, std::string identifier, std::string productName);
    // What Set gave (or the defaults).
    static const std::string& Version();
    static const std::string& Identifier();
    static const std::string& ProductName();

    // The user's language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    static SystemLanguage Language();
    // The locale the language was taken from, e.g. "pt_BR" (encoding dropped); empty for none.
    static std::string LocaleName();
    // Language of one locale text such as "zh_TW.UTF-8" or "ko".
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    // Replaces how environment variables are read (tests); an empty function restores getenv.
    static void SetEnvironmentReader(std::function<std::optional<std::string>(const char*)> reader);

    // "Linux", "Windows" or "macOS".
    static std::string Platform();

    // Whether the machine has a way out to a network: a default route exists.
    static bool IsNetworkReachable();
    // Forces the answer (tests); none returns to checking the machine.
    static void SetNetworkReachableOverride(std::optional<bool> reachable);
};

} // namespace engine
