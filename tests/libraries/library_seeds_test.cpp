// The seeds of the fuzz targets of the library files: the hand-written fixtures (.ksl records of
// every format, .ktl records, both older archives), the sections of the example designs as the
// program's own writer stores them, one section that contradicts itself and one whose name is
// longer than a section's. Each seed but those two must load (or read whole), so that the fuzzers
// start from files the readers accept; those two are refused with their reasons, as a damaged
// file is, and keep the fuzzer near the rules (the long name behind the three-byte length prefix
// the reader still decodes). With
// KORDEL_WRITE_LIBRARY_SEEDS set, the test writes the seeds into the source's fuzz/corpus/ first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "libraries/library_archives.h"
#include "libraries/library_fixtures.h"
#include "libraries/section_lib_doc.h"
#include "libraries/truck_lib_doc.h"
#include "platform/file_io.h"
#include "test_support.h"

namespace kordel::test {
namespace {

/// A seed file and the reason its reader refuses it (empty: the reader takes it).
struct Seed {
    Seed(ByteVector b, std::string why = {}) : bytes(std::move(b)), refusal(std::move(why)) {}
    ByteVector bytes;
    std::string refusal;
};

/// The section of example `n` as the section library's writer stores it.
ByteVector ExampleSection(int n) {
    const auto doc = CKordelDoc::CreateObject();
    EXPECT_TRUE(doc->BuildExampleDesign(n));
    SectionLibRecord r;
    CopySectionFromDesign(*doc, r);
    platform::Archive ar;
    SerializeSectionLibRecord(ar, r);
    return ar.Bytes();
}

/// Seed file name -> seed, per fuzz target (the corpus folder's name).
std::map<std::string, std::map<std::string, Seed>> Seeds() {
    const std::string longName(300, 'L');  // a name behind the three-byte length prefix
    return {
        {"ksl",
         {{"ksl-1.00.ksl", {KslFixture(1.00, "AASHTO Type IV", 1.00)}},
          {"ksl-1.01.ksl", {KslFixture(1.01, "AASHTO Type IV", 1.01)}},
          {"ksl-1.02.ksl", {KslFixture(1.02, "AASHTO Type IV", 1.02)}},
          {"ksl-1.03.ksl", {KslFixture(1.03, "PCI_BT_72", 1.03)}},
          {"ksl-1.03-long-name.ksl",
           {KslFixture(1.03, longName, 1.03),
            "The section name \"" + std::string(100, 'L') +
                "...\" has 300 characters; a section name has at most 20."}},
          {"example-1.ksl", {ExampleSection(1)}},
          {"example-2.ksl", {ExampleSection(2)}},
          {"example-3.ksl", {ExampleSection(3)}},
          {"example-4.ksl", {ExampleSection(4)}},
          {"contradicting-flange.ksl",
           {ContradictingKslFixture("Wide flange"),
            std::string("Section Wide flange: ") + kContradictingKslReason}}}},
        {"ktl",
         {{"hl-93.ktl", {KtlFixture(1.0, "HL-93", 3)}},
          {"no-axles.ktl", {KtlFixture(1.0, "Lane", 0, 0)}},
          {"long-name.ktl", {KtlFixture(1.0, longName, 5)}}}},
        {"section_archive",
         {{"format-3.dat", {SectionArchiveFixture(2, "3.00", 2, true)}},
          {"format-2.dat", {SectionArchiveFixture(2, "2.50", 2, false)}}}},
        {"vehicle_archive",
         {{"three-vehicles.dat", {VehicleArchiveFixture("1.00", 3, {0, 2, 3})}}}},
    };
}

/// Why the reader of the target `target` refuses `bytes`: empty when it loads them whole (a
/// record) or reads them whole (an archive).
std::string Refusal(const std::string& target, const ByteVector& bytes) {
    platform::Archive ar(bytes);
    try {
        if (target == "ksl") {
            SectionLibRecord r;
            SerializeSectionLibRecord(ar, r);
            return ar.AtEnd() ? "" : "bytes after the record";
        }
        if (target == "ktl") {
            TruckLibRecord r;
            SerializeTruckLibRecord(ar, r);
            return ar.AtEnd() ? "" : "bytes after the record";
        }
    } catch (const platform::ArchiveError& e) {
        return e.what();
    }
    if (target == "section_archive") {
        return ReadLegacySectionArchive(ar, [](const SectionLibRecord&) {}).fault;
    }
    return ReadLegacyVehicleArchive(ar, [](const TruckLibRecord&) {}).fault;
}

using LibraryFuzzSeeds = EngineTest;

TEST_F(LibraryFuzzSeeds, AreTheSeedsTheReadersAcceptAndTheSectionsTheyRefuse) {
    const std::filesystem::path corpus =
        std::filesystem::path(KORDEL_SOURCE_DIR) / "fuzz" / "corpus";
    const auto seeds = Seeds();
    if (std::getenv("KORDEL_WRITE_LIBRARY_SEEDS")) {
        for (const auto& [target, files] : seeds) {
            std::filesystem::create_directories(corpus / target);
            for (const auto& [name, seed] : files) {
                platform::WriteFileAtomically((corpus / target / name).string(), seed.bytes);
            }
        }
    }
    for (const auto& [target, files] : seeds) {
        // Every file of the corpus folder is a seed of this table.
        std::size_t inFolder = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(corpus / target))
            ++inFolder;
        EXPECT_EQ(inFolder, files.size()) << target;
        for (const auto& [name, seed] : files) {
            SCOPED_TRACE(target + "/" + name);
            EXPECT_EQ(Refusal(target, seed.bytes), seed.refusal);
            const std::filesystem::path file = corpus / target / name;
            ASSERT_TRUE(std::filesystem::exists(file));
            EXPECT_EQ(platform::ReadWholeFile(file.string()), seed.bytes)
                << "a seed not the fixture";
        }
    }
}

}  // namespace
}  // namespace kordel::test
