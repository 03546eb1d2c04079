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
