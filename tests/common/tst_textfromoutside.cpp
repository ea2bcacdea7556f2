// Texts from a stored file or an import that name files in their HTML: the documents, edits and
// text items of both programs open none of them, and still show the pictures a text carries.
#include "ovxdatatextedit.h"
#include "ovxsqlite.h"
#include "ovxtest.h"
#include "ovxtextdocument.h"
#include "resourcetraps.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

using ovxtest::ResourceTraps;

namespace {
enum class Shower { Document, Edit, PlainEdit, TextItem, PlainText, Fragment, SqlFunction };

// Lays the document out and paints it, as a view does.
void paintDocument(QTextDocument &document)
{
    document.setTextWidth(400);
    QImage canvas(400, 400, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    document.drawContents(&painter);
}

QString picturedHtml(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("<html><body><p>Bild <img src=\"data:image/png;base64,%1\"/></p></body></html>")
        .arg(QString::fromLatin1(png.toBase64()));
}
} // namespace

class TestTextFromOutside : public QObject
{
    Q_OBJECT
private slots:
    void namedFilesAreNeverOpened_data()
    {
        QTest::addColumn<int>("shower");
        QTest::addColumn<int>("trap");
        const QList<QPair<const char *, Shower>> showers{
            {"document", Shower::Document},       {"edit", Shower::Edit},
            {"edit given one", Shower::PlainEdit}, {"text item", Shower::TextItem},
            {"plain text", Shower::PlainText},    {"fragment", Shower::Fragment},
            {"SQL function", Shower::SqlFunction}};
        const QList<QPair<const char *, ResourceTraps::Trap>> traps{{"private picture", ResourceTraps::PrivatePicture},
                                                                     {"FIFO", ResourceTraps::Fifo},
                                                                     {"device", ResourceTraps::Device}};
        for (const auto &shower : showers)
            for (const auto &trap : traps)
                QTest::addRow("%s, %s", shower.first, trap.first) << int(shower.second) << int(trap.second);
    }
    void namedFilesAreNeverOpened()
    {
        QFETCH(int, shower);
        QFETCH(int, trap);
        QTemporaryDir databaseFolder;
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        const QString html = traps.html(ResourceTraps::Trap(trap));
        QString shownPlain;
        switch (Shower(shower)) {
        case Shower::Document: {
            OvxTextDocument document;
            document.setHtml(html);
            paintDocument(document);
            shownPlain = document.toPlainText();
            break;
        }
        case Shower::Edit:
        case Shower::PlainEdit: {
            std::unique_ptr<QTextEdit> edit;
            if (Shower(shower) == Shower::Edit) {
                edit = std::make_unique<OvxDataTextEdit>();
            } else {
                edit = std::make_unique<QTextEdit>();
                ovx::useTextDocumentForData(edit.get());
            }
            edit->resize(400, 300);
            edit->show();
            QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
            edit->setHtml(html);
            edit->repaint();
            QCoreApplication::processEvents();
            shownPlain = edit->toPlainText();
            // The text stays as it came: its pictures are kept, only not loaded.
            QVERIFY2(edit->toHtml().contains(traps.path(ResourceTraps::Trap(trap))), qPrintable(edit->toHtml()));
            break;
        }
        case Shower::TextItem: {
            QGraphicsScene scene;
            auto *item = new QGraphicsTextItem;
            ovx::useTextDocumentForData(item);
            scene.addItem(item);
            QGraphicsView view(&scene);
            view.resize(400, 300);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            item->setHtml(html);
            view.viewport()->repaint();
            QCoreApplication::processEvents();
            QVERIFY(item->boundingRect().width() > 0);
            shownPlain = item->toPlainText();
            break;
        }
        case Shower::PlainText:
            shownPlain = ovx::plainTextOfHtml(html);
            break;
        case Shower::Fragment:
            shownPlain = ovx::fragmentOfHtml(html).toPlainText();
            break;
        case Shower::SqlFunction: {
            const QString connection = QStringLiteral("textfromoutside");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                db.setDatabaseName(databaseFolder.filePath(QStringLiteral("texts.sqlite")));
                QVERIFY(db.open());
                QVERIFY(ovx::installShownTextOrder(db));
                QSqlQuery query(db);
                QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (text TEXT)")));
                QVERIFY(query.prepare(QStringLiteral("INSERT INTO t (text) VALUES (:text)")));
                query.bindValue(QStringLiteral(":text"), html);
                QVERIFY(query.exec());
                QVERIFY(query.exec(QStringLiteral("SELECT ovx_shown_text(text) FROM t")));
                QVERIFY(query.next());
                shownPlain = query.value(0).toString();
                db.close();
            }
            QSqlDatabase::removeDatabase(connection);
            break;
        }
        }
        const QString opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QVERIFY2(shownPlain.contains(QLatin1String("Vorher")) && shownPlain.contains(QLatin1String("Nachher")),
                 qPrintable(shownPlain));
    }

    // The pictures a text carries itself are shown; a named file is a blank the size of a dot.
    void carriedPicturesAreShown()
    {
        OvxDataTextEdit edit;
        edit.setLineWrapMode(QTextEdit::NoWrap);
        edit.setHtml(picturedHtml(QSize(120, 90)));
        const qreal carried = edit.document()->idealWidth();
        QVERIFY2(carried >= 120, qPrintable(QString::number(carried)));
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        OvxTextDocument named;
        named.setHtml(QStringLiteral("<p><img src=\"%1\"/></p>").arg(traps.path(ResourceTraps::PrivatePicture)));
        named.setDocumentMargin(0);
        QVERIFY2(named.idealWidth() < 37, qPrintable(QString::number(named.idealWidth())));
        QVERIFY(traps.opened().isEmpty());
    }
};

OVX_TEST_CLASS(TestTextFromOutside)
#include "tst_textfromoutside.moc"
