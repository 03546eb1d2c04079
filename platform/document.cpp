/*
 * Implements the document lifecycle. Opening reads the whole file into an archive, clears the
 * contents and serializes from it; saving serializes into an archive and then writes it in one
 * step; each success clears the modified flag, and the owner hears of every change to that flag. A
 * save prompt runs from SaveModified through DoFileSave to DoSave, which asks the host for a name
 * when the path is empty. The manager holds one document, replaces it on every new or open, and
 * discards it when its setup fails.
 */
#include "platform/document.h"

#include "platform/file_io.h"
#include "platform/host.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {

// Keeps the part after the last slash or backslash, so either separator works: "C:\d\a.des" gives
// "a.des", and a path with neither comes back whole.
std::string FileNameOf(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool Document::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const std::string& path) {
    try {
        // The file is read whole before DeleteContents, so a file that cannot be read leaves the
        // contents as they were; only a failure inside Serialize leaves a partial read.
        Archive ar(ReadWholeFile(path));
        DeleteContents();
        Serialize(ar);
    } catch (const ArchiveError& e) {
        ShowMessage(UnexpectedFormatMessage(e), MsgButtons::Ok, MsgIcon::Error);
        return false;
    } catch (const FileError& e) {
        ShowMessage(e.what(), MsgButtons::Ok, MsgIcon::Error);
        return false;
    } catch (const std::bad_alloc&) {
        ShowMessage("Failed to open document.", MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // Reached only after a complete read; a failed open leaves the flag as it was.
    SetModifiedFlag(false);
    return true;
}

bool Document::OnSaveDocument(const std::string& path) {
    try {
        Archive ar;
        // Serialize writes into memory first, so an archive error is thrown before any file is
        // touched.
        Serialize(ar);
        WriteFileAtomically(path, ar.Bytes());
    } catch (const FileError& e) {
        ShowMessage(e.what(), MsgButtons::Ok, MsgIcon::Error);
        return false;
    } catch (const ArchiveError& e) {
        ShowMessage(std::string("Failed to save document. ") + e.what(), MsgButtons::Ok,
                    MsgIcon::Error);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void Document::SetModifiedFlag(bool modified) {
    // Returning early on no change means the owner hears only of real changes, not of every call.
    if (m_bModified == modified) return;
    m_bModified = modified;
    if (m_pOwner) m_pOwner->OnModifiedChanged(this);
}

bool Document::UpdateAllViews() {
    return m_pOwner && m_pOwner->OnUpdateAllViews(this);
}

void Document::OnCloseDocument() {
    // The owner may destroy this object here; nothing may touch the document after this call.
    if (m_pOwner) m_pOwner->DestroyDocument(this);
}

std::string Document::FileName() const {
    return m_strPathName.empty() ? std::string("Untitled") : FileNameOf(m_strPathName);
}

std::string Document::GetTitle() const {
    return PathText(FileName());
}

bool Document::SaveModified() {
    if (!m_bModified) return true;
    switch (ShowMessage("Save changes to " + GetTitle() + "?", MsgButtons::YesNoCancel,
                        MsgIcon::Warning)) {
        case MsgResult::Yes:
            return DoFileSave();
        case MsgResult::No:
            return true;
        default:
            return false;
    }
}

bool Document::DoFileSave() {
    return DoSave(m_strPathName);
}

bool Document::DoSave(const std::string& path) {
    std::string target = path;
    if (target.empty()) {
        FileDialogRequest request;
        request.title = "Save As";
        request.defaultExtension = DefaultExtension();
        request.initialName = FileName();
        request.filter = FileFilter();
        auto chosen = GetHost().GetSaveFileName(request);
        // A cancelled dialog or an empty name saves nothing and returns false.
        if (!chosen || chosen->empty()) return false;
        target = *chosen;
    }
    if (!OnSaveDocument(target)) return false;
    // The path changes only after a successful write, so a failed Save As keeps the old path.
    m_strPathName = target;
    return true;
}

DocumentManager::~DocumentManager() {
    CloseAll();
}

Document* DocumentManager::Adopt(std::unique_ptr<Document> doc) {
    m_doc = std::move(doc);
    m_doc->SetOwner(this);
    return m_doc.get();
}

Document* DocumentManager::NewDocument() {
    CloseAll();
    // Adopt sets the owner before OnNewDocument runs, so flag changes made during setup reach the
    // manager.
    Document* doc = Adopt(m_factory());
    bool made = false;
    // A new document may read a seed file; its errors discard the half-built document.
    try {
        made = doc->OnNewDocument();
    } catch (const ArchiveError& e) {
        ShowMessage(UnexpectedFormatMessage(e), MsgButtons::Ok, MsgIcon::Error);
    } catch (const FileError& e) {
        ShowMessage(e.what(), MsgButtons::Ok, MsgIcon::Error);
    }
    if (!made) {
        CloseAll();
        return nullptr;
    }
    return doc;
}

Document* DocumentManager::OpenDocument(const std::string& path) {
    CloseAll();
    Document* doc = Adopt(m_factory());
    if (!doc->OnOpenDocument(path)) {
        CloseAll();
        return nullptr;
    }
    // OnOpenDocument does not store the path, so it is set here, once the read has succeeded.
    doc->SetPathName(path);
    return doc;
}

void DocumentManager::CloseAll() {
    m_doc.reset();
}

void DocumentManager::DestroyDocument(Document* doc) {
    // A pointer the manager does not hold is ignored.
    if (doc == m_doc.get()) m_doc.reset();
}

}  // namespace platform
