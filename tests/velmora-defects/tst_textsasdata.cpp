// Defect descriptions and marker texts of a project whose HTML names files: the defect editor,
// the defect table and the plan preview of the main window open none of them.
#include "defectfixture.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "resourcetraps.h"
#include "woxdefecteditor.h"
#include "woxmarkertextitem.h"
#include "woxplangraphicsscene.h"
#include "woxproject.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QGraphicsView>
#include <QMessageBox>
#include <QTextDocument>
#include <QToolButton>
#include <QTextEdit>

using namespace woxdefecttest;
using ovxtest::ResourceTraps;

class TestVelmoraTextsAsData : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    void namedFilesAreNeverOpened_data()
    {
        ResourceTraps::addRows();
    }
    void namedFilesAreNeverOpened()
    {
        QFETCH(int, trap);
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        const QString html = traps.html(ResourceTraps::Trap(trap));
        Window w;
        w.window.resize(1000, 700);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const int plan = addPlan(w.project(), "EG");
        const int id = addDefect(w.project(),
                                 {{"description", html}, {"plan_info_id", plan}, {"plan_id", planOf(w.project(), plan)}});
        WOXMarkerRecord marker;
        marker.plan_info_id = plan;
        marker.defect_id = id;
        marker.color1 = QStringLiteral("yellow");
        w.project()->records().appendMarker(marker);
        QVERIFY(w.project()->models().markerModel()->submitChanges(false));
        WOXMarkerTextRecord text;
        text.plan_info_id = plan;
        text.defect_id = id;
        text.text = html;
        w.project()->records().appendMarkerText(text);
        QVERIFY(w.project()->models().markerTextModel()->submitChanges(false));

        // The defect table shows the description, the plan preview the marker text.
        w.window.defectTable()->selectRowAndFocus(w.project()->models().defectModel()->rowOfId(id));
        w.window.repaint();
        QCoreApplication::processEvents();
        int texts = 0;
        for (QGraphicsItem *item : w.window.planPreviewScene()->items())
            if (auto *shown = dynamic_cast<WOXMarkerTextItem *>(item)) {
                ++texts;
                QVERIFY2(shown->toPlainText().contains(QLatin1String("Vorher")), qPrintable(shown->toPlainText()));
            }
        QCOMPARE(texts, 1);
        for (QGraphicsView *view : w.window.findChildren<QGraphicsView *>())
            view->viewport()->repaint();
        QString opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("main window: ") + opened));

        WOXSqlTableModel *defects = w.project()->models().defectModel();
        const QModelIndex index = defects->index(defects->rowOfId(id), defects->fieldIndex("id"));
        WOXDefectEditor editor(index, w.project(), w.host(), defects, w.window.planPreviewScene(), id, &w.window);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *description = editor.findChild<QTextEdit *>("teDescription");
        QVERIFY(description);
        description->repaint();
        QCoreApplication::processEvents();
        QVERIFY2(description->toPlainText().contains(QLatin1String("Nachher")), qPrintable(description->toPlainText()));
        opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("defect editor: ") + opened));
        QCOMPARE(woxDescriptionPlainText(html), description->toPlainText());
        QVERIFY(traps.opened().isEmpty());
        editor.reject();
    }

    // A user typed a picture tag into a description: the "−" question quotes its first line in
    // the real box as typed and opens nothing it names.
    void deleteQuestionShowsTheDescriptionAsText_data()
    {
        ResourceTraps::addRows();
    }
    void deleteQuestionShowsTheDescriptionAsText()
    {
        QFETCH(int, trap);
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        const QString typed = traps.tagNaming(ResourceTraps::Trap(trap));
        QTextDocument typing;
        typing.setPlainText(typed + "\nim Flur");
        Window w;
        const int id = addDefect(w.project(), {{"description", typing.toHtml()}});
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        WOXTableView *table = w.window.defectTable();
        table->selectRowAndFocus(w.project()->models().defectModel()->rowOfId(id));
        traps.reset();
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "&No"}});
        boxes.whenShown = [](QMessageBox *box) { box->grab(); };
        table->findChild<QToolButton *>("deleteButton")->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(typed), qPrintable(boxes.texts.first()));
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
        QCOMPARE(boxes.html, QList<bool>{false});
        QVERIFY(w.project()->models().defectModel()->rowOfId(id) >= 0);
    }
};

OVX_TEST_CLASS(TestVelmoraTextsAsData)
#include "tst_textsasdata.moc"
