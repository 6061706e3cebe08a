// Hostile data for every loader of outside data: each case must give at least one log line
// and the loader's neutral result (none, empty, or the default), never a crash or a hang.
#include "tests/support/MatchHarness.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/TableDataManager.h"
#include "game/core/ZipManager.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/io/PreferenceFile.h"
#include "engine/io/SettingsFile.h"
#include "engine/io/Template.h"
#include "engine/io/Zip.h"
#include "engine/render/AnimationClip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The passphrases are fixed so that the stored-value cases can open a store twice and change one
// secret between the two openings.
const SecurityPlayerPrefs::Secrets kSecrets{"hostilekeyphrase", "hostilevaluephrase", "h0stile"};

// The brackets balance, so Deep(3) gives "[[[]]]" and a refusal can't come from a missing bracket.
// The count must not be negative, because the cast to size_t would turn it into a huge length.
std::string Deep(int levels)
{
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

// A stage the loader takes, as text, after a change to it.
std::string StageText(const std::function<void(Stage&)>& spoil)
{
    // The change is made on the object and then written by the game's own serializer, so the text
    // stays well formed and the spoiled member is what the loader has to notice.
    Stage s = MatchHarness::PlainStage(5);
    spoil(s);
    return DataManager::Serialize(s);
}

// The default password is the one the test sets as the zip code, so an archive made without a
// second argument opens unless its bytes or its entry are at fault.
std::string Archive(const std::string& entry, const std::string& password = "hostile")
{
    return *engine::Zip::WriteSingle("1.json", entry, password);
}

bool StageRefused(const std::string& text)
{
    return !DataManager::Deserialize<Stage>(text);
}

// The bytes are passed in directly, so the resource path serves as a name and no packed file is
// needed. MaxRecordBytes bounds the unpacked entry, which is why an entry one byte longer is one
// of the cases.
bool ArchiveRefused(const std::string& bytes)
{
    return !DataManager::UnzipResource("Data/Stage/1", bytes, DataManager::MaxRecordBytes);
}

bool TableEmpty(const std::string& text)
{
    TableDataManager tables;
    // The source ignores the name it is asked for, so both loaders below read the same text and
    // both tables have to stay empty.
    tables.SetTextSource([text](const std::string&) { return std::optional<std::string>(text); });
    tables.Load_BuyGold();
    tables.Load_LocalizingTable();
    return tables.m_buyprice.empty() && tables.m_LocalizingData.empty();
}

// The fault text is dropped here, so the log line the test asks for has to come from inside
// FromCloudJson.
bool CloudRefused(const std::string& text)
{
    std::string fault;
    return !GameData::FromCloudJson(text, fault);
}

// A store file with this content; true when the store started empty.
bool StoreFileStartsEmpty(const std::string& content)
{
    const fs::path file = testing_support::ScratchFolder() / "store.json";
    engine::Files::WriteBytes(file, content);
    return engine::PreferenceFile(file).Size() == 0;
}

// A stored value damaged by change; true when it reads as its default.
bool StoredValueReadsDefault(const std::function<void(std::string&)>& change)
{
    const fs::path file = testing_support::ScratchFolder() / "store.json";
    SecurityPlayerPrefs::Init(kSecrets, file);
    SecurityPlayerPrefs::SetInt("MyGold", 12345);
    // The text is fetched from the store under its stored key, not through GetInt, so the change
    // hits the protected form that lies in the file and not the number 12345.
    std::string stored = *SecurityPlayerPrefs::Store()->Get(SecurityPlayerPrefs::StoredKey("MyGold"));
    change(stored);
    SecurityPlayerPrefs::Store()->Set(SecurityPlayerPrefs::StoredKey("MyGold"), stored);
    // The default of 0 differs from the 12345 written above, so reading 0 shows that the damaged
    // value was not used.
    const bool neutral = SecurityPlayerPrefs::GetInt("MyGold", 0) == 0;
    SecurityPlayerPrefs::Shutdown();
    return neutral;
}

bool TemplateRefused(const std::string& text)
{
    return !engine::Template::Parse(text, "hostile");
}

// Two steps can refuse the text. JsonText::Parse hands its reason back in fault, so it is logged
// here to give the case its line; text that parses goes on to AnimationClip::FromJson, which has
// to log for itself.
bool ClipRefused(const std::string& text)
{
    std::string fault;
    auto json = engine::JsonText::Parse(text, fault);
    if (!json) {
        engine::Log::EngineError("animation refused: " + fault);
        return true;
    }
    return !engine::AnimationClip::FromJson(*json, "hostile");
}

// One row of the test: two labels for the trace and the printed table, and a closure that runs the
// loader and returns true when its result was the neutral one.
struct Case {
    const char* loader;
    const char* input;
    std::function<bool()> neutral;
};

// The closures run after this function has returned, so the shared inputs below are captured by
// value. A reference to good, flipped or cloud would dangle by then.
std::vector<Case> Cases()
{
    // An unspoiled stage, the base for the archive cases and the huge one. That case appends
    // MaxRecordBytes spaces, which JSON allows after a value, so its size is the reason to refuse
    // it.
    const std::string good = StageText([](Stage&) {});
    std::string flipped = Archive(good);
    // Turns over one bit in the middle byte and keeps the length, unlike the truncated case, which
    // keeps the first 60 bytes.
    flipped[flipped.size() / 2] ^= 0x20;
    GameData veteran;
    // A default GameData has no booster list, so three counts are filled in before the cloud copy
    // is written.
    veteran.MyItemCnt = {1, 1, 1};
    const std::string cloud = veteran.ToCloudJson();
    auto cloudWith = [cloud](const std::string& from, const std::string& to) {
        std::string text = cloud;
        // The text searched for must occur exactly as ToCloudJson writes it, without a space after
        // the colon; otherwise find gives npos and replace throws. The missing-member case also
        // takes out the comma after "MyGold":0, so what is left is still valid JSON.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    return {
        {"stage", "wrong size", [] { return StageRefused(StageText([](Stage& s) { s.items.resize(80); })); }},
        {"stage", "wrong type", [] { return StageRefused(R"({"limit_Move": "many"})"); }},
        {"stage", "unknown name", [] { return StageRefused(R"({"colors": ["Teal"]})"); }},
        {"stage", "drop cycle", [] { return StageRefused(StageText([](Stage& s) {
             // CreateGravity runs before DropDirs is dereferenced. Cells 20 and 21 then get the
             // two directions that make up the cycle.
             s.isUseGravity = true;
             s.CreateGravity();
             (*s.DropDirs)[20] = {DROP_DIR::R};
             (*s.DropDirs)[21] = {DROP_DIR::L};
             // Each of these eight spawn lines becomes nine false entries, so none of them marks a
             // column.
             for (auto* line : {&s.defaultSpawnLineY, &s.foodSpawnLineY, &s.SpiralSpawnLineY, &s.DonutSpawnLineY,
                                &s.TimeBombSpawnLineY, &s.MysterySpawnLineY, &s.ChameleonSpawnLineY, &s.KeySpawnLineY})
                 *line = std::vector<bool>(9, false);
         })); }},
        {"stage", "index out of range", [] { return StageRefused(StageText([](Stage& s) { s.focus = {81}; })); }},
        {"stage", "one colour", [] { return StageRefused(StageText([](Stage& s) { s.appearColor = {true, false, false, false, false, false}; })); }},
        {"stage", "huge", [good] { return StageRefused(good + std::string(DataManager::MaxRecordBytes, ' ')); }},
        {"stage", "nested too deep", [] { return StageRefused(Deep(200)); }},
        {"stage", "empty", [] { return StageRefused(""); }},
        {"archive", "wrong password", [good] { return ArchiveRefused(Archive(good, "other")); }},
        {"archive", "damaged", [flipped] { return ArchiveRefused(flipped); }},
        {"archive", "truncated", [good] { return ArchiveRefused(Archive(good).substr(0, 60)); }},
        {"archive", "empty", [] { return ArchiveRefused(""); }},
        {"archive", "entry past its bound", [] { return ArchiveRefused(Archive(std::string(DataManager::MaxRecordBytes + 1, ' '))); }},
        {"table", "wrong type", [] { return TableEmpty("zero|none|0|0\n"); }},
        {"table", "short record", [] { return TableEmpty("0\n"); }},
        {"table", "empty", [] { return TableEmpty(""); }},
        {"preference file", "damaged", [] { return StoreFileStartsEmpty("{\"a\": \"b\""); }},
        {"preference file", "wrong type", [] { return StoreFileStartsEmpty("{\"a\": 1}"); }},
        {"preference file", "nested too deep", [] { return StoreFileStartsEmpty(Deep(100)); }},
        {"stored value", "flipped byte", [] { return StoredValueReadsDefault([](std::string& s) { s[3] ^= 0x01; }); }},
        {"stored value", "not base64", [] { return StoredValueReadsDefault([](std::string& s) { s = "%%%"; }); }},
        {"stored value", "huge", [] { return StoredValueReadsDefault([](std::string& s) { s.append(SecurityPlayerPrefs::MaxValueBytes, 'A'); }); }},
        {"stored value", "wrong password", [] {
             const fs::path file = testing_support::ScratchFolder() / "store.json";
             SecurityPlayerPrefs::Init(kSecrets, file);
             SecurityPlayerPrefs::SetInt("MyGold", 12345);
             // The value has to be saved before the second Init, which opens the same file with
             // other secrets.
             SecurityPlayerPrefs::Save();
             // Just the value passphrase changes. With another key phrase the entry might not be
             // found at all, and a missing entry reads as the default too.
             auto other = kSecrets;
             other.valuePassphrase = "guessed";
             SecurityPlayerPrefs::Init(other, file);
             const bool neutral = SecurityPlayerPrefs::GetInt("MyGold", 0) == 0;
             SecurityPlayerPrefs::Shutdown();
             return neutral;
         }},
        {"cloud copy", "wrong type", [cloudWith] { return CloudRefused(cloudWith("\"MyGold\":0", "\"MyGold\":\"rich\"")); }},
        {"cloud copy", "missing member", [cloudWith] { return CloudRefused(cloudWith("\"MyGold\":0,", "")); }},
        {"cloud copy", "stage out of range", [cloudWith] { return CloudRefused(cloudWith("\"CurrentStage\":0", "\"CurrentStage\":99999")); }},
        {"cloud copy", "huge", [cloud] { return CloudRefused(cloud + std::string(DataManager::MaxStoredRecordBytes, ' ')); }},
        {"cloud copy", "nested too deep", [] { return CloudRefused(Deep(100)); }},
        {"template", "not JSON", [] { return TemplateRefused("{\"name\": "); }},
        {"template", "wrong type", [] { return TemplateRefused("[1, 2]"); }},
        {"template", "nested too deep", [] { return TemplateRefused("{\"children\": " + Deep(100) + "}"); }},
        {"animation", "wrong type", [] { return ClipRefused(R"({"curves": {"property": "position"}})"); }},
        {"animation", "unknown name", [] { return ClipRefused(R"({"curves": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]})"); }},
        {"animation", "nested too deep", [] { return ClipRefused(Deep(100)); }},
        {"settings file", "wrong type", [] {
             // The text is valid JSON, but an array where named settings are expected, so it is
             // the shape that gets refused.
             const fs::path file = testing_support::ScratchFolder() / "secrets.json";
             engine::Files::WriteText(file, "[\"zip_password\"]");
             return !engine::SettingsFile::Load(file);
         }},
    };
}

} // namespace

TEST(HostileInput, EveryLoaderLogsAndGivesItsNeutralResult)
{
    // The zip code and the log switches are static and outlive the test, so they are set before
    // the loop and the zip code and bLogError are put back after it.
    DataManager::SetZipCode(ZipManager::PasswordCode("hostile"));
    Util::Debug::bLogError = true;
    engine::Log::SetEnabled(engine::Log::Level::Error, true);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.loader) + ": " + c.input);
        std::vector<std::string> lines;
        // The sink keeps lines of whatever level and holds a reference to a vector that lives for
        // one round of the loop.
        engine::Log::SetSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
        const bool neutral = c.neutral();
        // Taken out before the checks and before lines goes out of scope; a sink left in place
        // would write to a destroyed vector at the next log call.
        engine::Log::SetSink({});
        EXPECT_TRUE(neutral);
        EXPECT_FALSE(lines.empty());
        // Printed, this is the table of what each loader says.
        std::printf("%-16s %-22s -> %s\n", c.loader, c.input, lines.empty() ? "(no line)" : lines.front().c_str());
    }
    Util::Debug::bLogError = false;
    DataManager::SetZipCode(std::nullopt);
}
