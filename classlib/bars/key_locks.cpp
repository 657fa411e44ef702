#include "classlib/bars/key_locks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <map>

#include "classlib/core/ids.h"

namespace {

std::map<UINT, bool>& Locks()
{
    static std::map<UINT, bool> locks;
    return locks;
}

UINT IndicatorOfKey(int key)
{
    switch (key) {
    case Qt::Key_CapsLock: return ID_INDICATOR_CAPS;
    case Qt::Key_NumLock: return ID_INDICATOR_NUM;
    case Qt::Key_ScrollLock: return ID_INDICATOR_SCRL;
    case Qt::Key_Kana_Lock:
    case Qt::Key_Hiragana_Katakana: return ID_INDICATOR_KANA;
    default: return 0;
    }
}

class KeyLockWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // A key event passes the application's filters once for each
            // widget it propagates to: count each press once.
            const auto* key = static_cast<QKeyEvent*>(event);
            const UINT id = IndicatorOfKey(key->key());
            if (id && !key->isAutoRepeat() && key->timestamp() != m_lastTimestamp) {
                m_lastTimestamp = key->timestamp();
                AfxSetLockState(id, !AfxIsLockOn(id));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    quint64 m_lastTimestamp = ~quint64{0};
};

}  // namespace

bool AfxIsLockOn(UINT indicatorId)
{
    const auto it = Locks().find(indicatorId);
    return it != Locks().end() && it->second;
}

void AfxSetLockState(UINT indicatorId, bool on)
{
    Locks()[indicatorId] = on;
}

void AfxTrackKeyLocks()
{
    static QPointer<KeyLockWatch> watch;
    if (watch || !qApp) return;
    watch = new KeyLockWatch(qApp);
    qApp->installEventFilter(watch);
}
