#pragma once

#include <memory>
#include <string>

#include "classlib/core/types.h"

class QImage;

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
    // The strip (null when empty).
    const QImage* GetStrip() const { return m_strip.get(); }

private:
    std::unique_ptr<QImage> m_strip;
    SIZE m_size{16, 15};
    int m_count = 0;
};
