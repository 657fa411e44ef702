#pragma once

#include <memory>

#include "classlib/core/types.h"
#include "classlib/panes/colorref.h"

// Image-list colour flags: a mask colour, and the colour depth of the images.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR24 = 0x0018;

// A bitmap's description.
struct BITMAP {
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    WORD bmBitsPixel = 0;
};

// A bitmap loaded from the program's resources.
class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // FALSE when the resource set holds no such bitmap.
    BOOL LoadBitmap(UINT nIDResource);
    // The loaded bitmap's size and depth; 0 without a bitmap.
    int GetBitmap(BITMAP* pBitMap) const;

private:
    friend class CImageList;  // cuts the bitmap into images
    struct Pixmap;
    std::unique_ptr<Pixmap> m_pixmap;
    WORD m_bitsPixel = 0;
};

// A row of equally sized images cut from bitmaps; pixels of the mask colour
// are transparent.
class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Cuts the bitmap into images of the list's width; the index of the first, -1 on failure.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    BOOL DeleteImageList();
    int GetImageCount() const;
    UINT GetFlags() const { return m_flags; }
    BOOL IsCreated() const { return m_created; }

private:
    friend struct ImageListInternal;
    struct Images;
    std::unique_ptr<Images> m_images;
    int m_cx = 0;
    int m_cy = 0;
    UINT m_flags = 0;
    BOOL m_created = FALSE;
};
