/*
 * Packs one piece of data into a zip archive in memory and reads the first entry of such an
 * archive back, using libzip. Both directions wrap the bytes in a libzip source, open an archive
 * on it and work on entry 0 or the one added entry. Owning pointers release the handles on every
 * early return, so the points where libzip takes over ownership have to be matched by a release.
 * Failures are logged through Report and come back as an empty optional.
 */
#include "engine/io/Zip.h"

#include "engine/core/Log.h"

#include <zip.h>

#include <memory>

namespace engine {

namespace {

void Report(const std::string& message)
{
    engine::Log::EngineError("zip: " + message);
}

// Discarding drops the archive without writing changes, which is what an abandoned write or a
// read-only archive needs. A successful zip_close frees the handle itself, so the pointer must be
// released after it.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

struct EntryClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryClose>;

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

std::string ErrorText(zip_error_t* error)
{
    return zip_error_strerror(error);
}

} // namespace

std::optional<std::string> Zip::ReadFirstEntry(const std::string& archiveBytes, const std::string& password,
                                               std::size_t maxBytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes. They are borrowed rather than copied, so
    // archiveBytes has to stay unchanged until the archive is gone.
    Source source(zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error));
    if(!source) {
        Report("cannot read archive: " + ErrorText(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    // ZIP_CHECKCONS adds stricter consistency checks on open, so a damaged directory is refused
    // here before any entry is touched. On failure the source still belongs to the pointer above.
    Archive archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if(!archive) {
        Report("damaged archive: " + ErrorText(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    // The archive now owns the source.
    source.release();
    zip_error_fini(&error);

    if(zip_get_num_entries(archive.get(), 0) < 1) {
        Report("archive has no entry");
        return std::nullopt;
    }
    // The valid bits say which fields of the stat libzip filled in, so each field below is used
    // only after its bit is tested.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if(zip_stat_index(archive.get(), 0, 0, &stat) != 0) {
        Report("damaged archive entry: " + std::string(zip_strerror(archive.get())));
        return std::nullopt;
    }

    // Only what our packer writes is opened: libzip leaks what it set up for an entry whose
    // encryption or compression it then finds it cannot handle.
    const bool knownEncryption = !(stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
        || stat.encryption_method == ZIP_EM_NONE || stat.encryption_method == ZIP_EM_TRAD_PKWARE;
    const bool knownCompression = !(stat.valid & ZIP_STAT_COMP_METHOD)
        || stat.comp_method == ZIP_CM_STORE || stat.comp_method == ZIP_CM_DEFLATE;
    if(!knownEncryption || !knownCompression) {
        Report("archive entry uses an encryption or compression we do not write");
        return std::nullopt;
    }
    // This early test relies on the size the archive declares; the loop below counts the real
    // output as well. It also keeps the later reserve within maxBytes.
    if((stat.valid & ZIP_STAT_SIZE) && stat.size > maxBytes) {
        Report("archive entry declares " + std::to_string(stat.size) + " bytes, over the bound of "
               + std::to_string(maxBytes));
        return std::nullopt;
    }
    // Declared after the archive, so it is destroyed first: an entry has to be closed before its
    // archive is discarded.
    Entry entry(zip_fopen_index_encrypted(archive.get(), 0, 0, password.c_str()));
    if(!entry) {
        Report("cannot open archive entry: " + std::string(zip_strerror(archive.get())));
        return std::nullopt;
    }
    std::string data;
    if(stat.valid & ZIP_STAT_SIZE)
        data.reserve(static_cast<size_t>(stat.size));
    char chunk[2048];
    for(;;) {
        zip_int64_t n = zip_fread(entry.get(), chunk, sizeof chunk);
        if(n < 0) {
            // A wrong password that slips past the one-byte check fails here on inflate or CRC.
            Report("cannot read archive entry: " + std::string(zip_file_strerror(entry.get())));
            return std::nullopt;
        }
        if(n == 0)
            break;
        // The test comes before the append, so data never grows past the bound. With maxBytes
        // 5000, two full chunks give 4096 bytes; a further 904 are accepted and 905 are refused.
        if(data.size() + static_cast<size_t>(n) > maxBytes) {
            Report("archive entry inflates past the bound of " + std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
        data.append(chunk, static_cast<size_t>(n));
    }
    // A stream that ends early without a read error is caught by comparing with the declared size,
    // so a partial result is not returned as complete.
    if((stat.valid & ZIP_STAT_SIZE) && data.size() != stat.size) {
        Report("archive entry is truncated");
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> Zip::WriteSingle(const std::string& entryName, const std::string& data,
                                            const std::string& password)
{
    zip_error_t error;
    zip_error_init(&error);
    // Starts as an empty memory buffer that libzip fills when the archive is closed.
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if(!buffer) {
        Report("cannot create archive: " + ErrorText(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    // Keep the buffer alive after the archive closes so the bytes can be read back.
    zip_source_keep(buffer.get());
    // ZIP_TRUNCATE starts a new archive whatever the source holds. On success the archive takes
    // one reference to the source, and the kept one stays with buffer.
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if(!archive) {
        Report("cannot create archive: " + ErrorText(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);

    // Only refers to data here. The bytes are read and compressed during zip_close, so data must
    // stay alive and unchanged until then.
    zip_source_t* content = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
    if(!content) {
        Report("cannot add archive entry: " + std::string(zip_strerror(archive.get())));
        return std::nullopt;
    }
    zip_int64_t index = zip_file_add(archive.get(), entryName.c_str(), content, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if(index < 0) {
        // The archive takes ownership of the content only when the add succeeds, so this is the
        // one path that frees it by hand.
        zip_source_free(content);
        Report("cannot add archive entry: " + std::string(zip_strerror(archive.get())));
        return std::nullopt;
    }
    // An empty password skips this step and the entry is stored unencrypted.
    if(!password.empty()
       && zip_file_set_encryption(archive.get(), static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE,
                               password.c_str())
       != 0) {
        Report("cannot encrypt archive entry: " + std::string(zip_strerror(archive.get())));
        return std::nullopt;
    }
    // All the real work of compressing, encrypting and writing happens here. On failure the handle
    // stays valid, so its error text can be read and the owning pointer then discards it.
    if(zip_close(archive.get()) != 0) {
        Report("cannot write archive: " + std::string(zip_strerror(archive.get())));
        return std::nullopt;
    }
    // The successful close has already freed the archive; without this release it would be freed a
    // second time.
    archive.release();

    if(zip_source_open(buffer.get()) != 0) {
        Report("cannot read written archive");
        return std::nullopt;
    }
    std::string bytes;
    char chunk[8192];
    zip_int64_t n;
    // Leaves the loop with n at 0 for the end of the data or negative for an error, which is told
    // apart after the source is closed.
    while((n = zip_source_read(buffer.get(), chunk, sizeof chunk)) > 0)
        bytes.append(chunk, static_cast<size_t>(n));
    zip_source_close(buffer.get());
    if(n < 0) {
        Report("cannot read written archive");
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
