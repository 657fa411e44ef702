#pragma once

#include <ctime>

// A point in time, in whole seconds; broken into local time on request.
class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}
    static CTime GetCurrentTime();

    int GetHour() const;    // 0-23, local time
    int GetMinute() const;  // 0-59
    int GetSecond() const;  // 0-59 (60 on a leap second)
    std::time_t GetTime() const { return m_time; }

private:
    std::tm LocalTime() const;
    std::time_t m_time = 0;
};
