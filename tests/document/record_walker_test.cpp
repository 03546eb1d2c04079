// The walk of a fixed-layout record that the design file and the library files share: a store
// and a load pass the same bytes, both refuse the same values with a message naming them, and a
// description lists without refusing.
#include "document/record_walker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kordel {
namespace {

/// A small record of every kind of value a layout holds.
struct Sample {
    std::string name = "AASHTO Type IV";
    int flag = 7;               // stored as one byte, read back as 1
    int count = 3;              // 0 to 4
    int code = 2;               // 1 to 2
    double depth = 54.0;        // in, a dimension
    float load = 0.64F;         // a force
    double aux = std::nan("");  // carried unchanged, read by no computation
    int rows = 2;               // 0 to 50 in the record, 1 to 49 where a dialog takes it
};

/// The row count as a dialog takes it.
constexpr platform::DeclaredField kRows{"No. rows", {}, platform::Between(1, 49), true};

void Walk(RecordWalker& w, Sample& s) {
    w.String(s.name);
    w.Flag(s.flag);
    w.Count(s.count, 4, "Number of webs");
    w.Index(s.code, 1, 2, "Bearing", 2);
    w.Float64(s.depth, Quantity::Dimension, "Depth of row", 5);
    w.Float32(s.load, Quantity::Force, FieldName{"Axle # of vehicle #", 3, 2, "weight (kip)"});
    w.StoredFloat64(s.aux);
    w.Count(s.rows, 50, kRows, "Strand template");
}

TEST(RecordWalkerTest, ALoadReadsBackWhatAStoreWrote) {
    Sample saved;
    platform::Archive out;
    RecordWalker store(out, "section");
    Walk(store, saved);

    platform::Archive in(out.Bytes());
    RecordWalker load(in, "section");
    Sample read{"", 0, 0, 1, 0.0, 0.0F, 0.0, 0};
    Walk(load, read);

    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(read.name, saved.name);
    EXPECT_EQ(read.flag, 1) << "a flag is one byte, any non-zero value reads back as 1";
    EXPECT_EQ(read.count, 3);
    EXPECT_EQ(read.code, 2);
    EXPECT_EQ(read.depth, 54.0);
    EXPECT_EQ(read.load, 0.64F);
    EXPECT_TRUE(std::isnan(read.aux)) << "a stored value keeps any bit pattern";
    EXPECT_EQ(read.rows, 2);
}

/// A value no record may hold, with the message a store and a load give for it, with the record
/// named ("section") and without (the design file).
struct Refusal {
    const char* what;
    void (*spoil)(Sample&);
    const char* withSubject;
    const char* alone;
};

const Refusal kRefusals[] = {
    {"count above its array", [](Sample& s) { s.count = 5; },
     "Number of webs of the section is 5, outside 0 to 4.", "Number of webs is 5, outside 0 to 4."},
    {"numbered code below its range", [](Sample& s) { s.code = 0; },
     "Bearing 2 of the section is 0, outside 1 to 2.", "Bearing 2 is 0, outside 1 to 2."},
    {"negative dimension, item after the name", [](Sample& s) { s.depth = -1.5; },
     "Depth of row 5 of the section is -1.5, outside 0 to 100000.",
     "Depth of row 5 is -1.5, outside 0 to 100000."},
    {"not a number, named by a pattern", [](Sample& s) { s.load = std::nanf(""); },
     "Axle 3 of vehicle 2, weight (kip) of the section is not a number.",
     "Axle 3 of vehicle 2, weight (kip) is not a number."},
    {"infinite", [](Sample& s) { s.load = -std::numeric_limits<float>::infinity(); },
     "Axle 3 of vehicle 2, weight (kip) of the section is negative and infinite.",
     "Axle 3 of vehicle 2, weight (kip) is negative and infinite."},
    // The digits that show the value beyond the bound, not "100000".
    {"just beyond its bound", [](Sample& s) { s.depth = 100000.001; },
     "Depth of row 5 of the section is 100000.001, outside 0 to 100000.",
     "Depth of row 5 is 100000.001, outside 0 to 100000."},
    // A count a dialog takes: in the dialog's words, beyond the array at once (0 and 50, which
    // the array holds, are the range walk's where the record is in use).
    {"a declared count beyond its array", [](Sample& s) { s.rows = 51; },
     "Strand template, no. rows of the section is 51: enter a whole number between 1 and 49.",
     "Strand template, no. rows is 51: enter a whole number between 1 and 49."},
};

TEST(RecordWalkerTest, StoreAndLoadRefuseTheSameValueNamingIt) {
    for (const Refusal& c : kRefusals) {
        for (const char* subject : {"section", static_cast<const char*>(nullptr)}) {
            SCOPED_TRACE(std::string(c.what) + (subject ? ", with the record named" : ", alone"));
            const std::string expected = subject ? c.withSubject : c.alone;
            Sample bad;
            c.spoil(bad);

            platform::Archive out;
            RecordWalker store(WalkDirection::Store, &out, subject);
            try {
                Walk(store, bad);
                ADD_FAILURE() << "the store took it";
            } catch (const platform::ArchiveError& e) {
                EXPECT_EQ(e.what(), expected);
            }

            // The same bytes written without the checks, then loaded.
            platform::Archive raw;
            RecordWalker describe(WalkDirection::Describe, nullptr, subject);
            Sample copy = bad;
            Walk(describe, copy);  // a description refuses nothing
            raw.WriteString(bad.name);
            raw.WriteBool(bad.flag);
            raw.WriteInt32(bad.count);
            raw.WriteInt32(bad.code);
            raw.WriteFloat64(bad.depth);
            raw.WriteFloat32(bad.load);
            raw.WriteFloat64(bad.aux);
            raw.WriteInt32(bad.rows);
            platform::Archive in(raw.Bytes());
            RecordWalker load(WalkDirection::Load, &in, subject);
            Sample read;
            try {
                Walk(load, read);
                ADD_FAILURE() << "the load took it";
            } catch (const platform::ArchiveError& e) {
                EXPECT_EQ(e.what(), expected);
            }
        }
    }
}

TEST(RecordWalkerTest, AnItemOfZeroIsNotNamed) {
    EXPECT_EQ(FieldName::Item("Generator width B", 0).Text(), "Generator width B");
    EXPECT_EQ(FieldName::Item("Generator width B", 4).Text(), "Generator width B 4");
    EXPECT_EQ(FieldName("Generator width B#", 0).Text(), "Generator width B0");
}

}  // namespace
}  // namespace kordel
