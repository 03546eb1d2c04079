// A copy of the whole input of a design (project, section, materials, loads, prestressing and
// options), for a routine that changes the input to try something and puts it back afterwards.
#pragma once

#include <memory>

#include "document/kordel_doc.h"

namespace kordel {

struct DesignInputs : ProjectModel,
                      SectionModel,
                      MaterialsModel,
                      LoadsModel,
                      PrestressModel,
                      OptionsModel {
    explicit DesignInputs(const CKordelDoc& doc)
        : ProjectModel(doc),
          SectionModel(doc),
          MaterialsModel(doc),
          LoadsModel(doc),
          PrestressModel(doc),
          OptionsModel(doc) {}

    /// Puts the copied input back into `doc`.
    void PutBack(CKordelDoc& doc) const {
        static_cast<ProjectModel&>(doc) = *this;
        static_cast<SectionModel&>(doc) = *this;
        static_cast<MaterialsModel&>(doc) = *this;
        static_cast<LoadsModel&>(doc) = *this;
        static_cast<PrestressModel&>(doc) = *this;
        static_cast<OptionsModel&>(doc) = *this;
    }

    bool operator==(const DesignInputs&) const = default;
};

/// Puts back into `after` (the input of a design after a step that may analyse it) every member
/// that the design model has the analysis derive from the other inputs, as `before` held it,
/// where the analysis derives it: span 1 of a simple span follows the girder, and is its current
/// span; the stations stage keeps the drape point's fraction and distance alike; the name of the
/// cross-section type the distribution factors took; the weak-axis properties of the outline
/// while they are not given (1 or less), and Iyy to a whole in4; the moduli unless entered; the
/// deck's volume-to-surface ratio when computed; the barrier and wearing-surface loads per girder
/// in their variable mode; the strands' centroids, a force entry's where the pretensioning is
/// entered as a force; and the debonded strands of the strand summary, kept in one array with
/// the debonding limits; and the zones' ends, a symmetric pattern's right half, the bar rows'
/// areas and the texts of the girder location and of the standard diaphragm places. What `after`
/// then holds differs from `before` only in what a user enters.
void KeepDerivedInputs(DesignInputs& after, const DesignInputs& before);

/// A design as it was before a command tried a proposal on it: its whole input and whether it
/// was to be saved. Restore puts both back; the caller analyses again, which gives the results
/// of the design as it was.
struct DesignSnapshot {
    explicit DesignSnapshot(const CKordelDoc& doc)
        : inputs(std::make_unique<DesignInputs>(doc)), modified(doc.IsModified()) {}
    void Restore(CKordelDoc& doc) const {
        inputs->PutBack(doc);
        doc.SetModifiedFlag(modified);
    }
    std::unique_ptr<DesignInputs> inputs;
    bool modified;
};

}  // namespace kordel
