// One walk of a fixed-layout record, in either direction of the archive: a store writes each
// value, a load reads it, and a description (the design file's) only lists it. Counts, codes and
// numbers are checked against what they can be in every direction but the description: integers
// against their range, numbers against the range of what they measure (quantity_bounds.h), so that
// a store refuses what a load would refuse and a record that is saved always opens again. A fault
// throws ArchiveError, with a message that names the value in words; the design file and the
// library files report it.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/quantity_bounds.h"
#include "platform/archive.h"
#include "platform/declared_field.h"
#include "platform/text_format.h"

namespace kordel {

enum class WalkDirection { Store, Load, Describe };

/// A number the design uses as every reader of a design or library file takes it, whatever the
/// layout: a zero without its sign, so that -0 never prints as "-0.00" and a design read from any
/// layout saves to bytes that read back as it.
template <class T>
constexpr T Unsigned(T v) {
    return v == T(0) ? T(0) : v;
}

/// How a value is held in the archive.
enum class ArchivedType { Int32, Byte, Float32, Float64, String };

/// A value as a message names it: `pattern`, each '#' replaced by the next of `a` and `b`, then
/// `suffix` after a comma. Built only when a message needs it.
struct FieldName {
    FieldName(const char* pattern_, int a_ = 0, int b_ = 0, const char* suffix_ = nullptr)
        : pattern(pattern_), a(a_), b(b_), suffix(suffix_) {}

    /// `what`, followed by `item` when that is positive.
    static FieldName Item(const char* what, int item) {
        FieldName name(what, item);
        name.numbered = true;
        return name;
    }

    const char* pattern;
    int a;
    int b;
    const char* suffix;
    bool numbered = false;  ///< `a` follows the pattern (when positive) instead of filling '#'

    std::string Text() const {
        if (numbered) return a > 0 ? platform::Format("%s %d", pattern, a) : std::string(pattern);
        std::string text;
        int next = 0;
        for (const char* p = pattern; *p != '\0'; ++p) {
            if (*p == '#') {
                text += std::to_string(next++ == 0 ? a : b);
            } else {
                text += *p;
            }
        }
        if (suffix != nullptr) text += std::string(", ") + suffix;
        return text;
    }
};

/// Walks a record's values in one direction. Every value goes through one of the typed calls,
/// which write it, read it, or list it.
class RecordWalker {
  public:
    /// A walk in the archive's own direction; `subject` names the record in messages
    /// ("section": "... of the section is ...").
    RecordWalker(platform::Archive& ar, const char* subject)
        : RecordWalker(ar.IsLoading() ? WalkDirection::Load : WalkDirection::Store, &ar, subject) {}

    /// A walk in `direction`; `ar` may be nullptr for a description. `subject` may be nullptr:
    /// the messages then name the values alone.
    RecordWalker(WalkDirection direction, platform::Archive* ar, const char* subject)
        : m_direction(direction), m_ar(ar), m_subject(subject) {}

    bool IsLoading() const { return m_direction == WalkDirection::Load; }

    /// A flag stored as one byte: 1 for non-zero, read back as 0 or 1.
    void Flag(int& v) {
        Pass(v, ArchivedType::Byte, &platform::Archive::ReadBool, &platform::Archive::WriteBool);
    }

    /// An int32 that no computation reads: any value is carried unchanged.
    void StoredInt32(int& v) {
        Pass(v, ArchivedType::Int32, &platform::Archive::ReadInt32, &platform::Archive::WriteInt32);
    }

    /// A result that every analysis writes again, or a value that no computation reads: any
    /// bit pattern is carried unchanged, but where the record holds only numbers
    /// (StoredNumbersOnly) one that is not finite is read as 0.
    void StoredFloat64(double& v) {
        PassFloat64(v);
        if (m_storedNumbersOnly && m_direction == WalkDirection::Load && !std::isfinite(v)) v = 0.0;
    }

    /// Has the walk hold the record's stored values (StoredFloat64) to numbers: a design keeps
    /// only numbers, its results (which the next analysis writes again) and the values no
    /// computation reads among them.
    void StoredNumbersOnly() { m_storedNumbersOnly = true; }

    /// A number the design uses as it stands: finite, and within the range of its quantity. A
    /// zero is read without its sign (Unsigned).
    void Float64(double& v, Quantity q, const FieldName& name) {
        m_bounding = true;
        m_held = RangeOf(q);
        PassFloat64(v);
        m_bounding = false;
        DropZeroSign(v);
        RequireInRange(static_cast<double>(v), q, name, &v);
    }

    /// The same, named `what` followed by `item` when that is positive.
    void Float64(double& v, Quantity q, const char* what, int item = 0) {
        Float64(v, q, FieldName::Item(what, item));
    }

    /// A number a dialog takes as `field` declares it, standing at `place` ("Axle #"; "" for
    /// none): within the bounds of its quantity and within the field's range, which a store
    /// refuses as a load does (worded in the record's US units).
    void Float64(double& v, Quantity q, const platform::DeclaredField& field,
                 const FieldName& place) {
        PassFloat64(v);
        DropZeroSign(v);
        if (m_direction == WalkDirection::Describe) return;
        const std::string name = platform::NameAtPlace(place.Text(), field.name);
        if (!field.Takes(v)) {
            throw platform::ArchiveError(
                platform::HeldValueRefusal(field, name + Subject(), v, false));
        }
        RequireInRange(v, q, FieldName(name.c_str()));
    }

    void Float32(float& v, Quantity q, const FieldName& name) {
        m_bounding = true;
        m_held = RangeOf(q);
        Pass(v, ArchivedType::Float32, &platform::Archive::ReadFloat32,
             &platform::Archive::WriteFloat32);
        m_bounding = false;
        DropZeroSign(v);
        RequireInRange(static_cast<double>(v), q, name, &v);
    }

    void String(std::string& v) {
        Pass(v, ArchivedType::String, &platform::Archive::ReadString,
             &platform::Archive::WriteString);
    }

    /// An int32 count of entries of an array of `max` entries: 0 to `max`.
    void Count(int& n, int max, const char* what) { Index(n, 0, max, what); }

    /// An int32 count a dialog takes as `field` declares it, standing at `place` ("Vehicle #";
    /// "" for none), of an array of `max` entries: refused at once beyond 0 to `max`, which the
    /// walk goes by, in the words of the field with the range the dialog gives it (`range`, or
    /// the field's own). Where the design counts the entries, the walk of its ranged values
    /// (input_ranges.h) holds the count to that range.
    void Count(int& n, int max, const platform::DeclaredField& field, const FieldName& place,
               const platform::NumberRange& range) {
        m_held = QuantityRange{0.0, static_cast<double>(max)};
        StoredInt32(n);
        Require(n >= 0 && n <= max, [&] {
            return platform::HeldValueRefusal(
                field, range, platform::NameAtPlace(place.Text(), field.name) + Subject(), n,
                false);
        });
    }
    void Count(int& n, int max, const platform::DeclaredField& field, const FieldName& place = "") {
        Count(n, max, field, place, field.range);
    }

    /// An int32 that indexes an array or counts something: `lo` to `hi`. `what` names it in the
    /// message, followed by `item` when that is positive.
    void Index(int& v, int lo, int hi, const char* what, int item = 0) {
        m_held = QuantityRange{static_cast<double>(lo), static_cast<double>(hi)};
        StoredInt32(v);
        Require(v >= lo && v <= hi, [&] {
            return FieldName::Item(what, item).Text() + Subject() + " is " + std::to_string(v) +
                   ", outside " + std::to_string(lo) + " to " + std::to_string(hi) + ".";
        });
    }

    /// An int32 coded choice: one of `codes`. `what` names it in the message, followed by `item`
    /// when that is positive.
    void Choice(int& v, const ChoiceCodes& codes, const char* what, int item = 0) {
        m_held =
            QuantityRange{static_cast<double>(codes.First()), static_cast<double>(codes.Last())};
        StoredChoice(v, codes, what, item);
        Require(codes.Holds(v), [&] {
            const std::string held = codes.words != nullptr
                                         ? std::string(", not ") + codes.words
                                         : ", outside " + std::to_string(codes.First()) + " to " +
                                               std::to_string(codes.Last());
            return FieldName::Item(what, item).Text() + Subject() + " is " + std::to_string(v) +
                   held + ".";
        });
    }

    /// An int32 coded choice that a rule between fields holds to its codes (the walk refuses
    /// nothing of it itself).
    void StoredChoice(int& v, const ChoiceCodes& codes, const char* what, int item = 0) {
        m_choice = ChoiceNote{&codes, FieldName::Item(what, item)};
        StoredInt32(v);
    }

    /// Refuses the record (store) or the file (load) unless `ok`, with the text `message()`.
    template <class Message>
    void Require(bool ok, Message&& message) const {
        if (!ok && m_direction != WalkDirection::Describe) {
            throw platform::ArchiveError(message());
        }
    }

    /// Has a number beyond the bounds of its quantity kept rather than refused at once, so that a
    /// walk that goes on to range the numbers in use by their fields (which word a refusal in
    /// the units the design shows) refuses it so; RequireBounds refuses what was kept. The
    /// numbers do not shape the walk (counts and codes do, and those are refused at once).
    void DeferBounds() { m_deferBounds = true; }

    /// A number kept beyond its bounds: its member and the value the walk met there (a member
    /// written twice may hold another by the walk's end), and its kind.
    struct BoundFault {
        const void* member;
        double value;
        Quantity quantity;
        std::string message;  ///< in the words of the layout
    };
    /// The first number kept beyond its bounds; nullptr for none.
    const BoundFault* DeferredBound() const {
        return m_deferredBounds.empty() ? nullptr : &m_deferredBounds.front();
    }
    /// Every number kept beyond its bounds, in the order walked.
    const std::vector<BoundFault>& DeferredBounds() const { return m_deferredBounds; }
    /// Refuses the first number kept beyond its bounds.
    void RequireBounds() const {
        if (const BoundFault* fault = DeferredBound()) throw platform::ArchiveError(fault->message);
    }

  protected:
    /// A coded choice as the walk passes it: its codes and its name.
    struct ChoiceNote {
        const ChoiceCodes* codes;
        FieldName name;
    };

    /// Has `note(context, ...)` told of every value the walk passes: its type, the member, for a
    /// text its length, whether it is a number the design uses held within the bounds of its
    /// quantity, the range the walk refuses any value outside of whatever else the record holds
    /// (`held`: a number's bounds, an index's or a count's values, a choice's first and last
    /// codes; nullptr for none), and for a coded choice its codes (`choice`, else nullptr).
    using Listener = void (*)(void* context, ArchivedType type, const void* member,
                              std::size_t textLength, bool bounded, const QuantityRange* held,
                              const ChoiceNote* choice);
    void Listen(Listener note, void* context) {
        m_note = note;
        m_context = context;
    }

    WalkDirection Direction() const { return m_direction; }
    platform::Archive* Ar() const { return m_ar; }

    void Note(ArchivedType type, const void* member, std::size_t textLength = 0) {
        if (m_note != nullptr)
            m_note(m_context, type, member, textLength, m_bounding, m_held ? &*m_held : nullptr,
                   m_choice ? &*m_choice : nullptr);
        m_held.reset();
        m_choice.reset();
    }

  private:
    /// A number the design uses, read: a zero without its sign.
    template <class T>
    void DropZeroSign(T& v) const {
        if (m_direction == WalkDirection::Load) v = Unsigned(v);
    }

    void PassFloat64(double& v) {
        Pass(v, ArchivedType::Float64, &platform::Archive::ReadFloat64,
             &platform::Archive::WriteFloat64);
    }

    /// Reads `v` with `read` or writes it with `write`, by the direction, and tells of it.
    template <class T, class Read, class Write>
    void Pass(T& v, ArchivedType type, Read (platform::Archive::*read)(),
              void (platform::Archive::*write)(Write)) {
        if (m_direction == WalkDirection::Load) {
            v = (m_ar->*read)();
        } else if (m_direction == WalkDirection::Store) {
            (m_ar->*write)(v);
        }
        Note(type, &v, TextLength(v));
    }

    static std::size_t TextLength(const std::string& v) { return v.size(); }
    template <class T>
    static std::size_t TextLength(const T&) {
        return 0;
    }

    std::string Subject() const {
        return m_subject != nullptr ? std::string(" of the ") + m_subject : std::string();
    }

    void RequireInRange(double v, Quantity q, const FieldName& name, const void* member = nullptr) {
        if (m_direction == WalkDirection::Describe) return;
        const QuantityRange range = RangeOf(q);
        if (v >= range.min && v <= range.max) return;  // false for NaN
        std::string fault = *ValueFault(v, q, name.Text() + Subject());
        if (!m_deferBounds) throw platform::ArchiveError(fault);
        m_deferredBounds.push_back({member, v, q, std::move(fault)});
    }

    WalkDirection m_direction;
    platform::Archive* m_ar;
    const char* m_subject;
    Listener m_note = nullptr;
    void* m_context = nullptr;
    bool m_deferBounds = false;
    bool m_bounding = false;              ///< the value passing is a number the design uses
    std::optional<QuantityRange> m_held;  ///< the range the value passing is refused outside
    std::optional<ChoiceNote> m_choice;   ///< the codes of the choice passing
    bool m_storedNumbersOnly = false;     ///< a stored value that is not finite is read as 0
    std::vector<BoundFault> m_deferredBounds;
};

/// Refuses a file with bytes after its one record, which `what` names ("section").
inline void RequireEndOfFile(const platform::Archive& ar, const char* what) {
    if (ar.AtEnd()) return;
    throw platform::ArchiveError("The file holds " +
                                 Counted(static_cast<long long>(ar.Remaining()), "byte") +
                                 " after the " + what + ": it is damaged.");
}

}  // namespace kordel
