/*
 * Reads, writes and manages files through the standard library, turning to POSIX calls where data
 * must reach the disk. Filesystem calls take an error_code instead of throwing, and trouble comes
 * back as false, none or an empty list, often with a log line from Report. ReadText builds on
 * ReadBytes, and WriteText on WriteBytes. WriteAtomic follows a fixed order: fill and sync a
 * temporary file, rename it over the target, then sync the folder.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

void Report(const std::string& message)
{
    engine::Log::EngineError("files: " + message);
}

// Writes everything or fails; short writes happen on full disks and signals.
bool WriteAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while(left > 0) {
        ssize_t n = ::write(fd, p, left);
        if(n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if(errno == EINTR)
                continue;
            return false;
        }
        // Goes on after the part that was taken: if 4 of 10 bytes were written, the next call gets
        // the remaining 6.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename durable: the folder entry itself must reach the disk.
void SyncFolder(const fs::path& folder)
{
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // No failure is passed on from here: by now the rename has happened and the new content is in
    // place.
    if(fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> Files::ReadBytes(const fs::path& path, std::size_t maxBytes)
{
    std::error_code ec;
    // A missing file or a folder gives none without a log line, so callers may probe for optional
    // files.
    if(!fs::is_regular_file(path, ec))
        return std::nullopt;
    const auto size = fs::file_size(path, ec);
    // Refuses a large file before reading any of it. If the size cannot be asked, the loop below
    // still enforces the bound.
    if(!ec && size > maxBytes) {
        Report(path.string() + " is " + std::to_string(size) + " bytes, over the bound of " + std::to_string(maxBytes));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if(!in) {
        Report("cannot open " + path.string());
        return std::nullopt;
    }
    // Read in pieces up to the bound: the size asked above may have changed since.
    std::string data;
    char chunk[65536];
    // The last read usually comes up short and sets the end and fail flags, yet gcount still tells
    // how many bytes arrived. They are appended before the loop condition ends the loop.
    while(in) {
        in.read(chunk, sizeof chunk);
        const auto n = static_cast<std::size_t>(in.gcount());
        // Checked before appending, so data never holds more than maxBytes; a file of exactly
        // maxBytes is accepted.
        if(data.size() + n > maxBytes) {
            Report(path.string() + " grew past the bound of " + std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
        data.append(chunk, n);
    }
    // Reaching the end sets the fail flag too, so only the bad flag marks a real read error.
    if(in.bad()) {
        Report("cannot read " + path.string());
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> Files::ReadText(const fs::path& path, std::size_t maxBytes)
{
    auto bytes = ReadBytes(path, maxBytes);
    // The mark counts towards maxBytes, as it is dropped after reading. The text is not checked
    // for valid UTF-8 here; IsValidUtf8 does that.
    if(bytes && bytes->starts_with("\xEF\xBB\xBF"))
        bytes->erase(0, 3);
    return bytes;
}

bool Files::WriteBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if(!out) {
        Report("cannot create " + path.string());
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only when they are pushed out, so the flush must come before the
    // stream is tested.
    out.flush();
    if(!out) {
        Report("cannot write " + path.string());
        return false;
    }
    return true;
}

bool Files::WriteText(const fs::path& path, std::string_view text)
{
    return WriteBytes(path, text);
}

fs::path Files::TempPathFor(const fs::path& path)
{
    fs::path temp = path;
    // Appends to the whole name instead of replacing the extension: "a.json" becomes "a.json.tmp".
    // Staying in the same folder keeps both names on one file system, which rename needs.
    temp += ".tmp";
    return temp;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes)
{
    return WriteAtomic(path, std::vector<std::string_view>{bytes});
}

bool Files::WriteAtomic(const fs::path& path, const std::vector<std::string_view>& pieces)
{
    const fs::path temp = TempPathFor(path);
    // O_TRUNC clears a temporary file left by an interrupted run. A newly created one is readable
    // and writable by its owner only, and the target takes over that mode with the rename.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if(fd < 0) {
        Report("cannot create " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = true;
    for (std::string_view piece : pieces)
        ok = ok && WriteAll(fd, piece);
    // The content must be on disk before the rename; otherwise a power cut could leave the new
    // name pointing at incomplete data.
    ok = ok && ::fsync(fd) == 0;
    // Kept for the message, since close may overwrite the errno of a failed write or fsync.
    int savedErrno = errno;
    // The close stands first in the expression so that the descriptor is released even after a
    // failure.
    ok = (::close(fd) == 0) && ok;
    if(!ok) {
        Report("cannot write " + temp.string() + ": " + std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    if(std::rename(temp.c_str(), path.c_str()) != 0) {
        Report("cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool Files::Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsFolder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateFolders(const fs::path& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    // The folder's presence decides, not the result of the creation, so a folder that was already
    // there counts as success.
    if(fs::is_directory(path, ec))
        return true;
    Report("cannot create folder " + path.string());
    return false;
}

bool Files::Remove(const fs::path& path)
{
    std::error_code ec;
    if(fs::is_directory(path, ec))
        return false;
    // Removing a name that does not exist sets no error, so it returns true.
    fs::remove(path, ec);
    if(ec) {
        Report("cannot remove " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Files::Move(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if(ec) {
        Report("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Files::List(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for(fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Decodes each sequence into its code point and checks that against the smallest value its length
// may carry. For E2 82 AC the value goes 0x2, 0x82, 0x20AC, which is above the minimum of 0x800
// for three bytes.
bool Files::IsValidUtf8(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    while(i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if(c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t value;
        char32_t minimum;
        if((c & 0xE0) == 0xC0) {
            extra = 1;
            value = c & 0x1F;
            minimum = 0x80;
        }
        else if((c & 0xF0) == 0xE0) {
            extra = 2;
            value = c & 0x0F;
            minimum = 0x800;
        }
        else if((c & 0xF8) == 0xF0) {
            extra = 3;
            value = c & 0x07;
            minimum = 0x10000;
        }
        else
            return false;
        // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before any read past it.
        if(i + extra >= n)
            return false;
        for(int k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if((d & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (d & 0x3F);
        }
        // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused as overlong.
        if(value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string Files::NormaliseSeparators(std::string_view path)
{
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

} // namespace engine
