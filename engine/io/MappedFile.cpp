/*
 * Maps a regular file in the constructor and unmaps it in the destructor. m_data and m_size are
 * set together and only on success, so a null m_data tells Release and the destructor that there
 * is nothing to do.
 */
#include "engine/io/MappedFile.h"

#include <cstdint>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    // mmap refuses a length of 0, so an empty file stays unmapped.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            // The mapping outlives the descriptor, which is closed below on success and failure
            // alike.
            m_data = data;
            m_size = static_cast<std::size_t>(info.st_size);
        }
    }
    ::close(fd);
}

// With 4096-byte pages, a part from offset 5000 to 9000 is widened to start at 4096, since madvise
// needs an aligned address; the system rounds the end up to a whole page.
void MappedFile::Release(std::string_view part) const
{
    if (!m_data || part.empty())
        return;
    const auto base = reinterpret_cast<std::uintptr_t>(m_data);
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    auto from = reinterpret_cast<std::uintptr_t>(part.data());
    auto to = from + part.size();
    if (from < base || to > base + m_size)
        return;
    // The mapping is read-only, so whole pages around the part can go: nothing is lost.
    from -= (from - base) % page;
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

MappedFile::~MappedFile()
{
    if (m_data)
        ::munmap(m_data, m_size);
}

} // namespace engine
