/*
 * Reads and writes the archive's binary format on an iostream. UINT and int are four little-endian
 * bytes, and strings carry a UINT length prefix. Objects carry a class-name and schema header
 * before their own Serialize data. Failures are not returned; ReadObject checks the stream state
 * after each step.
 */
#include "classlib/docview/carchive.h"

#include <memory>

#include "classlib/core/cobject.h"

CArchive& CArchive::operator<<(UINT value)
{
    char bytes[4];
    // Byte i holds bits 8i to 8i+7, so 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    m_file.write(bytes, 4);
    return *this;
}

CArchive& CArchive::operator<<(int value)
{
    return *this << static_cast<UINT>(value);
}

CArchive& CArchive::operator<<(const std::string& value)
{
    *this << static_cast<UINT>(value.size());
    m_file.write(value.data(), static_cast<std::streamsize>(value.size()));
    return *this;
}

CArchive& CArchive::operator>>(UINT& value)
{
    unsigned char bytes[4] = {};
    m_file.read(reinterpret_cast<char*>(bytes), 4);
    value = 0;
    // Rebuilds the word from the high byte down; a short read leaves the missing bytes zero.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[i];
    return *this;
}

CArchive& CArchive::operator>>(int& value)
{
    UINT word = 0;
    *this >> word;
    value = static_cast<int>(word);
    return *this;
}

CArchive& CArchive::operator>>(std::string& value)
{
    UINT size = 0;
    *this >> size;
    value.clear();
    // Read in pieces: a corrupt count must not allocate before the bytes are there.
    char piece[256];
    while (size > 0 && m_file) {
        const UINT n = size < sizeof piece ? size : static_cast<UINT>(sizeof piece);
        m_file.read(piece, n);
        value.append(piece, static_cast<std::size_t>(m_file.gcount()));
        size -= n;
    }
    return *this;
}

void CArchive::WriteObject(const CObject* pOb)
{
    // A null object is written as an empty class name, which ReadObject reads back as nullptr.
    if (!pOb) {
        *this << std::string();
        return;
    }
    const CRuntimeClass* rtc = pOb->GetRuntimeClass();
    *this << std::string(rtc->m_lpszClassName) << rtc->m_wSchema;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    std::string name;
    UINT schema = 0;
    *this >> name;
    if (name.empty() || !m_file) return nullptr;
    *this >> schema;
    const CRuntimeClass* rtc = CRuntimeClass::FromName(name.c_str());
    if (!m_file || !rtc || rtc->m_wSchema != schema) return nullptr;
    if (pClassRefRequested && !rtc->IsDerivedFrom(pClassRefRequested)) return nullptr;
    // The unique_ptr frees the new object if its Serialize runs past the end of the stream.
    std::unique_ptr<CObject> object(rtc->CreateObject());
    if (!object) return nullptr;
    object->Serialize(*this);
    if (!m_file) return nullptr;
    return object.release();
}
