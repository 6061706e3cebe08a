/*
 * Turns relative resource names into real files below one root folder and reads them as bytes,
 * text or JSON. The readers and Exists all go through Resolve, which first refuses bad names by
 * their spelling and then checks where the resolved path lies. The root is a process-wide static
 * that starts as the working folder, so SetRoot belongs before the first read.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path& RootFolder()
{
    static fs::path root = ".";
    return root;
}

void Report(const std::string& message)
{
    engine::Log::EngineError("resources: " + message);
}

// True when `inner` is `outer` or lies below it; both already canonical.
bool IsInside(const fs::path& inner, const fs::path& outer)
{
    // Compares whole path components, so /data/res2 is not taken to lie in /data/res, as a plain
    // prefix test would have it. An inner path that runs out first, such as /data, is outside too.
    auto o = outer.begin();
    auto i = inner.begin();
    for(; o != outer.end(); ++o, ++i) {
        if(i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

// Reads the resource with one of the file readers; a missing one is logged.
std::optional<std::string> ReadWith(const std::string& path, std::size_t maxBytes,
                                    std::optional<std::string> (*read)(const fs::path&, std::size_t))
{
    auto full = Resources::Resolve(path);
    if(!full)
        return std::nullopt;
    // Files::ReadBytes and Files::ReadText share this signature, which lets both public readers
    // use the same resolving and logging.
    auto content = read(*full, maxBytes);
    if(!content)
        Report("missing resource \"" + path + "\"");
    return content;
}

} // namespace

void Resources::SetRoot(const fs::path& root)
{
    RootFolder() = root;
}

const fs::path& Resources::Root()
{
    return RootFolder();
}

std::optional<fs::path> Resources::Resolve(const std::string& path)
{
    if(path.empty()) {
        Report("refused empty resource path");
        return std::nullopt;
    }
    // A std::string can hold a NUL but system calls stop at it, so the name checked here and the
    // file opened could differ.
    if(path.find('\0') != std::string::npos) {
        Report("refused resource path with a NUL byte");
        return std::nullopt;
    }
    const fs::path relative(path);
    // On Windows "C:x" has a root name and "/x" a root folder, yet neither counts as absolute, so
    // each needs its own test.
    if(relative.is_absolute() || relative.has_root_name() || path.front() == '/') {
        Report("refused absolute resource path \"" + path + "\"");
        return std::nullopt;
    }
    // Only a component that is exactly ".." is refused: "a..b/c" passes, while "a/../b" is refused
    // although it would stay inside.
    for(const auto& part : relative) {
        if(part == "..") {
            Report("refused resource path leaving the root \"" + path + "\"");
            return std::nullopt;
        }
    }

    // Links inside the root may point anywhere; what counts is where the file really is.
    std::error_code ec;
    // Both paths are made canonical, or a link in the root's own path would make its files seem
    // outside. The weak form accepts a tail that does not exist, so Resolve can return a path for
    // a missing file.
    const fs::path root = fs::weakly_canonical(RootFolder(), ec);
    if(ec) {
        Report("resource root unusable: " + RootFolder().string());
        return std::nullopt;
    }
    const fs::path full = fs::weakly_canonical(root / relative, ec);
    if(ec || !IsInside(full, root)) {
        Report("refused resource path leaving the root \"" + path + "\"");
        return std::nullopt;
    }
    return full;
}

std::optional<std::string> Resources::ReadBytes(const std::string& path, std::size_t maxBytes)
{
    return ReadWith(path, maxBytes, Files::ReadBytes);
}

std::optional<std::string> Resources::ReadText(const std::string& path, std::size_t maxBytes)
{
    return ReadWith(path, maxBytes, Files::ReadText);
}

std::optional<nlohmann::json> Resources::ReadJson(const std::string& path)
{
    auto text = ReadText(path, JsonText::MaxBytes);
    if(!text)
        return std::nullopt;
    std::string fault;
    auto json = JsonText::Parse(*text, fault);
    if(!json)
        Report("resource \"" + path + "\" refused: " + fault);
    return json;
}

bool Resources::Exists(const std::string& path)
{
    auto full = Resolve(path);
    std::error_code ec;
    // The error code overload gives false instead of throwing; a folder does not count as
    // existing.
    return full && fs::is_regular_file(*full, ec);
}

} // namespace engine
