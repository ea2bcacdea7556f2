// A second program that writes the PDF of reports, started by the tests of interrupted output:
//   printchild report|script <bytes> <diary> <pdf> <report id>...
// opens the diary, prepares the printout (the program's own report printout, or the layout
// script of the reports), prints "ready", waits for a line on standard input and writes the PDF,
// then prints "done". With bytes above 0 the system kills it (SIGXFSZ) the moment a file it
// writes would grow beyond that size: killed in the middle of its PDF.
#include "childprogram.h"
#include "covxprintout.h"
#include "covxprintoutreport.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavscriptenv.h"

#include <QApplication>

#include <memory>

using ovxtest::say;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    if (argc < 6)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const rlim_t bytes = rlim_t(QByteArray(argv[2]).toLongLong());
    const QString diary = QString::fromLocal8Bit(argv[3]);
    const QString pdf = QString::fromLocal8Bit(argv[4]);
    QList<int> ids;
    for (int i = 5; i < argc; ++i)
        ids << QByteArray(argv[i]).toInt();
    ovxtest::FirstButtonPort answers;
    ovx::UserPort::setInstance(&answers);

    int result = 0;
    {
        KAVDocument document(answers);
        if (!document.openDocumentConnection(diary))
            return 3;
        document.models().setupMasterModels();
        std::unique_ptr<COvxPrintoutReport> report;
        if (mode == QLatin1String("report"))
            report = std::make_unique<COvxPrintoutReport>(nullptr, document.connection(), ids);
        say("ready");
        int c;
        while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
        }
        if (bytes > 0) {
            struct rlimit limit;
            limit.rlim_cur = limit.rlim_max = 0;
            ::setrlimit(RLIMIT_CORE, &limit);
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bytes;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (report) {
            report->print(ovx::PrintOutput::PdfFile, pdf, false, QString());
        } else {
            KAVScriptEnv env;
            result = env.runPrintScript(KAVScriptEnv::PrintOutput::PdfFile, 0, &document, ids, pdf, nullptr, QString(), false, false) ? 0 : 4;
        }
        say("done");
        document.models().releaseModels();
    }
    KAVDocument::closeDocumentConnection();
    ovx::UserPort::setInstance(nullptr);
    return result;
}
