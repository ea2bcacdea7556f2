// Texts from a stored file or an import that name files in their HTML: the documents, edits and
// text items of both programs open none of them, and still show the pictures a text carries.
#include "ovxdatatextedit.h"
#include "ovxsqlite.h"
#include "ovxtest.h"
#include "ovxtextdocument.h"
#include "resourcetraps.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include <memory>

using ovxtest::ResourceTraps;

namespace {
// The ways a text from outside gets into a document. Edit brings its document along, while
// PlainEdit is a stock QTextEdit that gets one through useTextDocumentForData. The last three open
// no window and give back only the text or a fragment.
enum class Shower { Document, Edit, PlainEdit, TextItem, PlainText, Fragment, SqlFunction };

// Lays the document out and paints it, as a view does.
void paintDocument(QTextDocument &document)
{
    // Layout asks for a picture's size and drawing asks for the picture itself, so both have to
    // run before a document can be said to open nothing. The canvas is never looked at; its pixels
    // don't matter.
    document.setTextWidth(400);
    QImage canvas(400, 400, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    document.drawContents(&painter);
}

// Encodes a blue picture as PNG in memory and puts it into the HTML as a data URL, so no file is
// involved. The tag states no width or height, so the layout has to take the size from the decoded
// picture.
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

// Qt Test runs every private slot as a test and first calls the slot of the same name ending in
// _data to fill its table. Helpers therefore stand outside the class.
class TestTextFromOutside : public QObject
{
    Q_OBJECT
private slots:
    // Crosses seven ways with three traps, which makes 21 rows named like "edit, FIFO". The enums
    // travel as int because a column's type has to be known to Qt's meta type system.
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
    // Each case hands the same HTML to one way of showing it and leaves the plain text in
    // shownPlain; the checks after the switch then hold for all of them.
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
            // Taking the plain text alone would lay nothing out and ask for no picture.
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
                // Has to come before setHtml, which fills the document the edit holds at that
                // moment.
                ovx::useTextDocumentForData(edit.get());
            }
            edit->resize(400, 300);
            edit->show();
            // repaint does nothing on a widget that is not visible, so without this wait the check
            // could pass with nothing painted.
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
            // The scene takes ownership of the item, so it is not deleted here. The view is
            // declared after the scene and so goes first.
            scene.addItem(item);
            QGraphicsView view(&scene);
            view.resize(400, 300);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            item->setHtml(html);
            view.viewport()->repaint();
            QCoreApplication::processEvents();
            // An item with a width has laid out its text, so the picture's place was worked out
            // too.
            QVERIFY(item->boundingRect().width() > 0);
            shownPlain = item->toPlainText();
            break;
        }
        // These two paint nothing: building the text or the fragment from the HTML must not open a
        // file either.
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
                // SQLite has no ovx_shown_text of its own, so this connection needs the install
                // before the SELECT below.
                QVERIFY(ovx::installShownTextOrder(db));
                QSqlQuery query(db);
                QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (text TEXT)")));
                QVERIFY(query.prepare(QStringLiteral("INSERT INTO t (text) VALUES (:text)")));
                // Bound as a value, so the quotes in the HTML need no escaping.
                query.bindValue(QStringLiteral(":text"), html);
                QVERIFY(query.exec());
                QVERIFY(query.exec(QStringLiteral("SELECT ovx_shown_text(text) FROM t")));
                QVERIFY(query.next());
                shownPlain = query.value(0).toString();
                db.close();
            }
            // The inner block has ended db and query by now; Qt warns about a connection removed
            // while still in use.
            QSqlDatabase::removeDatabase(connection);
            break;
        }
        }
        const QString opened = traps.opened();
        // What the traps noticed is itself the failure message.
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        // A document that lost its text would open nothing as well, so the words before and after
        // the picture must both be there.
        QVERIFY2(shownPlain.contains(QLatin1String("Vorher")) && shownPlain.contains(QLatin1String("Nachher")),
                 qPrintable(shownPlain));
    }

    // A picture keeps to its place whatever size it has or the text states: one the text carries
    // is decoded and laid out at no more than a screen's edge (2,048 pixels), and a picture not
    // loaded keeps a small placeholder, so that the words after it stay in view.
    void picturesKeepToTheirPlace_data()
    {
        // An invalid QSize() means the text carries no picture and names the trap file instead.
        // The last column limits both width and height.
        QTest::addColumn<QSize>("carried");
        QTest::addColumn<QString>("stated");
        QTest::addColumn<int>("most");
        QTest::newRow("carried, larger than a screen") << QSize(5000, 3000) << QString() << 2048;
        // Only the height is beyond the edge here, so a limit on the width alone would not do.
        QTest::newRow("carried, taller than a screen") << QSize(600, 4100) << QString() << 2048;
        QTest::newRow("carried, stated larger") << QSize(120, 90) << "width=\"99999\" height=\"99999\"" << 2048;
        // The other edge follows from the picture: in proportion, 120 x 90 at 99999 wide would be
        // about 75000 high, so it needs the limit too.
        QTest::newRow("carried, stated width alone") << QSize(120, 90) << "width=\"99999\"" << 2048;
        QTest::newRow("named, stated larger") << QSize() << "width=\"99999\" height=\"99999\"" << 16;
        QTest::newRow("named, stated height alone") << QSize() << "height=\"99999\"" << 16;
        QTest::newRow("named, stated small") << QSize() << "width=\"10\" height=\"12\"" << 16;
    }
    void picturesKeepToTheirPlace()
    {
        QFETCH(QSize, carried);
        QFETCH(QString, stated);
        QFETCH(int, most);
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        QString source = traps.path(ResourceTraps::PrivatePicture);
        if (carried.isValid()) {
            QImage picture(carried, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(picture.save(&buffer, "PNG"));
            source = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        }
        OvxDataTextEdit edit;
        // On one unwrapped line the ideal width is the picture plus the words; wrapped, the words
        // could move to a line of their own.
        edit.setLineWrapMode(QTextEdit::NoWrap);
        edit.resize(400, 300);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setHtml(QStringLiteral("<html><body><p>Vorher <img src=\"%1\" %2/> Nachher</p></body></html>")
                         .arg(source, stated));
        // The document's margin would otherwise count into idealWidth.
        edit.document()->setDocumentMargin(0);
        edit.repaint();
        QCoreApplication::processEvents();
        // The picture as the layout places it: the line it stands on holds it.
        QTextCursor at(edit.document());
        // "Vorher " has 7 characters, so position 7 is right before the picture and finds its
        // block.
        at.setPosition(QStringLiteral("Vorher ").size());
        const QTextBlock block = at.block();
        const QRectF line = edit.document()->documentLayout()->blockBoundingRect(block);
        // Two blanks, one from each side of the picture.
        const qreal words = QFontMetricsF(edit.document()->defaultFont()).horizontalAdvance(QStringLiteral("Vorher  Nachher"));
        // The 30 pixels leave room for the text line itself: with a limit of 16 the line may be 46
        // high, with 2048 it may be 2078.
        QVERIFY2(line.height() <= most + 30, qPrintable(QStringLiteral("laid out %1 high").arg(line.height())));
        QVERIFY2(edit.document()->idealWidth() <= most + words + 30,
                 qPrintable(QStringLiteral("laid out %1 wide").arg(edit.document()->idealWidth())));
        if (carried.isValid()) {
            // Decoded within the edge, never at the picture's own size.
            const QVariant decoded = edit.document()->resource(QTextDocument::ImageResource, QUrl(source));
            // The document may hold the picture as a pixmap or as an image. Any other type
            // converts to a null image of size 0 x 0, which the isEmpty check below catches.
            const QSize size = decoded.userType() == QMetaType::QPixmap ? decoded.value<QPixmap>().size()
                                                                        : decoded.value<QImage>().size();
            QVERIFY2(!size.isEmpty() && size.width() <= 2048 && size.height() <= 2048,
                     qPrintable(QStringLiteral("decoded at %1 x %2").arg(size.width()).arg(size.height())));
        } else {
            // The words after a picture not loaded stay in view.
            QTextCursor after(edit.document());
            // A picture counts as one character in the plain text, so an index there is also a
            // cursor position: 7 for "Vorher ", one for the picture and one for the blank put
            // "Nachher" at 9.
            after.setPosition(edit.toPlainText().indexOf(QLatin1String("Nachher")));
            QVERIFY2(edit.viewport()->rect().contains(edit.cursorRect(after).center()),
                     qPrintable(QStringLiteral("'Nachher' at %1, %2").arg(edit.cursorRect(after).x()).arg(edit.cursorRect(after).y())));
        }
        QVERIFY(traps.opened().isEmpty());
    }

    // The pictures a text carries itself are shown; a named file is a blank the size of a dot.
    void carriedPicturesAreShown()
    {
        OvxDataTextEdit edit;
        edit.setLineWrapMode(QTextEdit::NoWrap);
        edit.setHtml(picturedHtml(QSize(120, 90)));
        // idealWidth lays the document out by itself, so this edit needs no window.
        const qreal carried = edit.document()->idealWidth();
        QVERIFY2(carried >= 120, qPrintable(QString::number(carried)));
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        OvxTextDocument named;
        named.setHtml(QStringLiteral("<p><img src=\"%1\"/></p>").arg(traps.path(ResourceTraps::PrivatePicture)));
        named.setDocumentMargin(0);
        // The paragraph holds nothing but the picture and the margin is gone, so this is the width
        // of the blank alone.
        QVERIFY2(named.idealWidth() < 37, qPrintable(QString::number(named.idealWidth())));
        QVERIFY(traps.opened().isEmpty());
    }
};

OVX_TEST_CLASS(TestTextFromOutside)
#include "tst_textfromoutside.moc"
