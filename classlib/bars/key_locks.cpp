/*
 * Caches the on or off state of the four indicator keys in a process-wide map and refreshes it
 * through a replaceable reader function. An application event filter triggers refreshes.
 * AfxIsLockOn only reads the cache, so an id never refreshed reads as off.
 */
#include "classlib/bars/key_locks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <map>

#include "classlib/core/ids.h"

namespace {

constexpr UINT kIndicators[] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, ID_INDICATOR_KANA};

std::map<UINT, bool>& Locks()
{
    static std::map<UINT, bool> locks;
    return locks;
}

LockStateReader& Reader()
{
    // The reader defaults to the platform's until AfxSetLockStateReader replaces it.
    static LockStateReader reader = &AfxReadPlatformLockState;
    return reader;
}

class KeyLockWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ApplicationActivate: AfxRefreshLockStates(); break;
        default: break;
        }
        // The filter only observes; it never consumes the event.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

bool AfxIsLockOn(UINT indicatorId)
{
    const auto it = Locks().find(indicatorId);
    return it != Locks().end() && it->second;
}

void AfxRefreshLockStates()
{
    // A reader that cannot tell (nullopt) is recorded as off.
    for (const UINT id : kIndicators) Locks()[id] = Reader()(id).value_or(false);
}

void AfxSetLockStateReader(LockStateReader reader)
{
    // Passing nullptr restores the platform reader instead of leaving none.
    Reader() = reader ? reader : &AfxReadPlatformLockState;
    AfxRefreshLockStates();
}

void AfxTrackKeyLocks()
{
    static QPointer<KeyLockWatch> watch;
    if (!qApp) return;
    AfxRefreshLockStates();
    // The locks are refreshed on every call, but the filter is installed only once; it is parented
    // to the application, and the QPointer goes null when the filter is destroyed.
    if (watch) return;
    watch = new KeyLockWatch(qApp);
    qApp->installEventFilter(watch);
}
