#pragma once
// Watches every key press of the application and marks the diary as changed by the user; the
// key still reaches its widget. Installed on the application object at start.
#include <QObject>

class KeyPressEater : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
