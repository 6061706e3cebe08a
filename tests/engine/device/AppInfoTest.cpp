/*
 * Checks how the system language is read from locale names and environment variables, and how
 * network reachability can be forced. The tests replace the environment reader with a map, so
 * results do not depend on the machine. Reader and override are static settings of AppInfo and are
 * therefore taken back after each test.
 */
#include "engine/device/AppInfo.h"

#include <gtest/gtest.h>

#include <map>

using engine::AppInfo;
using engine::SystemLanguage;

namespace {

class AppInfoTest : public ::testing::Test {
protected:
    void Environment(std::map<std::string, std::string> vars)
    {
        // The lambda holds its own copy of the map, since it is called long after this function
        // has returned.
        AppInfo::SetEnvironmentReader([vars](const char* name) -> std::optional<std::string> {
            auto it = vars.find(name);
            // A name that is not in the map counts as unset, which differs from being set to an
            // empty value.
            if(it == vars.end())
                return std::nullopt;
            return it->second;
        });
    }
    // Runs even when a test fails, so a fake environment or a forced network state does not leak
    // into the next test.
    void TearDown() override
    {
        AppInfo::SetEnvironmentReader({});
        AppInfo::SetNetworkReachableOverride(std::nullopt);
    }
};

} // namespace

TEST_F(AppInfoTest, LanguageOfLocale)
{
    // Whatever follows a dot or an at sign is ignored, and letter case does not matter. For
    // Chinese the region chooses the script, TW and HK meaning traditional, but a script that is
    // named wins: zh-Hans-HK is simplified despite HK.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"en_US", SystemLanguage::English},
        {"fr", SystemLanguage::French},
        {"pt_BR.utf8@euro", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"JA_jp", SystemLanguage::Japanese},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for(const auto& [locale, language] : cases)
        EXPECT_EQ(AppInfo::LanguageOfLocale(locale), language) << locale;
}

TEST_F(AppInfoTest, LanguageFollowsEnvironmentPrecedence)
{
    Environment({{"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(AppInfo::Language(), SystemLanguage::German);
    EXPECT_EQ(AppInfo::LocaleName(), "de_DE");

    // LC_ALL outranks LANG, so Russian wins over German.
    Environment({{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}});
    EXPECT_EQ(AppInfo::Language(), SystemLanguage::Russian);

    // LANGUAGE is a list in order of preference. Its first entry, "it", is taken ahead of both
    // "en" and LANG.
    Environment({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:en"}});
    EXPECT_EQ(AppInfo::Language(), SystemLanguage::Italian);

    // Under the plain C locale the preference list does not apply.
    Environment({{"LANG", "C"}, {"LANGUAGE", "it"}});
    EXPECT_EQ(AppInfo::Language(), SystemLanguage::Unknown);

    Environment({});
    EXPECT_EQ(AppInfo::Language(), SystemLanguage::Unknown);
}

TEST_F(AppInfoTest, NetworkReachabilityCanBeForced)
{
    AppInfo::SetNetworkReachableOverride(false);
    EXPECT_FALSE(AppInfo::IsNetworkReachable());
    AppInfo::SetNetworkReachableOverride(true);
    EXPECT_TRUE(AppInfo::IsNetworkReachable());
}
