/*
 * Implements documents: a global registry of live documents, the views attached to each, and
 * loading and saving through CArchive and Serialize. Views and documents point at each other, and
 * AddView, RemoveView and both destructors keep the two sides matched. Closing destroys the views'
 * frames first and deletes an auto-deleting document last. Saving uses the known path or asks with
 * a file dialog run through the modal loop. After view or title changes, UpdateFrameCounts
 * rewrites every frame's caption.
 */
#include "classlib/docview/cdocument.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <ext/stdio_filebuf.h>
#include <fstream>

#include "classlib/core/ids.h"
#include "classlib/core/regular_file.h"
#include "classlib/docview/carchive.h"
#include "classlib/docview/cview.h"
#include "classlib/docview/frame_messages.h"
#include "classlib/wnd/app_services.h"
#include "classlib/wnd/cwnd_internal.h"
#include "classlib/wnd/message_box.h"
#include "classlib/wnd/modal_loop.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// Every document, oldest first; made by the first one, so it outlives them all.
std::vector<CDocument*>& AllDocuments()
{
    static std::vector<CDocument*> documents;
    return documents;
}

}  // namespace

CDocument::CDocument()
{
    AllDocuments().push_back(this);
}

CDocument::~CDocument()
{
    // Views that outlive the document lose their back pointer, so their destructors do not call
    // RemoveView on a deleted document.
    for (CView* view : m_views) view->m_pDocument = nullptr;
    std::erase(AllDocuments(), this);
}

std::vector<CDocument*> CDocument::DocumentsOf(const CDocTemplate* pTemplate)
{
    std::vector<CDocument*> docs;
    for (CDocument* doc : AllDocuments()) {
        if (doc->m_pDocTemplate == pTemplate) docs.push_back(doc);
    }
    return docs;
}

void CDocument::AddView(CView* view)
{
    // A view belongs to at most one document; moving it detaches it from the old one first, which
    // may close that one if it auto-deletes.
    if (view->m_pDocument) view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
    UpdateFrameCounts();
}

void CDocument::RemoveView(CView* view)
{
    std::erase(m_views, view);
    if (view->m_pDocument == this) view->m_pDocument = nullptr;
    // Losing the last view closes an auto-deleting document, which deletes it; returning at once
    // keeps this call from touching the freed object.
    if (m_views.empty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName)
{
    // Only a regular file is a document; a FIFO or a device would block or never end.
    const int fd = AfxOpenRegularFile(lpszPathName);
    if (fd < 0) {
        AfxMessageBox((std::string("ファイル ") + lpszPathName + " を開けません。").c_str(), MB_ICONEXCLAMATION);
        return FALSE;
    }
    __gnu_cxx::stdio_filebuf<char> buffer(fd, std::ios::in | std::ios::binary);
    std::iostream file(&buffer);
    // Old contents are cleared only once the file is open, so a failed open leaves the document as
    // it was.
    DeleteContents();
    CArchive ar(file, CArchive::load);
    Serialize(ar);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName)
{
    std::fstream file(lpszPathName, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file) {
        AfxMessageBox((std::string("ファイル ") + lpszPathName + " に書き込めません。").c_str(), MB_ICONEXCLAMATION);
        return FALSE;
    }
    CArchive ar(file, CArchive::store);
    Serialize(ar);
    file.close();
    // close flushes the buffer, so a write error shows only here, and the modified flag then stays
    // set.
    if (file.fail()) return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::Serialize(CArchive&) {}

void CDocument::OnCloseDocument()
{
    // Destroying the frames removes the views; the document must not delete
    // itself on the way.
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_views.empty()) {
        CView* view = m_views.front();
        CWnd* frame = view->GetParentFrame();
        // A frame without a widget cannot be destroyed, so the view is detached directly, which
        // still shrinks m_views.
        if (frame && WidgetOf(frame)) {
            frame->DestroyWindow();
        } else {
            RemoveView(view);
        }
    }
    DeleteContents();
    if (autoDelete) delete this;
}

BOOL CDocument::DoSave(const char* lpszPathName, BOOL bReplace)
{
    std::string path = lpszPathName ? lpszPathName : "";
    if (path.empty()) {
        CWnd* mainWnd = AfxGetMainWnd();
        QFileDialog dialog(mainWnd ? WidgetOf(mainWnd) : nullptr);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(QString::fromStdString(m_strTitle));
        // A cancelled dialog, or one that returns no file, ends the save without a message.
        if (AfxRunModalLoop(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return FALSE;
        path = dialog.selectedFiles().front().toStdString();
    }
    if (!OnSaveDocument(path.c_str())) return FALSE;
    if (bReplace) SetPathName(path);
    return TRUE;
}

void CDocument::OnFileClose()
{
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoSave(m_strPathName.empty() ? nullptr : m_strPathName.c_str());
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

void CDocument::SetTitle(const std::string& title)
{
    m_strTitle = title;
    UpdateFrameCounts();
}

void CDocument::SetPathName(const std::string& pathName, BOOL bAddToMRU)
{
    const QFileInfo info(QString::fromStdString(pathName));
    m_strPathName = info.absoluteFilePath().toStdString();
    SetTitle(info.fileName().toStdString());
    if (bAddToMRU && AppServices::Get()) AppServices::Get()->AddToRecentFileList(m_strPathName.c_str());
}

void CDocument::UpdateFrameCounts()
{
    std::vector<CWnd*> frames;
    for (CView* view : m_views) {
        CWnd* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // One frame shows the bare title; several are numbered from 1, e.g. "Doc:1" and "Doc:2".
        frames[i]->SetWindowText(frames.size() == 1 ? m_strTitle : m_strTitle + ":" + std::to_string(i + 1));
        frames[i]->SendMessage(WM_AFX_UPDATEFRAMETITLE);
    }
    // The main window gets the title message even when the document has no frames.
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_AFX_UPDATEFRAMETITLE);
}
