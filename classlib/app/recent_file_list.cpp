/*
 * Keeps recently used paths newest first, capped at m_nSize, and loads or saves them as profile
 * keys File1, File2, ... with slot index 0 as File1. Add and Remove change only memory.
 */
#include "classlib/app/recent_file_list.h"

#include <algorithm>

#include "classlib/app/cwinapp.h"

namespace {
constexpr const char* kSection = "Recent File List";

std::string EntryName(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}
}  // namespace

void CRecentFileList::Add(const std::string& pathName)
{
    // Removing an existing copy first moves a re-added path to the front instead of listing it
    // twice; with m_nSize 4, [a,b,c,d] plus c gives [c,a,b,d], and plus e gives [e,a,b,c].
    std::erase(m_entries, pathName);
    m_entries.insert(m_entries.begin(), pathName);
    if (m_entries.size() > m_nSize) m_entries.resize(m_nSize);
}

void CRecentFileList::Remove(std::size_t index)
{
    if (index < m_entries.size()) m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void CRecentFileList::ReadList(const CWinApp& app)
{
    m_entries.clear();
    for (std::size_t i = 0; i < m_nSize; ++i) {
        const std::string path = app.GetProfileString(kSection, EntryName(i).c_str());
        // Empty values are skipped, so gaps in the stored slots close up.
        if (!path.empty()) m_entries.push_back(path);
    }
}

void CRecentFileList::WriteList(CWinApp& app) const
{
    for (std::size_t i = 0; i < m_nSize; ++i) {
        // Every one of the m_nSize slots is written; slots past the last entry get nullptr instead
        // of being skipped.
        app.WriteProfileString(kSection, EntryName(i).c_str(), i < m_entries.size() ? m_entries[i].c_str() : nullptr);
    }
}
