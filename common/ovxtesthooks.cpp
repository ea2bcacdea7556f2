#include "ovxtesthooks.h"

#include "asker.h"
#include "dialogrunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace {
const char *const ExitCodesVariable = "OVX_TEST_EXIT_CODES";
const char *const StartLogVariable = "OVX_TEST_START_LOG";
const char *const AnswerAllVariable = "OVX_TEST_ANSWER_ALL";
} // namespace

void ovxApplyTestAnswers()
{
    if (qEnvironmentVariableIsEmpty(AnswerAllVariable))
        return;
    static ovx::FirstButtonAsker asker;
    ovx::Asker::setInstance(&asker);
    ovx::setDialogRunner([](QDialog *dialog) {
        dialog->accept();
        return dialog->result();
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
    QStringList codes = qEnvironmentVariable(ExitCodesVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (codes.isEmpty())
        return;
    const int code = codes.takeFirst().toInt();
    if (codes.isEmpty())
        qunsetenv(ExitCodesVariable);
    else
        qputenv(ExitCodesVariable, codes.join(QLatin1Char(',')).toLocal8Bit());
    QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}
