#pragma once

#include "game/core/Debug.h"
#include "game/core/JFileMgr.h"
#include "game/core/MysteryData.h"
#include "game/core/S_TreeData.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/Stage.h"
#include "game/core/ZipManager.h"

#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Turns resources and files into records and records into JSON text. Every
// loader catches its faults, logs them and gives none; nothing is cached.
class DataManager {
public:
    // Bounds fit for each kind of data read, far above anything the game writes: a stage or
    // probability file, a table text, a record kept in the store, and an archive holding one.
    static constexpr std::size_t MaxRecordBytes = 1u << 20;
    static constexpr std::size_t MaxTableBytes = 4u << 20;
    static constexpr std::size_t MaxStoredRecordBytes = 64u << 10;
    static constexpr std::size_t MaxArchiveBytes = 8u << 20;

    // Folder of the editor's plain stage files.
    static inline std::string Path_Stage = "Assets/Data/Stage/";

    // Stage n from its zipped resource "Data/Stage/n"; set is not used. While the editor's
    // play has handed over a stage of that number, that stage instead.
    static std::optional<Stage> LoadStage(int stage, int set);
    // The editor's play: the stage that LoadStage gives for that number until taken back.
    static void SetPlayStage(int stage, int set, const Stage& csd);
    // The number of the handed-over stage, or none.
    static std::optional<int> PlayStageNumber();
    // Takes the handed-over stage back (the editor reopening); none when there is none for stage and set.
    static std::optional<Stage> TakePlayStage(int stage, int set);
    // The mystery outcomes from "Data/Stage/Item/MysteryData".
    static std::optional<MysteryData> LoadMysteryData(int set);
    // The tree outcomes from "Data/Stage/Item/S_TreeData".
    static std::optional<S_TreeData> LoadSTreeData(int set);

    // Editor files "<Path_Stage><set letter>/n.txt" and the two table files.
    static bool SaveStage(int stage, const Stage& csd, int set);
    static bool SaveMysteryData(const MysteryData& info, int set);
    static bool SaveSTreeData(const S_TreeData& info, int set);
    // Where those editor files go.
    static std::string StageFilePath(int stage, int set);
    static std::string MysteryFilePath(int set);
    static std::string STreeFilePath(int set);

    // The hex code of the password of every zipped resource: the one set by
    // SetZipCode, else "zip_password" of the secrets file named by THREEMATCH_SECRETS.
    static std::optional<std::string> ZipCode();
    // Overrides the secrets file; none goes back to it.
    static void SetZipCode(std::optional<std::string> code);
    // The text inside the archive bytes of the resource at path; none, logged, without
    // a password or when the archive is damaged, empty or locked with another one.
    // An entry declared or inflating past maxBytes is refused.
    static std::optional<std::string> UnzipResource(const std::string& path, const std::string& bytes,
                                                    std::size_t maxBytes);

    // The record of a zipped JSON resource; none when missing, unreadable or unsound.
    template <typename T>
    static std::optional<T> LoadFromResourceZip(const std::string& path)
    {
        std::optional<std::string> bytes = engine::Resources::ReadBytes(path, MaxArchiveBytes);
        if (!bytes) {
            Util::Debug::LogError("resource not found: " + path);
            return std::nullopt;
        }
        std::optional<std::string> text = UnzipResource(path, *bytes, MaxRecordBytes);
        if (!text)
            return std::nullopt;
        std::string fault;
        std::optional<T> record = Parse<T>(*text, fault);
        if (!record)
            Util::Debug::LogError(path + " refused: " + fault);
        return record;
    }

    // The record of a plain JSON resource; none when missing or unsound.
    template <typename T>
    static std::optional<T> LoadFromResource(const std::string& path)
    {
        std::optional<std::string> text = engine::Resources::ReadText(path);
        if (!text)
            return std::nullopt;
        return Deserialize<T>(*text);
    }

    // The record in a plain JSON file; none, without a log line, when it fails.
    template <typename T>
    static std::optional<T> LoadFromFile(const std::string& path)
    {
        std::optional<std::string> text = JFileMgr::File_Read_String(path);
        if (!text)
            return std::nullopt;
        std::string fault;
        return Parse<T>(*text, fault);
    }

    // The record stored as JSON under key in the encrypted store; none when the
    // key is absent (read as "-1") or its text is no such record.
    template <typename T>
    static std::optional<T> LoadFromPlayerPrefs(const std::string& key)
    {
        const std::string text = SecurityPlayerPrefs::GetString(key, "-1");
        if (text == "-1")
            return std::nullopt;
        std::string fault;
        std::optional<T> record = Parse<T>(text, fault, MaxStoredRecordBytes);
        if (!record) {
            Util::Debug::Log("error Load Data " + key + " " + fault);
            // The fault may quote the text, so the line names only the key.
            SecurityPlayerPrefs::ReportDamage(key, "it is not a whole record");
        }
        return record;
    }

    // Stores the record's JSON text under key; the store is not saved here.
    template <typename T>
    static void SaveToPlayerPrefs(const std::string& key, const T& obj)
    {
        SecurityPlayerPrefs::SetString(key, Serialize(obj));
    }

    // Writes the record's JSON text to a file, whole or not at all (a temporary file renamed over it).
    template <typename T>
    static bool SaveToFile(const std::string& path, const T& obj)
    {
        return JFileMgr::File_Replace_String(path, Serialize(obj, true));
    }

    // The record's JSON text, members in declaration order.
    template <typename T>
    static std::string Serialize(const T& obj, bool indented = false)
    {
        nlohmann::ordered_json j = obj;
        return indented ? j.dump(2) + "\n" : j.dump();
    }

    // The record read from JSON text; none, logged, when it is unsound.
    template <typename T>
    static std::optional<T> Deserialize(std::string_view data)
    {
        std::string fault;
        std::optional<T> record = Parse<T>(data, fault);
        if (!record)
            Util::Debug::LogError("error Load Data " + fault);
        return record;
    }

    // The record read from JSON text and checked when it can check itself;
    // on failure none, and fault says why.
    template <typename T>
    static std::optional<T> Parse(std::string_view text, std::string& fault, std::size_t maxBytes = MaxRecordBytes)
    {
        try {
            std::optional<nlohmann::json> doc = engine::JsonText::Parse(text, fault, maxBytes);
            if (!doc)
                return std::nullopt;
            T record;
            from_json(*doc, record);
            if constexpr (requires(const T& t) { t.Validate(); }) {
                if (std::optional<std::string> problem = record.Validate()) {
                    fault = *problem;
                    return std::nullopt;
                }
            }
            return record;
        } catch (const std::exception& e) {
            fault = e.what();
            return std::nullopt;
        }
    }

    // The resource paths the packer writes and the loaders read.
    static std::string StageResourcePath(int stage);
    static inline const std::string MysteryResourcePath = "Data/Stage/Item/MysteryData";
    static inline const std::string STreeResourcePath = "Data/Stage/Item/S_TreeData";

private:
    static std::string SetFolder(int set);
};
