#pragma once

#include <string>
#include <vector>

#include "classlib/core/ccmdtarget.h"

class CArchive;
class CDocTemplate;
class CView;

// A document: its views are attached to it; File Save and File Open go
// through Serialize with an archive on the file.
class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;
    // The documents that pTemplate made and still lists, oldest first.
    static std::vector<CDocument*> DocumentsOf(const CDocTemplate* pTemplate);

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_views; }

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& ar);
    // Saves to lpszPathName, or asks for a name when it is null.
    BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE);

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the path; the title becomes the file name, and the path joins the recent-file list.
    virtual void SetPathName(const std::string& pathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    // Sets the frames' titles from the document title ("Pendre1", "Pendre1:2").
    void UpdateFrameCounts();

    // File commands of the document.
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    // A document made by a template deletes itself when its last view goes.
    BOOL m_bAutoDelete = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;
    std::vector<CView*> m_views;
    std::string m_strTitle;
    std::string m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
};
