// The design document: what the constructor sets, what it tells the main frame on creation and
// destruction, and the new, open, save and close roads through the scripted host.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include "document/girder_length_fit.h"
#include "platform/file_io.h"
#include "test_support.h"

namespace kordel::test {
namespace {

// Counts analysis runs. The ComputeStations stage is the one stage it counts, so one analysis adds
// one to runs however many other stages it reports.
class CountingObserver : public AnalysisObserver {
  public:
    void OnStage(AnalysisStage s) override {
        if (s == AnalysisStage::ComputeStations) ++runs;
    }
    int runs = 0;
};

using DocumentTest = EngineTest;

// A freshly constructed document, before any new or open, holds these fixed strings, flags and
// lists, is unmodified and has no report.
TEST_F(DocumentTest, ConstructorBookkeeping) {
    auto doc = NewDoc();
    EXPECT_EQ(doc->m_strFileSignature, "Kordel");
    EXPECT_EQ(doc->m_strFileVersion, "4.62");
    EXPECT_EQ(doc->m_strJobFileName, "Untitled.kdx");
    EXPECT_EQ(doc->m_strDesigner, "");
    EXPECT_EQ(doc->m_strProgramFolder, "/opt/kordel/");
    EXPECT_EQ(doc->m_strSectionLibraryFile, "/opt/kordel/SectionLib.dat");
    EXPECT_EQ(doc->m_strVehicleLibraryFile, "/opt/kordel/TruckLib.dat");
    EXPECT_EQ(doc->m_strSectionLibraryTag, "SectionLib.dat");
    EXPECT_EQ(doc->m_strSectionLibraryVersion, "2.00");
    EXPECT_EQ(doc->m_nReportForm, 2);
    EXPECT_EQ(doc->m_bGraphViewOpen, 0);
    EXPECT_EQ(doc->m_bReportViewOpen, 0);
    EXPECT_EQ(doc->m_bAnalyzing, 0);
    EXPECT_EQ(doc->m_bLoadEffectsDirty, 1);
    // The list order matters: m_nAgency indexes into it, and 0 picks "None".
    EXPECT_EQ(doc->m_saAgencies,
              (std::vector<std::string>{"None", "Caltrans", "MN", "MT", "ND", "ODOT", "FDOT"}));
    EXPECT_EQ(doc->m_saSpecEditions,
              (std::vector<std::string>{"Standard Specs", "LRFD 5th", "LRFD 6th",
                                        "LRFD 6th w/ 2013 Interims", "LRFD 7th"}));
    EXPECT_TRUE(doc->Report().empty());
    EXPECT_TRUE(doc->m_saReportHeader.empty());
    EXPECT_TRUE(doc->GirderSummary().empty());
    EXPECT_FALSE(doc->IsModified());
    // The constructor runs no analysis.
    EXPECT_TRUE(host.StatusHistory(kPaneProgress).empty());
}

// The expected paths have exactly one separator between the folder and the file name, although the
// frame's folder lacks the closing one.
TEST_F(DocumentTest, ArchivePathsJoinTheProgramFolderWithOneSeparator) {
    // A program folder handed on without its closing separator still names files inside it.
    frame.m_strProgramFolder = "/opt/kordel";
    auto doc = NewDoc();
    EXPECT_EQ(doc->m_strSectionLibraryFile, "/opt/kordel/SectionLib.dat");
    EXPECT_EQ(doc->m_strVehicleLibraryFile, "/opt/kordel/TruckLib.dat");
}

TEST_F(DocumentTest, ConstructorProjectDefaults) {
    auto doc = NewDoc();
    EXPECT_EQ(doc->m_nAgency, 0);       // "None"
    // m_nSpecEdition indexes m_saSpecEditions, so 2 is its third entry.
    EXPECT_EQ(doc->m_nSpecEdition, 2);  // "LRFD 6th"
    EXPECT_EQ(doc->m_nSegments, 1);
    EXPECT_EQ(doc->m_dWearingSurfaceThickness, 0.0);
    EXPECT_TRUE(doc->m_saSpanSectionNames.empty());
    // Every property of every span slot is zero, over kMaxSpanSlots times kSpanSectionPropCount
    // values.
    for (int s = 0; s < kMaxSpanSlots; ++s) {
        for (int k = 0; k < kSpanSectionPropCount; ++k)
            EXPECT_EQ(doc->m_adSpanSectionProps[s][k], 0.0);
    }
    // Members the constructor leaves unset start at zero.
    EXPECT_EQ(doc->m_nSpans, 0);
    EXPECT_EQ(doc->m_dDesignSpan, 0.0);
    EXPECT_EQ(doc->m_nSpecification, 0);
}

// The document lives in an inner block, so its destructor runs at the closing brace and the
// frame's state is checked after it.
TEST_F(DocumentTest, MainFrameFollowsTheDocumentLife) {
    frame.m_nStructureType = 2;
    frame.m_bGraphViewOpen = frame.m_bShortTextViewOpen = 1;
    frame.m_bLongTextViewOpen = frame.m_bComplianceViewOpen = 1;
    {
        auto doc = NewDoc();
        EXPECT_EQ(frame.m_bDocumentOpen, 1);
        EXPECT_EQ(frame.m_bNoDocument, 0);
        // Set after creation, so the values of 1 checked below come from the destructor, not the
        // constructor.
        frame.m_nPrestressType = 2;
        frame.m_nUnits = 2;
    }
    EXPECT_EQ(frame.m_bDocumentOpen, 0);
    EXPECT_EQ(frame.m_bNoDocument, 1);
    // The sum checks all four view flags with one expectation: it is 0 only if every flag is
    // cleared.
    EXPECT_EQ(frame.m_bGraphViewOpen + frame.m_bShortTextViewOpen + frame.m_bLongTextViewOpen +
                  frame.m_bComplianceViewOpen,
              0);
    EXPECT_EQ(frame.m_nStructureType, 1);
    EXPECT_EQ(frame.m_nPrestressType, 1);
    EXPECT_EQ(frame.m_nUnits, 1);
    // On destruction the document puts these texts back into status panes 1 to 5.
    EXPECT_EQ(host.StatusText(1), "    ");
    EXPECT_EQ(host.StatusText(2), "fb:      Mr/Mu:");
    EXPECT_EQ(host.StatusText(3), "s:     d:  ");
    EXPECT_EQ(host.StatusText(4), "f'c:    f'ci:");
    EXPECT_EQ(host.StatusText(5), "   ");
}

/// Pages lying wholly within the `size` bytes at `begin` that are mapped (touched so far).
int MappedPages(const void* begin, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + size) / page * page;
    // A range shorter than a page, or one that covers no whole page, leaves end at or before
    // first.
    if (end <= first) return 0;
    std::vector<unsigned char> mapped((end - first) / page);
    // mincore needs a page-aligned address, which first is. It writes one byte per page, and the
    // low bit of that byte marks a resident page.
    if (::mincore(reinterpret_cast<void*>(first), end - first, mapped.data()) != 0) return -1;
    return static_cast<int>(
        std::count_if(mapped.begin(), mapped.end(), [](unsigned char m) { return (m & 1) != 0; }));
}

// The absent pages show that these tables are mapped only when a design writes to them, not when
// the document is built.
TEST_F(DocumentTest, TablesADesignDoesNotUseTakeNoMemoryUntilUsed) {
    // Example 1: one span, strain compatibility off, no detensioning analysis. Its analysis and
    // reports leave the steel layers, the span slots past its span, the strand development
    // records past its groups and the detensioning table untouched: no page of them is mapped.
    frame.m_nSeedChoice = SeedSimpleSpan;
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnNewDocument());
    ASSERT_FALSE(doc->Report().empty());
    ASSERT_EQ(doc->m_nSpans, 1);
    // Needed so that the records from index 100 on lie past every strand group the example uses.
    ASSERT_LT(doc->m_nStrandGroupCount, 100);
    EXPECT_EQ(MappedPages(doc->m_aSteelLayer, sizeof doc->m_aSteelLayer), 0);
    // Only records from index 100 on are checked, since the example's groups may write the earlier
    // ones.
    EXPECT_EQ(MappedPages(doc->m_aStrandRowDevelopment + 100,
                          sizeof(StrandDevelopment) * (kStrandDevelopmentRecords - 100)),
              0);
    EXPECT_EQ(MappedPages(doc->m_aDetensionStress, sizeof doc->m_aDetensionStress), 0);
    // Each span table is checked from slot 3 on, so the slots holding the single span may be
    // written freely.
    const SpanEnvelope* spanTables[] = {doc->m_aSpanEnvelope1, doc->m_aSpanEnvelope5,
                                        doc->m_aSpanEnvelope9, doc->m_aSpanEnvelope14,
                                        doc->m_aSpanEnvelope18};
    for (const SpanEnvelope* table : spanTables)
        EXPECT_EQ(MappedPages(table + 3, sizeof(SpanEnvelope) * (kMaxSpanSlots - 3)), 0);
    // Each moving-load table is indexed by span slot like the span tables and is checked from the
    // same slot.
    for (const MovingLoadEnvelope& table : doc->m_aMovingLoadEnvelope)
        EXPECT_EQ(MappedPages(table + 3, sizeof table[0] * (kMaxSpanSlots - 3)), 0);

    // They read 0 all the same, and strain compatibility takes its layers when switched on.
    EXPECT_EQ(doc->m_aSteelLayer[kMaxSteelLayers - 1].m_adElevation[kStationMidspan], 0.0);
    EXPECT_EQ(doc->m_aSpanEnvelope1[kMaxSpanSlots - 1][5][kSpanBarrier], 0.0);
    // Switching strain compatibility on and re-running the analysis fills steel layers, so their
    // pages become mapped on first use.
    doc->m_bStrainCompatibility = 1;
    doc->RunAnalysis();
    EXPECT_GT(doc->m_nSteelLayers, 0);
    EXPECT_GT(MappedPages(doc->m_aSteelLayer, sizeof doc->m_aSteelLayer), 0);
}

// Both backslash and forward slash count as separators.
TEST(ExtractFileName, TakesThePartAfterTheLastSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\jobs\\bridge 7\\girder.kdx", "girder.kdx"},
        {"/home/eng/jobs/girder.kdx", "girder.kdx"},
        {"girder.kdx", "girder.kdx"},  // no separator: the whole path
        {"C:\\jobs\\", ""},            // ends in a separator: empty
        {"", ""},
    };
    // The streamed path names the failing case in the test output.
    for (auto [path, name] : cases) EXPECT_EQ(CKordelDoc::ExtractFileName(path), name) << path;
}

// Documents here are created through platform::DocumentManager, whose factory calls
// CKordelDoc::CreateObject, and files are written in a temporary folder.
class DocumentRoadsTest : public EngineTest {
  protected:
    DocumentRoadsTest() : manager([] { return CKordelDoc::CreateObject(); }) {}

    // Yields nullptr when the manager has no active document or the active one is not a
    // CKordelDoc.
    CKordelDoc* Active() { return dynamic_cast<CKordelDoc*>(manager.Active()); }

    // A saved design (the continuous example) with some project members set.
    std::string SavedDesign(const std::string& name) {
        // The frame's seed choice is saved and restored, so building this design does not change
        // what the calling test set.
        const int seed = frame.m_nSeedChoice;
        frame.m_nSeedChoice = SeedContinuous;
        auto doc = NewDoc();
        EXPECT_TRUE(doc->OnNewDocument());
        frame.m_nSeedChoice = seed;
        doc->m_strProject = "Route 7 over Mill Creek";
        doc->m_nSpecification = 1;
        doc->m_strSpecCode = "LRFD";
        doc->m_nUnits = 2;
        doc->m_bContinuous = 1;
        doc->m_nSpans = 2;
        doc->m_saSpanSectionNames = {"PCI_BT_72", "PCI_BT_72"};
        doc->m_adSpanLength[1] = 106.0;
        doc->m_adSpanLength[2] = 120.0;
        // Each girder is one unit shorter than its span: 105 and 119.
        for (int s = 1; s <= 2; ++s) doc->m_adSpanGirderLength[s] = doc->m_adSpanLength[s] - 1.0;
        // The girder of span 2 designed, as Geometry's span arrows make it.
        const ProjectModel before = *doc;
        doc->m_nCurrentSpan = 2;
        FollowGirderLength(before, LengthDependents(*doc));
        const std::string path = temp.Path(name);
        // The path is returned even if the save fails; the failed expectation alone reports it.
        EXPECT_TRUE(doc->OnSaveDocument(path));
        return path;
    }

    TempFolder temp;
    platform::DocumentManager manager;
};

TEST_F(DocumentRoadsTest, OpenReadsRunsOneAnalysisAndStaysUnmodified) {
    const std::string path = SavedDesign("bridge.kdx");
    // Cleared first, so the 1 checked after opening comes from loading the file.
    frame.m_nStructureType = 0;
    CountingObserver counter;
    // The observer is installed on every document the manager creates through a custom open.
    auto doc = NewDoc();
    doc->m_pAnalysisObserver = &counter;
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_EQ(counter.runs, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_strJobFileName, "bridge.kdx");
    EXPECT_EQ(doc->m_strProject, "Route 7 over Mill Creek");
    EXPECT_EQ(doc->m_adSpanLength[2], 120.0);
    EXPECT_EQ(doc->m_saSpanSectionNames.size(), 2u);
    // Loading hands the structure type, prestress type and units to the main frame.
    EXPECT_EQ(frame.m_nStructureType, 1);
    EXPECT_EQ(frame.m_nPrestressType, 1);
    EXPECT_EQ(frame.m_nUnits, 2);
    // "Filename: " is 10 characters, "bridge.kdx" is 10 more and one space follows, so the prefix
    // is 21 characters long.
    EXPECT_EQ(doc->m_saReportHeader[2].substr(0, 21), "Filename: bridge.kdx ");
}

// Saving writes the file, clears the modified flag and takes the new path and name, with no
// analysis run.
TEST_F(DocumentRoadsTest, SaveRunsNoAnalysisAndNamesTheFileInTheHeader) {
    auto doc = BuiltExample(SeedSimpleSpan);
    CountingObserver counter;
    doc->m_pAnalysisObserver = &counter;
    doc->SetModifiedFlag();
    ASSERT_TRUE(doc->DoSave(temp.Path("saved.kdx")));
    EXPECT_EQ(counter.runs, 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_strJobFileName, "saved.kdx");
    EXPECT_EQ(doc->GetPathName(), temp.Path("saved.kdx"));
    // As above: 10 + 9 + 1 gives a 20-character prefix for "saved.kdx".
    EXPECT_EQ(doc->m_saReportHeader[2].substr(0, 20), "Filename: saved.kdx ");
}

// The folder does not exist, so the write fails, the document stays modified and exactly one
// message is shown.
TEST_F(DocumentRoadsTest, FailedSaveKeepsTheDocumentModifiedAndTheOldFile) {
    const std::string path = temp.Path("missing-folder/x.kdx");
    auto doc = NewDoc();
    doc->SetModifiedFlag();
    EXPECT_FALSE(doc->DoSave(path));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_strJobFileName, "x.kdx");  // the tried path is already named
    ASSERT_EQ(host.Messages().size(), 1u);
}

// Three kinds of failure: a file without the signature, a valid file cut short, and a path that
// does not exist.
TEST_F(DocumentRoadsTest, OpenFailuresAreReportedAndLeaveNoDesign) {
    const std::string garbage = temp.Path("garbage.kdx");
    std::ofstream(garbage) << "this is no design file";
    const std::string truncated = temp.Path("short.kdx");
    {
        const std::string good = SavedDesign("good.kdx");
        auto bytes = platform::ReadWholeFile(good);
        // Keeping half the bytes leaves the start of a valid file intact but ends its content
        // early.
        bytes.resize(bytes.size() / 2);
        platform::WriteFileAtomically(truncated, bytes);
    }
    const std::pair<std::string, std::string> cases[] = {
        {garbage,
         "Unexpected file format.\nIt is not a design file: it does not begin with the signature "
         "\"Kordel\", and it does not read as a design file of the first versions, which had "
         "none."},
        {truncated, "Unexpected file format.\n"},  // then where the file ends
        {temp.Path("nowhere.kdx"), temp.Path("nowhere.kdx") + " was not found."},
    };
    for (const auto& [path, message] : cases) {
        host.ClearMessages();
        EXPECT_EQ(manager.OpenDocument(path), nullptr) << path;
        // After each failed open the frame is told that no document is open.
        EXPECT_EQ(frame.m_bNoDocument, 1);
        ASSERT_EQ(host.Messages().size(), 1u) << path;
        const std::string& text = host.Messages()[0].text;
        // A message ending in a newline is only a prefix; the real text must go on past it. Any
        // other message must match exactly.
        if (message.ends_with('\n')) {
            EXPECT_TRUE(text.starts_with(message) && text.size() > message.size()) << text;
        } else {
            EXPECT_EQ(text, message);
        }
    }
}

// CloseJob with a modified design: the answer to "Save changes to ...?" decides.
TEST_F(DocumentRoadsTest, CloseJobSavePrompt) {
    // Each case gives the answer to the prompt, the file name the save dialog returns, if any, and
    // whether the job should close and the file be written.
    struct Case {
        platform::MsgResult answer;
        std::optional<std::string> saveAs;  // the name given to the save dialog
        bool closed;
        bool written;
    };
    const Case cases[] = {
        {platform::MsgResult::Cancel, std::nullopt, false, false},
        {platform::MsgResult::No, std::nullopt, true, false},
        {platform::MsgResult::Yes, std::string("answer.kdx"), true, true},
        {platform::MsgResult::Yes, std::nullopt, false, false},  // save dialog cancelled
    };
    // Each case starts fresh: the target file is removed and a new, modified simple-span document
    // is created with its answers queued.
    for (const Case& c : cases) {
        const std::string target = temp.Path("answer.kdx");
        std::filesystem::remove(target);
        frame.m_nSeedChoice = SeedSimpleSpan;
        ASSERT_NE(manager.NewDocument(), nullptr);
        Active()->SetModifiedFlag();
        host.ClearMessages();
        host.QueueAnswer(c.answer);
        // A case with no queued name leaves the save dialog with none to return.
        if (c.saveAs) host.QueueFileName(temp.Path(*c.saveAs));
        Active()->CloseJob();
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, "Save changes to Untitled?");
        EXPECT_EQ(host.Messages()[0].buttons, platform::MsgButtons::YesNoCancel);
        // The job counts as closed when the manager has no active document left.
        EXPECT_EQ(manager.Active() == nullptr, c.closed);
        EXPECT_EQ(frame.m_bDocumentOpen, c.closed ? 0 : 1);
        EXPECT_EQ(std::filesystem::exists(target), c.written);
        // Closes whatever a cancelled case left open, so the next case starts with no document.
        manager.CloseAll();
    }
}

// Closing an unmodified design shows no prompt and tells the frame no document is open.
TEST_F(DocumentRoadsTest, UnmodifiedDesignClosesWithoutAsking) {
    frame.m_nSeedChoice = 0;
    ASSERT_NE(manager.NewDocument(), nullptr);
    EXPECT_FALSE(Active()->IsModified());  // a new design is not modified
    Active()->CloseJob();
    EXPECT_EQ(manager.Active(), nullptr);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(frame.m_bNoDocument, 1);
}

TEST_F(DocumentRoadsTest, NewDocumentChoices) {
    // Choices that name no example keep the constructor's design and still analyse it.
    for (int choice : {0, 5, -1, 1000}) {
        frame.m_nSeedChoice = choice;
        // Set to a value no document uses, so the equality below shows that OnNewDocument hands
        // the document's units to the frame.
        frame.m_nUnits = 7;
        auto doc = NewDoc();
        CountingObserver counter;
        doc->m_pAnalysisObserver = &counter;
        EXPECT_TRUE(doc->OnNewDocument()) << choice;
        EXPECT_EQ(counter.runs, 1);
        EXPECT_EQ(frame.m_nUnits, doc->m_nUnits);
        EXPECT_FALSE(doc->IsModified());
    }
}

// The document takes the seed file's content but not its name or path, and stays unmodified.
TEST_F(DocumentRoadsTest, SeedFileIsReadAndKeepsTheDefaultName) {
    const std::string seed = SavedDesign("seed.kdx");
    // Making the file read-only shows that reading it as a seed needs only read access.
    std::filesystem::permissions(seed, std::filesystem::perms::owner_read);  // read-only works
    frame.m_nSeedChoice = SeedFromFile;
    frame.m_strSeedName = seed;
    CKordelDoc* doc = dynamic_cast<CKordelDoc*>(manager.NewDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_strProject, "Route 7 over Mill Creek");
    EXPECT_EQ(doc->m_strJobFileName, "Untitled.kdx");
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(frame.m_nStructureType, 1);
}

// A missing seed file makes NewDocument yield nullptr with one not-found message, and the frame
// reports no document.
TEST_F(DocumentRoadsTest, MissingSeedFileLeavesNoDesignAndTheFrameCopies) {
    frame.m_nSeedChoice = SeedFromFile;
    frame.m_strSeedName = temp.Path("gone.kdx");
    EXPECT_EQ(manager.NewDocument(), nullptr);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, temp.Path("gone.kdx") + " was not found.");
    EXPECT_EQ(frame.m_bNoDocument, 1);
}

}  // namespace
}  // namespace kordel::test
