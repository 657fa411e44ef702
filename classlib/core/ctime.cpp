/*
 * Every getter converts the stored seconds to local time with localtime_r again; no broken-down
 * time is cached.
 */
#include "classlib/core/ctime.h"

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

std::tm CTime::LocalTime() const
{
    std::tm parts{};
    localtime_r(&m_time, &parts);
    return parts;
}

int CTime::GetHour() const { return LocalTime().tm_hour; }
int CTime::GetMinute() const { return LocalTime().tm_min; }
int CTime::GetSecond() const { return LocalTime().tm_sec; }
