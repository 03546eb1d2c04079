// One walk of a library record's layout, in either direction of the archive: a store writes each
// member, a load reads it. Counts are checked against their arrays and numbers against the bounds
// of what they measure (document/quantity_bounds.h) in both directions, so that a store refuses
// what a load would refuse, and a record the library saves always opens again. A fault throws
// ArchiveError, which the document open and save operations report.
#pragma once

#include <cstddef>
#include <string>

#include "document/quantity_bounds.h"
#include "platform/archive.h"

namespace kordel {

class RecordWalker {
  public:
    /// `subject` names the record in messages ("section", "vehicle").
    RecordWalker(platform::Archive& ar, const char* subject) : m_ar(ar), m_subject(subject) {}

    bool IsLoading() const { return m_ar.IsLoading(); }

    /// An int32 code or count: `lo` to `hi`.
    void Index(int& v, int lo, int hi, const char* what) {
        m_ar.Int32(v);
        if (v < lo || v > hi) {
            throw platform::ArchiveError(std::string(what) + " of the " + m_subject + " is " +
                                         std::to_string(v) + ", outside " + std::to_string(lo) +
                                         " to " + std::to_string(hi) + ".");
        }
    }
    /// A flag stored as one byte: 1 for non-zero, read back as 0 or 1.
    void Flag(int& v) { m_ar.Bool(v); }
    void String(std::string& v) { m_ar.String(v); }

    /// A value carried unchanged and read by no computation: any bit pattern.
    void Stored(double& v) { m_ar.Float64(v); }

    /// A number the analysis or the section tools use: finite and within the range of `q`.
    /// `what` names it, with `item` (when positive) after it.
    void Float64(double& v, Quantity q, const char* what, int item = 0) {
        m_ar.Float64(v);
        const QuantityRange range = RangeOf(q);
        if (v >= range.min && v <= range.max) return;  // false for NaN
        const std::string name = std::string(what) + (item > 0 ? " " + std::to_string(item) : "") +
                                 " of the " + m_subject;
        throw platform::ArchiveError(*ValueFault(v, q, name));
    }

    /// An int32 count of entries of an array of `max` entries: 0 to `max`.
    void Count(int& n, int max, const char* what) { Index(n, 0, max, what); }

  private:
    platform::Archive& m_ar;
    const char* m_subject;
};

}  // namespace kordel
