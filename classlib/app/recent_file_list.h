#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CWinApp;

// Most-recently-used files, newest first, at most m_nSize entries; kept in
// the settings section "Recent File List" as File1, File2, ...
class CRecentFileList {
public:
    explicit CRecentFileList(std::size_t nSize) : m_nSize(nSize) {}

    void Add(const std::string& pathName);
    void Remove(std::size_t index);
    std::size_t GetSize() const { return m_nSize; }
    const std::vector<std::string>& Entries() const { return m_entries; }

    void ReadList(const CWinApp& app);
    void WriteList(CWinApp& app) const;

private:
    std::size_t m_nSize;
    std::vector<std::string> m_entries;
};
