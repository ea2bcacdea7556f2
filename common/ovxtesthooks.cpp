/*
 * Turns environment variables into automatic dialog answers, a pause at a named step and work
 * queued for the event loop. Each entry point reads its variables when called and leaves something
 * behind that acts later, so it has to run before the work it steers. The start hook also needs
 * the application object, to which its timers are tied.
 */
#include "ovxtesthooks.h"

#include "dialogrunner.h"
#include "ovxdocumentlifecycle.h"
#include "messageboxport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <cstdio>

namespace {
const char *const ExitCodesVariable = "OVX_TEST_EXIT_CODES";
const char *const StartLogVariable = "OVX_TEST_START_LOG";
const char *const AnswerAllVariable = "OVX_TEST_ANSWER_ALL";
const char *const ActionsVariable = "OVX_TEST_ACTIONS";
const char *const StopVariable = "OVX_TEST_STOP_AT";

void triggerActions(const QStringList &names)
{
    QMainWindow *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (!window)
            window = qobject_cast<QMainWindow *>(widget);
    for (const QString &name : names) {
        QAction *action = window ? window->findChild<QAction *>(name) : nullptr;
        if (action)
            action->trigger();
        else
            std::fprintf(stderr, "no action %s\n", qPrintable(name));
    }
    std::printf("ready\n");
    // Output to a pipe is buffered: without the flush a waiting parent process would not see the
    // line.
    std::fflush(stdout);
}
} // namespace

void ovxApplyTestAnswers()
{
    if (qEnvironmentVariableIsEmpty(AnswerAllVariable))
        return;
    // Static, because the port is used through its address after this function has returned.
    static ovx::UnattendedPort port(ovx::BoxButton::Ok, true);
    ovx::UserPort::setInstance(&port);
    ovx::setDialogRunner([](QDialog *dialog) {
        dialog->accept();
        return dialog->result();
    });
}

void ovxApplyTestStops()
{
    const QByteArray stop = qgetenv(StopVariable);
    if (stop.isEmpty())
        return;
    OvxDocumentLifecycle::setStepHook([stop](const char *step) {
        if (stop != step)
            return;
        std::printf("%s\n", step);
        std::fflush(stdout);
        // A closed standard input ends the wait just as a newline does.
        for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) {
        }
    });
}

void ovxApplyTestStartHook(const QStringList &arguments)
{
    const QString log = qEnvironmentVariable(StartLogVariable);
    if (!log.isEmpty()) {
        QFile file(log);
        if (file.open(QIODevice::Append))
            file.write(QJsonDocument(QJsonArray::fromStringList(arguments.mid(1))).toJson(QJsonDocument::Compact) +
                       '\n');
    }
    // Set but empty counts too: no action is triggered, yet "ready" is printed.
    if (qEnvironmentVariableIsSet(ActionsVariable)) {
        const QStringList names = qEnvironmentVariable(ActionsVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QTimer::singleShot(0, qApp, [names] { triggerActions(names); });
    }
    QStringList codes = qEnvironmentVariable(ExitCodesVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (codes.isEmpty())
        return;
    // With "1000,0" this start ends with 1000 and leaves "0" in the environment; a program started
    // from here inherits it, ends with 0 and unsets the variable.
    const int code = codes.takeFirst().toInt();
    if (codes.isEmpty())
        qunsetenv(ExitCodesVariable);
    else
        qputenv(ExitCodesVariable, codes.join(QLatin1Char(',')).toLocal8Bit());
    // An exit requested before the event loop runs has no effect, so it is queued for the loop.
    QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}
