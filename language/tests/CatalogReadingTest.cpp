// Our own catalog reader: a damaged catalog, or something else where a
// catalog should be, gives English and one line naming it and what is wrong;
// a sound one translates in either byte order.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "language/Catalog.h"
#include "language/tests/TestCatalog.h"

namespace language {
namespace {

namespace fs = std::filesystem;

// These are four entries, and the first is the header, the empty text. The byte-order test, the
// damage cases and the file tests all start from them.
const TestCatalog::Texts Texts = {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                  {"&File", "&Datei"},
                                  {"E&xit", "&Beenden"},
                                  {"PLUS", "MÁS"}};
// Where TestCatalog puts the tables of these four texts.
constexpr std::size_t TextTable = 28, TranslationTable = TextTable + 4 * 8,
                      HashTable = TranslationTable + 4 * 8;
// The offsets above follow from a 28-byte header and tables of four 8-byte entries: texts at 28,
// translations at 60, the hash table at 92. Seven slots for four texts leave a sound table with
// empty slots, which HashTableFull then fills.
constexpr std::uint32_t HashSlots = 7;

// The lines a call wrote on standard error.
std::string ErrorOutputOf(const std::function<void()>& call) {
    ::testing::internal::CaptureStderr();
    call();
    return ::testing::internal::GetCapturedStderr();
}

// The view overload must hand back the very same buffer, not merely equal text, which shows that
// Tr returned its argument.
void ExpectEnglish() {
    EXPECT_STREQ(Tr("&File"), "&File");
    const std::string_view plus = "PLUS";
    EXPECT_EQ(Tr(plus).data(), plus.data());
}

// Exactly one line ending in a newline must be written. The name and the reason are matched as
// substrings of it.
void ExpectOneLine(const std::string& output, const std::string& name, const std::string& reason) {
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_TRUE(output.ends_with('\n')) << output;
    EXPECT_NE(output.find(name), std::string::npos) << output;
    EXPECT_NE(output.find(reason), std::string::npos) << output;
}

class CatalogReading : public ::testing::Test {
protected:
    // Each test ends by choosing "en", which clears the current catalog, so a catalog put in use
    // by one test never answers in the next.
    ~CatalogReading() override { UseCatalog({}, "en"); }
};

TEST_F(CatalogReading, TranslatesInEitherByteOrder) {
    // Parse reads the magic little-endian first. A big-endian file shows SwappedMagic there, and
    // its words are then read big-endian.
    for (const bool bigEndian : {false, true}) {
        TestCatalog catalog(Texts, bigEndian, HashSlots);
        EXPECT_EQ(ErrorOutputOf([&] { EXPECT_TRUE(UseCatalogBytes(catalog.Bytes(), "de.mo")); }),
                  "");
        EXPECT_STREQ(Tr("&File"), "&Datei") << bigEndian;
        EXPECT_EQ(Tr(std::string_view("PLUS")), "MÁS");
        // Whole texts only, and the header is no translation.
        EXPECT_EQ(Tr(std::string_view("&Fil")), "&Fil");
        EXPECT_STREQ(Tr("Exit"), "Exit");
        // The header is left out of the index, so the empty text comes back rather than the
        // header.
        EXPECT_STREQ(Tr(""), "");
        EXPECT_EQ(Tr(std::string_view()), "");
    }
}

TEST_F(CatalogReading, ReadsWhatMsgfmtMayAlsoWrite) {
    // No hash table, a minor revision (its extra tables are not needed), a
    // plural entry (its first form answers), an untranslated entry and a
    // text given twice (the first counts).
    TestCatalog catalog({{"&File", "&Datei"},
                         {std::string("apple\0apples", 12), std::string("Apfel\0Äpfel", 12)},
                         {"E&xit", ""},
                         {"PLUS", "PLUS!"},
                         {"PLUS", "MEHR"}},
                        false);
    // Word 4 is the revision. Here 1 is revision 0.1, which is accepted because only revision >>
    // 16 must be 0.
    catalog.SetWord(4, 1);
    ASSERT_TRUE(UseCatalogBytes(catalog.Bytes(), "de.mo"));
    EXPECT_STREQ(Tr("&File"), "&Datei");
    // Parse cuts each string at its first NUL, so the plural entry is looked up as "apple" and
    // answers "Apfel".
    EXPECT_STREQ(Tr("apple"), "Apfel");
    // An empty translation is left out of the index, so the text answers itself.
    EXPECT_STREQ(Tr("E&xit"), "E&xit");
    // For the two PLUS entries, stable_sort keeps file order and lower_bound finds the first, so
    // "PLUS!" answers.
    EXPECT_STREQ(Tr("PLUS"), "PLUS!");
}

TEST_F(CatalogReading, TextsHandedOutOutliveTheirCatalog) {
    ASSERT_TRUE(UseCatalogBytes(TestCatalog(Texts, false).Bytes(), "de.mo"));
    const char* file = Tr("&File");
    const std::string_view exit = Tr(std::string_view("E&xit"));
    // Keep retains the first MoFile, so file and exit still point at live bytes after fr.mo is in
    // use.
    ASSERT_TRUE(UseCatalogBytes(TestCatalog({{"&File", "&Fichier"}}, false).Bytes(), "fr.mo"));
    EXPECT_STREQ(Tr("&File"), "&Fichier");
    EXPECT_STREQ(file, "&Datei");
    EXPECT_EQ(exit, "&Beenden");
}

struct Damage {
    std::string name;
    std::function<void(TestCatalog&)> damage;
    std::string reason;  // part of the line
};

// Gives gtest the case's name to show for a failing parameter.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

void SetSize(TestCatalog& c, std::size_t size) {
    c.Bytes().resize(size);
}

std::uint32_t SizeOf(TestCatalog& c) {
    return static_cast<std::uint32_t>(c.Bytes().size());
}

// Combine with Bool runs each Damage in both byte orders, and the base class resets to English
// after each.
class DamagedCatalog : public CatalogReading,
                       public ::testing::WithParamInterface<std::tuple<Damage, bool>> {};

// In ByteSwappedMagic, every later word reads in the other byte order, so the text table's offset
// 28 reads as 0x1c000000, 469762048, the offset named in the reason.
TEST_P(DamagedCatalog, GivesEnglishAndOneLine) {
    const auto& [damage, bigEndian] = GetParam();
    // Table offsets and counts are widened to 64 bits before arithmetic. So in
    // TranslationTableOutside, 0xfffffff0 plus 32 does not wrap and is reported as 4294967280, and
    // in CountHuge, 4294967295 times 8 does not overflow.
    TestCatalog catalog(Texts, bigEndian, HashSlots);
    // In HashSlotPastCount, slot 9 exceeds the count of 4, and the reason names slot minus one:
    // string 8 of 4.
    damage.damage(catalog);
    // A sound catalog in use before is not kept either.
    ASSERT_TRUE(UseCatalogBytes(TestCatalog(Texts, false).Bytes(), "sound.mo"));
    // UseCatalogBytes clears the current catalog before parsing, so the failure leaves Tr
    // answering in English.
    const std::string output =
        ErrorOutputOf([&] { EXPECT_FALSE(UseCatalogBytes(catalog.Bytes(), "damaged.mo")); });
    ExpectOneLine(output, "damaged.mo", damage.reason);
    ExpectEnglish();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Language, DamagedCatalog, ::testing::Combine(::testing::Values(
    Damage{"Empty", [](TestCatalog& c) { SetSize(c, 0); }, "too short"},
    Damage{"TruncatedHeader", [](TestCatalog& c) { SetSize(c, 20); }, "too short"},
    Damage{"TruncatedStrings", [](TestCatalog& c) { SetSize(c, SizeOf(c) - 10); },
           "string 3 of the texts ends past the end"},
    Damage{"NotACatalog", [](TestCatalog& c) { c.Bytes()[0] = 'P'; }, "not a message catalog"},
    Damage{"ByteSwappedMagic", [](TestCatalog& c) { c.SetWord(0, 0xde120495); },
           "strings at 469762048 ends past the end"},
    Damage{"MajorRevision1", [](TestCatalog& c) { c.SetWord(4, 0x10000); }, "revision 1.0"},
    Damage{"CountHuge", [](TestCatalog& c) { c.SetWord(8, 0xffffffff); },
           "table of 4294967295 strings"},
    Damage{"TextTableOutside", [](TestCatalog& c) { c.SetWord(12, SizeOf(c) - 8); },
           "ends past the end"},
    Damage{"TranslationTableOutside", [](TestCatalog& c) { c.SetWord(16, 0xfffffff0); },
           "at 4294967280 ends past the end"},
    Damage{"TextOffsetPastEnd", [](TestCatalog& c) { c.SetWord(TextTable + 8 + 4, SizeOf(c)); },
           "string 1 of the texts ends past the end"},
    Damage{"TranslationLengthPastEnd",
           [](TestCatalog& c) { c.SetWord(TranslationTable + 2 * 8, 0xffffffff); },
           "string 2 of the translations ends past the end"},
    Damage{"MissingNul", [](TestCatalog& c) { c.Bytes().back() = 'x'; },
           "string 3 of the translations does not end with a NUL"},
    Damage{"HashTableOutside", [](TestCatalog& c) { c.SetWord(24, SizeOf(c) - 4); },
           "hash table ends past the end"},
    Damage{"HashSlotPastCount", [](TestCatalog& c) { c.SetWord(HashTable, 9); },
           "hash table names string 8 of 4"},
    Damage{"HashTableFull",
           [](TestCatalog& c) { for (std::uint32_t i = 0; i < HashSlots; ++i) c.SetWord(HashTable + 4 * i, 1); },
           "no empty slot"}),
    ::testing::Bool()),
    [](const auto& info) {
        // Names join the case and the byte order, such as "EmptyLittleEndian".
        return std::get<0>(info.param).name + (std::get<1>(info.param) ? "BigEndian" : "LittleEndian");
    });
// clang-format on

// A folder of catalogs where de's is whatever a case makes of it.
class CatalogFile : public CatalogReading {
protected:
    // A random suffix keeps separate runs apart. The de path matches what CatalogPath builds for
    // the "korvanda" text domain.
    CatalogFile() {
        folder =
            fs::temp_directory_path() / ("catalog-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder / "de" / "LC_MESSAGES");
        path = folder / "de" / "LC_MESSAGES" / "korvanda.mo";
    }
    // The error_code keeps a failed cleanup from throwing out of the destructor.
    ~CatalogFile() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void Write(std::vector<char> bytes) const {
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    }
    // The default "de" is the language whose file Write fills; any other has no file.
    std::string Use(const std::string& language = "de") const {
        return ErrorOutputOf([&] { UseCatalog(folder, language); });
    }

    fs::path folder, path;
};

TEST_F(CatalogFile, ASoundFileTranslates) {
    Write(TestCatalog(Texts, true, HashSlots).Bytes());
    EXPECT_EQ(Use(), "");
    EXPECT_STREQ(Tr("E&xit"), "&Beenden");
}

TEST_F(CatalogFile, NoFileIsEnglishWithoutALine) {
    // Nothing exists for sv, so open fails with ENOENT, the status is Missing, and nothing is
    // written.
    EXPECT_EQ(Use("sv"), "");
    ExpectEnglish();
}

TEST_F(CatalogFile, ADamagedFileIsNamed) {
    TestCatalog catalog(Texts, false, HashSlots);
    // Word TextTable + 4 is the offset of text 0, and one past the file's size makes StringAt
    // report that it ends past the end.
    catalog.SetWord(TextTable + 4, SizeOf(catalog) + 1);
    Write(catalog.Bytes());
    ExpectOneLine(Use(), path.string(), "a damaged message catalog: string 0 of the texts");
    ExpectEnglish();
}

TEST_F(CatalogFile, WhatIsNoFileIsNeverWaitedOn) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    // A FIFO opened without O_NONBLOCK would hang here waiting for a writer; instead it must fail
    // at once.
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder, not a file"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "a FIFO, not a file"},
        // Sparse: bigger than any catalog without taking the room.
        {"huge file",
         [](const fs::path& p) {
             { std::ofstream file(p); }
             // 5 << 20 is 5 MiB, above the 4 MiB of MaxCatalogSize, so the size check refuses it
             // before any buffer is sized.
             fs::resize_file(p, 5 << 20);
         },
         "too big"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound catalog goes in use before each case, so English afterwards shows that
        // UseCatalog cleared it.
        ASSERT_TRUE(UseCatalogBytes(TestCatalog(Texts, false).Bytes(), "sound.mo"));
        c.make(path);
        ExpectOneLine(Use(), path.string(), c.reason);
        ExpectEnglish();
        // remove_all takes away a folder, a FIFO or a file alike, so the next case can make its
        // own at the same path.
        fs::remove_all(path);
    }
}

}  // namespace
}  // namespace language
