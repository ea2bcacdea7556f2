// A second program of the exchange tests, ended by the test as a crash ends the diary program:
//   exchangechild import <diary> <exchange file>
// opens the diary, imports the exchange file's reports without saving the diary (its working
// copy holds them, as after "Später speichern"), prints "imported" and waits until its standard
// input closes; the test kills it before. Every box is printed to standard error and answered
// with its default button.
#include "childprogram.h"
#include "userport.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavreportsynchronisation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    if (argc < 4 || QByteArray(argv[1]) != "import")
        return 2;
    int result = 0;
    {
        ovx::PrintingUserPort port;
        KAVDocument document(port);
        bool reportFailure = true;
        if (!document.open(QString::fromLocal8Bit(argv[2]), reportFailure))
            return 3;
        bool masterData = false;
        KAVReportSynchronisation engine(&document);
        if (engine.importExchangeFile(QString::fromLocal8Bit(argv[3]), masterData) != KAVReportSynchronisation::FileImportResult::Imported)
            result = 4;
        ovxtest::say(result == 0 ? "imported" : "failed");
        while (std::fgetc(stdin) != EOF) {
        }
        document.close();
        document.models().releaseModels();
    }
    return result;
}
