#include "keypresseater.h"

#include "kavuserinput.h"

#include <QEvent>

bool KeyPressEater::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        setUserInputModified(true);
        return false;
    }
    return QObject::eventFilter(watched, event);
}
