#pragma once

#include <memory>
#include <string>

#include "classlib/core/types.h"

class CDC;

// What PrepareDrawImage sets up for the Draw calls up to EndDrawImage.
struct CAfxDrawState {
    SIZE sizeImage{0, 0};
    SIZE sizeDest{0, 0};
    BOOL bFadeInactive = FALSE;
};

// A strip of button images of one size side by side, loaded from a bitmap
// file. The file is untrusted input: a missing, oversized or malformed file
// simply leaves the collection empty.
class CMFCToolBarImages {
public:
    CMFCToolBarImages();
    ~CMFCToolBarImages();
    CMFCToolBarImages(const CMFCToolBarImages&) = delete;
    CMFCToolBarImages& operator=(const CMFCToolBarImages&) = delete;

    // At most this many images are taken from one file: the customisation
    // dialog shows every one of them.
    static constexpr int kMaxUserImages = 1024;

    // Reads the file when it is a regular file of at most nMaxFileSize bytes
    // that holds all the pixel data its header describes, and decodes as a
    // bitmap whose height is the image height and whose width holds from one
    // to kMaxUserImages images.
    BOOL Load(const char* lpszBmpFileName, DWORD nMaxFileSize = 819200);
    BOOL IsValid() const { return m_count > 0; }
    int GetCount() const { return m_count; }
    void SetImageSize(SIZE sizeImage) { m_size = sizeImage; }
    SIZE GetImageSize() const { return m_size; }
    // Drawing: PrepareDrawImage, any number of Draw calls, EndDrawImage. A
    // destination size of 0 x 0 draws the images at their own size.
    BOOL PrepareDrawImage(CAfxDrawState& ds, CSize sizeImageDest = CSize(0, 0), BOOL bFadeInactive = FALSE);
    // Image iImage with its top left at (x, y); greyed when bDisabled.
    // FALSE when there is no such image or nothing is prepared.
    BOOL Draw(CDC* pDC, int x, int y, int iImage, BOOL bHilite = FALSE, BOOL bDisabled = FALSE);
    void EndDrawImage(CAfxDrawState& ds);

private:
    friend class ToolBarImagesAccess;  // the class library fills collections of its own
    CAfxDrawState m_drawState;
    bool m_drawing = false;

    struct Strip;
    std::unique_ptr<Strip> m_strip;
    SIZE m_size{16, 15};
    int m_count = 0;
};
