/*
 * Puts a thin layer over the engine's file calls: each path is normalised first, then handed on,
 * and the outcome comes back as a bool or an optional. The three writing calls also make the
 * parent folder beforehand, so their callers need not prepare it. No state is kept between calls.
 */
#include "game/core/JFileMgr.h"

#include "engine/io/Files.h"

#include <filesystem>

namespace {

// A bare name such as "save.txt" has an empty parent, which counts as success because there is no
// folder to make; "a/b/save.txt" asks for "a/b".
bool MakeParent(const std::string& path)
{
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() || engine::Files::CreateFolders(parent);
}

} // namespace

std::string JFileMgr::Normalise(const std::string& path)
{
    return engine::Files::NormaliseSeparators(path);
}

bool JFileMgr::File_Create_String(const std::string& path, const std::string& data)
{
    const std::string p = Normalise(path);
    // The write is skipped when the folder cannot be made, so false covers both failures.
    return MakeParent(p) && engine::Files::WriteText(p, data);
}

bool JFileMgr::File_Replace_String(const std::string& path, const std::string& data)
{
    const std::string p = Normalise(path);
    return MakeParent(p) && engine::Files::WriteAtomic(p, data);
}

std::optional<std::string> JFileMgr::File_Read_String(const std::string& path)
{
    return engine::Files::ReadText(Normalise(path));
}

std::optional<std::string> JFileMgr::File_Read_Bytes(const std::string& path)
{
    return engine::Files::ReadBytes(Normalise(path));
}

bool JFileMgr::File_Create(const std::string& path, const std::string& bytes)
{
    const std::string p = Normalise(path);
    return MakeParent(p) && engine::Files::WriteBytes(p, bytes);
}

bool JFileMgr::File_Exist(const std::string& path)
{
    const std::string p = Normalise(path);
    return engine::Files::Exists(p) && !engine::Files::IsFolder(p);
}

bool JFileMgr::File_Delete(const std::string& path)
{
    return engine::Files::Remove(Normalise(path));
}

bool JFileMgr::File_Move(const std::string& from, const std::string& to)
{
    return engine::Files::Move(Normalise(from), Normalise(to));
}

bool JFileMgr::Directory_Exist(const std::string& path)
{
    return engine::Files::IsFolder(Normalise(path));
}

bool JFileMgr::Directory_Create(const std::string& path)
{
    return engine::Files::CreateFolders(Normalise(path));
}
