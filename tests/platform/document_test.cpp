#include "platform/document.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

class NoteDocument : public Document {
  public:
    void Serialize(Archive&) override {}
};

/// A program that shows views of its documents and notes each update it is asked for.
class ShowingOwner : public DocumentOwner {
  public:
    void DestroyDocument(Document*) override {}
    bool OnUpdateAllViews(Document* doc) override {
        updated.push_back(doc);
        return true;
    }
    std::vector<Document*> updated;
};

TEST(Document, UpdateAllViewsGoesToTheOwnerThatShowsItsViews) {
    NoteDocument doc;
    EXPECT_FALSE(doc.UpdateAllViews()) << "no owner: the view that asked updates itself";

    ShowingOwner program;
    doc.SetOwner(&program);
    EXPECT_TRUE(doc.UpdateAllViews());
    EXPECT_EQ(program.updated, std::vector<Document*>{&doc});
    doc.SetOwner(nullptr);

    // The manager of the batch front holds a document but shows no view of it.
    DocumentManager manager([] { return std::make_unique<NoteDocument>(); });
    Document* held = manager.NewDocument();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->UpdateAllViews());
}

}  // namespace
}  // namespace platform
