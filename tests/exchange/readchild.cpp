// A second program of the exchange tests for reads that might never end: it reads as the
// program reads and prints the texts of the boxes it showed as a JSON array on standard output.
//   readchild load|restore <settings file>   a chosen settings file or an automatic backup loaded
//   readchild sync <cloud folder>            the word lists synchronised with Completer.xml there
//   readchild write <cloud folder>           the word lists written into Completer.xml there
//   readchild cloud <cloud number>           the app folder of the cloud looked up through its
//                                            client's files (1 Dropbox, 2 Google Drive)
// Exits with 0 when the read was done, 1 when it was refused; the test kills a child that does
// not end.
#include "kavcloudfolders.h"
#include "kavcompletersync.h"
#include "kavsettingsexchange.h"
#include "recordinguserport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    if (argc < 3)
        return 2;
    const QByteArray command = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    ovxtest::RecordingUserPort port;
    bool done = false;
    if (command == "load" || command == "restore")
        done = loadSettingsExchangeFile(path, command == "restore", port);
    else if (command == "sync")
        done = KAVCompleterSync(port).synchronise(path);
    else if (command == "write")
        done = KAVCompleterSync(port).writeCloudFile(path);
    else if (command == "cloud") {
        QString folder;
        done = KAVCloudFolders(port).ensureAppFolder(path.toInt(), folder, false) == KAVCloudFolders::AppFolder::Found;
    }
    else
        return 2;
    QJsonArray texts;
    for (const ovx::Message &message : port.asked)
        texts.append(message.text);
    const QByteArray printed = QJsonDocument(texts).toJson(QJsonDocument::Compact);
    std::fwrite(printed.constData(), 1, size_t(printed.size()), stdout);
    std::fflush(stdout);
    return done ? 0 : 1;
}
