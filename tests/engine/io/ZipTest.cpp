#include "engine/io/Zip.h"

#include "engine/io/Files.h"

#include <gtest/gtest.h>

using engine::Zip;

namespace {

constexpr std::size_t kBound = 1u << 20;

std::string SampleText(size_t size)
{
    std::string text;
    for(size_t i = 0; text.size() < size; ++i)
        text += "{\"cell\":" + std::to_string(i * 7919 % 1000) + "},";
    text.resize(size);
    return text;
}

} // namespace

TEST(Zip, RoundTripWithPassword)
{
    // Sizes around the 2048-byte read chunk, and an empty entry.
    for(size_t size : {0u, 1u, 2048u, 5000u, 200000u}) {
        const std::string data = SampleText(size);
        auto archive = Zip::WriteSingle("12.txt", data, "s3cret");
        ASSERT_TRUE(archive) << size;
        // Traditional encryption marks the entry with bit 0 of the general flags.
        ASSERT_GT(archive->size(), 8u);
        EXPECT_EQ(archive->substr(0, 4), std::string("PK\x03\x04", 4));
        EXPECT_EQ(static_cast<unsigned char>((*archive)[6]) & 1, 1);
        EXPECT_EQ(Zip::ReadFirstEntry(*archive, "s3cret", kBound), data) << size;
    }
}

TEST(Zip, EntryIsNotStoredInTheClear)
{
    const std::string data = "a readable marker text " + std::string(100, 'x');
    auto archive = Zip::WriteSingle("a.txt", data, "pw");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->find("readable marker"), std::string::npos);
}

TEST(Zip, WrongPasswordGivesNone)
{
    const std::string data = SampleText(3000);
    auto archive = Zip::WriteSingle("a.txt", data, "right");
    ASSERT_TRUE(archive);
    for(const char* password : {"wrong", "", "Right", "right "})
        EXPECT_FALSE(Zip::ReadFirstEntry(*archive, password, kBound)) << password;
    // The traditional scheme checks one header byte only, so about one wrong password in 256
    // gets past it; a thousand guesses make sure those are caught while reading too.
    for(int i = 0; i < 1000; ++i)
        ASSERT_FALSE(Zip::ReadFirstEntry(*archive, "guess" + std::to_string(i), kBound)) << i;
}

TEST(Zip, DamagedArchivesGiveNone)
{
    const std::string data = SampleText(4000);
    auto archive = Zip::WriteSingle("a.txt", data, "pw");
    ASSERT_TRUE(archive);

    EXPECT_FALSE(Zip::ReadFirstEntry("", "pw", kBound));
    EXPECT_FALSE(Zip::ReadFirstEntry("not an archive at all", "pw", kBound));
    for(size_t keep : {archive->size() / 2, archive->size() - 10, size_t(30)})
        EXPECT_FALSE(Zip::ReadFirstEntry(archive->substr(0, keep), "pw", kBound)) << "kept " << keep;

    std::string flipped = *archive;
    flipped[flipped.size() / 3] ^= 0x5A;
    EXPECT_FALSE(Zip::ReadFirstEntry(flipped, "pw", kBound));

    // Found by fuzzing: an entry marked with an encryption libzip cannot undo, which it used to
    // leak the opened entry on.
    auto unknown = engine::Files::ReadBytes(std::string(THREEMATCH_TEST_DATA) + "/../fuzz/corpus/archive/leak-unknown-encryption");
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(Zip::ReadFirstEntry(*unknown, "fuzz", kBound));
}

TEST(Zip, EntriesPastTheBoundAreRefusedBeforeOrWhileInflating)
{
    // Spaces pack a thousand to one: a small archive may hold a huge entry.
    const std::string data(300000, ' ');
    auto archive = Zip::WriteSingle("a.txt", data, "pw");
    ASSERT_TRUE(archive);
    ASSERT_LT(archive->size(), 2000u);
    EXPECT_EQ(Zip::ReadFirstEntry(*archive, "pw", data.size()), data);
    EXPECT_FALSE(Zip::ReadFirstEntry(*archive, "pw", data.size() - 1));

    // An archive that understates its entry's size is stopped at the bound all the same.
    std::string lying = *archive;
    auto putSize = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i) lying[at + i] = static_cast<char>((100 >> (8 * i)) & 0xFF);
    };
    const std::size_t local = lying.find(std::string("PK\x03\x04", 4));
    const std::size_t central = lying.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(local, std::string::npos);
    ASSERT_NE(central, std::string::npos);
    putSize(local + 22);
    putSize(central + 24);
    EXPECT_FALSE(Zip::ReadFirstEntry(lying, "pw", 1000));
}
