// The print-preview dock: QPicture pages on an A4 sheet, browsed without wrap-around.
#include "kavprintpreviewwidget.h"
#include "ovxtest.h"
#include "printfixture.h"

#include <QPainter>
#include <QPicture>
#include <QPushButton>

// Takes one dock from no pages through three pages to none again. currentPage() counts from 0 and
// the label from 1, so page 0 of three reads "Seite 1/3".
class TestPreviewDock : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    void pagesStopAtTheEnds()
    {
        const QString dir = ovxtest::freshDir();
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            QPicture picture;
            QPainter painter(&picture);
            painter.drawText(QPointF(100, 100), QStringLiteral("Seite %1").arg(i + 1));
            // The picture is complete only when its painter has ended, so saving has to come after
            // this.
            painter.end();
            files << dir + QStringLiteral("/page%1.pic").arg(i);
            QVERIFY(picture.save(files.last()));
        }
        KAVPrintPreviewWidget dock;
        QCOMPARE(dock.pageLabelText(), QStringLiteral("<b>Seite 0/0</b>"));
        dock.setPages(files);
        QCOMPARE(dock.currentPage(), 0);
        QCOMPARE(dock.pageLabelText(), QStringLiteral("<b>Seite 1/3</b>"));
        QVERIFY(!dock.pageWidget()->picture().isNull());
        auto *prev = dock.findChild<QPushButton *>("pushButtonPrev");
        auto *next = dock.findChild<QPushButton *>("pushButtonNext");
        prev->click();
        QCOMPARE(dock.currentPage(), 0);
        // Three clicks on three pages go 0, 1, 2 and stay at 2; the click back on page 0 stayed at
        // 0 in the same way.
        next->click();
        next->click();
        next->click();
        QCOMPARE(dock.currentPage(), 2);
        QCOMPARE(dock.pageLabelText(), QStringLiteral("<b>Seite 3/3</b>"));
        QCOMPARE(dock.pageWidget()->sizeHint(), QSize(630, 891));
        // The dock leaves its files.
        QVERIFY(QFileInfo::exists(files.first()));

        // An empty list clears the picture and sets the current page to -1, while the label keeps
        // its last text.
        dock.setPages({});
        QVERIFY(dock.pageWidget()->picture().isNull());
        QCOMPARE(dock.pageLabelText(), QStringLiteral("<b>Seite 3/3</b>"));
        QCOMPARE(dock.currentPage(), -1);
    }
};

OVX_TEST_CLASS(TestPreviewDock)
#include "tst_previews.moc"
