#include "keypresseater.h"

#include "kavuserinput.h"

#include <QEvent>

namespace {
int g_ignoredDepth = 0;
}

bool KeyPressEater::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (!KAVKeyInputIgnored::active())
            setUserInputModified(true);
        return false;
    }
    return QObject::eventFilter(watched, event);
}

KAVKeyInputIgnored::KAVKeyInputIgnored()
{
    ++g_ignoredDepth;
}

KAVKeyInputIgnored::~KAVKeyInputIgnored()
{
    --g_ignoredDepth;
}

bool KAVKeyInputIgnored::active()
{
    return g_ignoredDepth > 0;
}
