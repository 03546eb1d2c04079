// Mutates the numbers of a valid design, not its bytes at random: the input chooses an example
// design, the options that switch whole checks on (and the force entry of the pretensioning), a
// variant (the Standard Specifications, the LRFD 7th edition, metric units), a few numeric inputs
// changed as the dialogs change them (a scale of the example's value, any value in the input's
// range, its ends or zero; a choice takes the code nearest), and then any of the numbers its design
// file stores, each written over in the saved file: anywhere in the range of its field (any of
// its codes for a coded choice) or at its ends, just beyond them, 0, -1, a scale or the negative
// of what it held, a huge or tiny number, infinite or no number at all. A third of the numbers
// changed are coded choices, each given one of its codes (ChoiceCodes, declared beside them). The
// file is opened as the program opens one, and a design that opens is analysed and must be a girder
// (AnalyseHeldToInvariants: no message during the analysis, every invariant of
// engine/checks/girder_invariants.h), and every line of its page header, text report and girder
// summary, in both forms and both unit systems, must hold only finite numbers with at most twelve
// digits before the decimal point, and no stress block or shear depth may be one no section can
// have (StrengthProblem). A finding prints the mutation, from which a row of the replay tables of
// tests/fuzz/mutated_design_test.cpp is written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/checks/girder_invariants.h"
#include "fuzz/fuzz_host.h"
#include "fuzz/mutated_design.h"

namespace {

using kordel::fuzz::FileMutation;
using kordel::fuzz::StoredNumber;

/// How a mutation picks the new value of a typed input.
enum class Pick { Scale, Anywhere, LowEnd, HighEnd, Zero };

double NewValue(FuzzedDataProvider& in, const kordel::fuzz::MutableInput& input, double current) {
    switch (in.PickValueInArray(
        {Pick::Scale, Pick::Anywhere, Pick::LowEnd, Pick::HighEnd, Pick::Zero})) {
        case Pick::Scale:
            return current * std::exp2(in.ConsumeFloatingPointInRange(-2.0, 2.0));
        case Pick::Anywhere:
            return in.ConsumeFloatingPointInRange(input.lo, input.hi);
        case Pick::LowEnd:
            return input.lo;
        case Pick::HighEnd:
            return input.hi;
        case Pick::Zero:
            break;
    }
    return 0.0;  // clamped to the low end where the range holds no zero
}

/// How a mutation picks the new value of a stored number.
enum class StoredPick : std::uint8_t {
    Anywhere,  ///< one of a choice's codes, else in the field's range (a scale of the value where
               ///< no field ranges it)
    LowEnd,    ///< the range's ends
    HighEnd,
    BelowRange,  ///< just beyond them
    AboveRange,
    Zero,
    MinusOne,
    One,
    Scale,  ///< the value times 2^-4 to 2^4
    Negate,
    Nudge,  ///< a last-digit step away, or one for a whole number
    Huge,   ///< 1e6 and beyond, either sign
    Tiny,
    NotANumber,
    Infinite,
    Count
};

/// One of `codes`.
double Code(FuzzedDataProvider& in, const kordel::ChoiceCodes& codes) {
    return codes.codes[in.ConsumeIntegralInRange(0, codes.count - 1)];
}

/// The range a dialog gives each stored number that it takes, by member.
using Ranges = std::unordered_map<const void*, platform::NumberRange>;

Ranges RangesOf(const kordel::CKordelDoc& doc) {
    Ranges ranges;
    for (const kordel::RangedValue& v : RangedValues(doc, kordel::RangeScope::Every))
        ranges.emplace(v.member, v.range);
    return ranges;
}

double NewStoredValue(FuzzedDataProvider& in, const StoredNumber& n, double current,
                      const Ranges& ranges) {
    const auto found = ranges.find(n.member);
    const bool ranged = found != ranges.end();
    const platform::NumberRange range =
        ranged ? found->second : platform::NumberRange{current - 1, current + 1};
    const double step = std::max(std::fabs(range.max - range.min), 1.0) * 1e-6;
    const bool whole = n.type == kordel::design_file::FieldType::Int32 ||
                       n.type == kordel::design_file::FieldType::Byte;
    const auto pick = static_cast<StoredPick>(
        in.ConsumeIntegralInRange<int>(0, static_cast<int>(StoredPick::Count) - 1));
    switch (pick) {
        case StoredPick::Anywhere:
            if (n.codes != nullptr) return Code(in, *n.codes);
            if (!ranged) return current * std::exp2(in.ConsumeFloatingPointInRange(-3.0, 3.0));
            return in.ConsumeFloatingPointInRange(range.min, range.max);
        case StoredPick::LowEnd:
            return range.min;
        case StoredPick::HighEnd:
            return range.max;
        case StoredPick::BelowRange:
            return whole ? range.min - 1 : range.min - step;
        case StoredPick::AboveRange:
            return whole ? range.max + 1 : range.max + step;
        case StoredPick::Zero:
            return 0.0;
        case StoredPick::MinusOne:
            return -1.0;
        case StoredPick::One:
            return 1.0;
        case StoredPick::Scale:
            return current * std::exp2(in.ConsumeFloatingPointInRange(-4.0, 4.0));
        case StoredPick::Negate:
            return -current;
        case StoredPick::Nudge:
            if (whole) return current + (in.ConsumeBool() ? 1 : -1);
            return in.ConsumeBool() ? std::nextafter(current, 1e308)
                                    : std::nextafter(current, -1e308);
        case StoredPick::Huge:
            return (in.ConsumeBool() ? 1 : -1) * std::pow(10.0, in.ConsumeIntegralInRange(6, 308));
        case StoredPick::Tiny:
            return (in.ConsumeBool() ? 1 : -1) * std::pow(10.0, -in.ConsumeIntegralInRange(6, 308));
        case StoredPick::NotANumber:
            return std::numeric_limits<double>::quiet_NaN();
        case StoredPick::Infinite:
            return (in.ConsumeBool() ? 1 : -1) * std::numeric_limits<double>::infinity();
        case StoredPick::Count:
            break;
    }
    return current;
}

void Finding(const char* what, const std::string& text, const FileMutation& m) {
    std::fprintf(stderr, "%s: %s\nMutation: %s\n", what, text.c_str(),
                 kordel::fuzz::Describe(m).c_str());
    __builtin_trap();
}

}  // namespace

// A run analyses a design and builds four reports, and hits tens of thousands of coverage
// features, many of them seldom (the counts of the analysis's loops). libFuzzer keeps every
// feature seen fewer than 255 times on its list of rare features and searches that list for each
// feature a run hits: at this target's pace the list stays long, and the search cost more than
// the analysis. Here a feature seen 32 times is no longer rare. Put before the command line's
// own flags, so that a threshold given there wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static char threshold[] = "-entropic_feature_frequency_threshold=32";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), threshold);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kordel::fuzz;
    InstallFuzzHost();
    FuzzedDataProvider in(data, size);
    FileMutation m;
    m.design.example = in.ConsumeIntegralInRange(1, 4);
    m.design.options = in.ConsumeIntegral<std::uint8_t>() & ((1u << kOptionBits) - 1);
    m.variant = in.ConsumeIntegralInRange(0, kVariantCount - 1);
    auto built = kordel::CKordelDoc::CreateObject();
    BuildExample(*built, m.design.example, m.design.options);
    const int typed = in.ConsumeIntegralInRange(0, 3);
    for (int k = 0; k < typed && in.remaining_bytes() > 0; ++k) {
        const MutableInput& input =
            kMutableInputs[in.ConsumeIntegralInRange<std::size_t>(0, kMutableInputCount - 1)];
        const double value = Clamped(input, NewValue(in, input, input.get(*built)));
        m.design.values.push_back({input.name, value});
        ApplyValue(*built, input, value);
    }
    ApplyVariant(*built, m.variant);

    // The stored numbers to change: those a dialog takes where the design puts them in use, the
    // coded choices, or any number of the file.
    const std::vector<StoredNumber> numbers = StoredNumbers(*built);
    std::vector<std::size_t> inUse;
    std::vector<std::size_t> choices;
    {
        std::unordered_map<const void*, std::size_t> index;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            index.emplace(numbers[i].member, i);
            if (numbers[i].codes != nullptr) choices.push_back(i);
        }
        for (const kordel::RangedValue& v : RangedValues(*built, kordel::RangeScope::InUse)) {
            const auto found = index.find(v.member);
            if (found != index.end()) inUse.push_back(found->second);
        }
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = kordel::design_file::WriteDesign(*built, kordel::kDesignFileVersion);
    } catch (const platform::ArchiveError&) {
        return 0;  // a typed change the save refuses (the save-and-open tests hold these)
    }
    const Ranges ranges = RangesOf(*built);
    const int changes = in.ConsumeIntegralInRange(1, 6);
    const auto among = [&in](const std::vector<std::size_t>& fields) {
        return fields[in.ConsumeIntegralInRange<std::size_t>(0, fields.size() - 1)];
    };
    for (int k = 0; k < changes && in.remaining_bytes() > 0; ++k) {
        enum class Among { Any, InUse, Choices };
        Among kind = in.PickValueInArray({Among::Any, Among::InUse, Among::Choices});
        if ((kind == Among::InUse && inUse.empty()) || (kind == Among::Choices && choices.empty()))
            kind = Among::Any;
        const std::size_t field =
            kind == Among::Any     ? in.ConsumeIntegralInRange<std::size_t>(0, numbers.size() - 1)
            : kind == Among::InUse ? among(inUse)
                                   : among(choices);
        const double value =
            kind == Among::Choices
                ? Code(in, *numbers[field].codes)
                : NewStoredValue(in, numbers[field], StoredValue(bytes, numbers[field]), ranges);
        WriteStored(bytes, numbers[field], value);
        m.changes.push_back({field, value});
    }

    auto doc = kordel::CKordelDoc::CreateObject();
    if (!Open(*doc, bytes)) return 0;
    if (const auto broken = kordel::AnalyseHeldToInvariants(*doc)) {
        Finding("No girder", broken->Text(), m);
        return 0;
    }
    const std::string problem = ReportsProblem(*doc);
    if (!problem.empty()) {
        Finding("Unsound report line", "\"" + problem + "\"", m);
        return 0;
    }
    const std::string strength = StrengthProblem(*doc);
    if (!strength.empty()) Finding("Unsound strength", strength, m);
    return 0;
}
