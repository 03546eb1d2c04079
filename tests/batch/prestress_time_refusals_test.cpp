// The design tools and the load tables of the batch front on a design file whose prestress or
// ages break a rule: the file is refused, saying so, with the way to the fields that mend it in
// the desktop program, before any tool runs or anything is written (these files used to open and
// report losses above the jacking stress, a tendon above its girder or a negative stressing age,
// exit 0).
#include <cstdint>
#include <functional>
#include <sstream>
#include <variant>

#include "batch/batch_front.h"
#include "document/design_file.h"
#include "document/design_layout.h"
#include "platform/file_io.h"
#include "test_support.h"

namespace kordel::test {
namespace {

struct Case {
    const char* what;
    int example;
    const char* units;  ///< "us" or "metric"
    /// The member written over in the file, and its value.
    std::function<void*(CKordelDoc&)> member;
    std::variant<double, float, std::int32_t> value;
    const char* reason;
    const char* where;            ///< the way to it on the screen of the desktop program
    bool detailedLosses = false;  ///< the LRFD 6th edition's detailed losses, which read every age
};

TEST(PrestressTimeRefusals, TheToolsAndTheLoadTablesTakeNoDesignThatBreaksARule) {
    const Case cases[] = {
        {"a tendon's offset Z above the girder", 4, "us",
         [](CKordelDoc& d) -> void* { return &d.m_aTendons[5].m_fZ; }, 14.0f,
         "Tendon 6, Z is 14 in: enter a number between -26.925 and 11.425 in: the tendon laid, its "
         "centroids raised by Z, keeps its centroid half the 3.15 in duct or more from the bottom "
         "and the top of the 95 in section, so that the duct lies within the concrete.",
         "Prestressing (Post-Tensioning)... > Edit Post-Tensioning Pattern... > \"Z,in\""},
        {"a tendon from mid-span", 4, "metric",
         [](CKordelDoc& d) -> void* { return &d.m_aTendons[0].m_adProfile[kProfileStart][0]; },
         96.5,
         "Tendon 1 runs from 29.413 m to 58.826 m on the 58.826 m girder: the analysis takes a "
         "tendon from the girder's left end (0 m) to its right end (58.826 m).",
         "Prestressing (Post-Tensioning)... > Edit Post-Tensioning Pattern..."},
        {"a strand area of 5 in2", 1, "us",
         [](CKordelDoc& d) -> void* { return &d.m_dStrandUnitArea; }, 5.0,
         "Strand area of 5 in2 on a 0.5 in strand (Strand diameter) is more than the 0.1963 in2 "
         "its diameter's circle holds: a strand's area lies within its nominal diameter, a "
         "seven-wire strand filling about 0.77 of its circle and a compact strand about 0.9.",
         "Materials..."},
        {"template rows closer than the strands' diameter", 1, "metric",
         [](CKordelDoc& d) -> void* { return &d.m_adStrandTemplate[1][kTemplateElevation]; }, 2.4,
         "Strand diameter of 12.7 mm is more than the 10.16 mm between neighbouring places of the "
         "strand template (rows 1 and 2): strands at neighbouring places would overlap.",
         "Prestressing (Pretensioning)... > Layout and Pull... > Edit Template..., Materials... or "
         "Bridge Section Geometry... > Properties..."},
        {"continuity before transfer", 3, "us",
         [](CKordelDoc& d) -> void* { return &d.m_dAgeAtContinuity; }, 0.5,
         "Age at continuity of 0.5 days is not after Pretension transfer of 0.75 days: a girder's "
         "ages run in order, its release first, then the stressing of its tendons, continuity "
         "and the deck's casting, then its final time.",
         "Materials... > \"Continuity,days\" or Materials... > Parameters... > \"Pretension "
         "Transfer\""},
        {"example 1 released after its deck, its ages read by the detailed losses", 1, "us",
         [](CKordelDoc& d) -> void* { return &d.m_dTransferAge; }, 100.0,
         "Age at deck casting of 20 days is not after Pretension transfer of 100 days: a girder's "
         "ages run in order, its release first, then the stressing of its tendons, continuity "
         "and the deck's casting, then its final time.",
         "Materials... > Parameters... > \"Deck Casting\" or \"Pretension Transfer\"", true},
    };
    TempFolder temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string design = temp.Path("refused.kdx");
        std::ostringstream out, err;
        ASSERT_EQ(RunBatch({"--batch", "--example", std::to_string(c.example), "--units", c.units,
                            "--save", design},
                           out, err),
                  kBatchOk)
            << err.str();
        const auto bytes = WrittenOver(platform::ReadWholeFile(design),
                                       [&c](CKordelDoc& doc, const auto& fields, auto& file) {
                                           if (c.detailedLosses)
                                               Poke(file, OffsetOf(fields, &doc.m_nLossMethod),
                                                    std::int32_t{kLossLrfd6thDetailed});
                                           const std::size_t at = OffsetOf(fields, c.member(doc));
                                           std::visit([&](auto v) { Poke(file, at, v); }, c.value);
                                       });
        platform::WriteFileAtomically(design, bytes);
        const std::vector<std::vector<std::string>> runs = {
            {"--batch", design, "--load-tables", "-"},
            {"--batch", design, "--design", "strands", "--export", "-"},
            {"--batch", design, "--design", "debond", "--save", temp.Path("after.kdx")},
        };
        for (const std::vector<std::string>& args : runs) {
            std::ostringstream runOut, runErr;
            EXPECT_EQ(RunBatch(args, runOut, runErr), kBatchFailed) << args[2];
            // The file is not damaged: the design is to be mended in the desktop program, where
            // the line leads.
            EXPECT_EQ(runErr.str(), "kordel: " + design +
                                        ": The design cannot be analysed until it is mended: it "
                                        "breaks a rule; mend it where named in the desktop "
                                        "program:\nkordel:   " +
                                        c.where + ": " + c.reason + "\n")
                << args[2];
            EXPECT_TRUE(runOut.str().empty());
        }
        EXPECT_FALSE(std::filesystem::exists(temp.Path("after.kdx")));
    }
}

}  // namespace
}  // namespace kordel::test
