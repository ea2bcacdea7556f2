// The small widgets of Velmora: the date field, the plan-view zoom, the header view and the
// progress dialog.
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxdateedit.h"
#include "woxgraphicsviewzoom.h"
#include "woxheaderview.h"
#include "woxprogressdialog.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

// Each test builds its own widgets, so none depends on the order in which they run.
class TestVelmoraWidgets : public QObject
{
    Q_OBJECT
private slots:
    void dateRoundTrip()
    {
        WOXDateEdit field;
        field.setDate(QDate(2031, 12, 24));
        QVERIFY(field.text().contains("2031"));
        QCOMPARE(field.date(), QDate(2031, 12, 24));
        // An invalid date must not blank the field: the text set before, with its 2031, stays.
        field.setDate(QDate());
        QVERIFY(field.text().contains("2031"));
    }

    void mistypedDateWarnsOnceAndIsRemoved()
    {
        // The recorder stands before the field does, so the warning lands in recorded.asked.
        ovxtest::RecordedBoxes recorded;
        QWidget window;
        auto *field = new WOXDateEdit(&window);
        auto *other = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        field->setText("31.02.x");
        // Reading the date and then leaving the field both happen before the check, and together
        // they may bring only one warning.
        QVERIFY(!field->date().isValid());
        other->setFocus();
        QTRY_COMPARE(recorded.titles(), QStringList{"Format-Fehler"});
        // Runs the event loop for 50 ms more, so that a second box still waiting there would be
        // counted in the next line.
        QTest::qWait(50);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(field->text(), QString());
        QVERIFY(!field->date().isValid());
    }

    void anyWheelStepZooms_data()
    {
        // Qt gives wheel angles in eighths of a degree: 120 is one notch of 15 degrees, 15 an
        // eighth of a notch, and -40 a third of a notch backwards. Each has to change the scale,
        // so small steps may not be dropped or rounded to whole notches.
        QTest::addColumn<int>("delta");
        QTest::newRow("notch") << 120;
        QTest::newRow("touchpad") << 15;
        QTest::newRow("back") << -40;
    }
    void anyWheelStepZooms()
    {
        QFETCH(int, delta);
        QGraphicsScene scene(0, 0, 2000, 2000);
        QGraphicsView view(&scene);
        view.resize(400, 300);
        new WOXGraphicsViewZoom(&view);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const double before = view.transform().m11();
        const QPointF pos(100, 100);
        // The pixel delta is left empty, so the zoom has to come from the angle alone.
        QWheelEvent wheel(pos, view.viewport()->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        // Compared as a ratio to the scale before, so the view need not start at 1.
        QVERIFY(qAbs(view.transform().m11() - before * WOXGraphicsViewZoom::factorOfDelta(delta)) < 1e-9);
    }

    void headerTellsAHeldButton()
    {
        QStandardItemModel model(3, 3);
        QTableView table;
        auto *header = new WOXHeaderView(Qt::Horizontal, &table);
        // A plain QHeaderView has both settings off, so they must come from the constructor; they
        // are read before the table gets the header.
        QVERIFY(header->isSortIndicatorShown() && header->sectionsClickable());
        table.setHorizontalHeader(header);
        table.setModel(&model);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Widths changed by code come while no button is held.
        QVector<bool> heldWhileResized;
        // The signal is emitted within the resize itself, so each entry tells whether a button was
        // held at that moment.
        connect(header, &QHeaderView::sectionResized, this,
                [&heldWhileResized, header] { heldWhileResized << header->isPressed(); });
        header->resizeSection(0, 80);
        QCOMPARE(heldWhileResized, QVector<bool>{false});
        // A drag of the first section's border by the user.
        const QPoint border(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, header->height() / 2);
        // The press is on the last pixel of section 0: with a width of 80 at position 0 that is x
        // = 79, where the header starts a resize and not a click.
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, border);
        QVERIFY(header->isPressed());
        // The event names the left button as held; without it the header would end the drag.
        QMouseEvent move(QEvent::MouseMove, border + QPoint(30, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &move);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, border + QPoint(30, 0));
        QVERIFY(!header->isPressed());
        // The first entry is the resize by code, so exactly one more, with the button held, may
        // follow.
        QCOMPARE(heldWhileResized.mid(1), QVector<bool>{true});
        // 80 pixels plus the drag of 30.
        QCOMPARE(header->sectionSize(0), 110);
    }

    void progressDialog()
    {
        WOXProgressDialog dialog(nullptr, "Import aus dem Ostrand", "Mängel", 0, 7, 0);
        QCOMPARE(dialog.objectName(), QStringLiteral("WOXProgressDialog"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.findChild<QLabel *>("lblDescription")->text(), QStringLiteral("Import aus dem Ostrand"));
        auto *bar = dialog.findChild<QProgressBar *>("progressBar");
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 7);
        // A value beyond the bar's default range given at construction stays.
        WOXProgressDialog large(nullptr, QString(), QString(), 0, 500, 250);
        // QProgressBar ignores a value outside its range, which is 0 to 100 at first. 250 is kept
        // only if the constructor sets the maximum of 500 before the value.
        QCOMPARE(large.progressBar()->value(), 250);
        dialog.setStepText("Fotos");
        // The maximum goes up first: 12 is beyond the old maximum of 7 and would be ignored.
        dialog.setMaximum(40);
        dialog.setValue(12);
        QCOMPARE(bar->value(), 12);
        QLabel *step = dialog.findChild<QLabel *>("lblProgressBar");
        QCOMPARE(step->text(), QStringLiteral("Fotos"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.markStepActive();
        // Polishing applies what a style sheet sets, so font and palette are final when they are
        // read.
        step->ensurePolished();
        QVERIFY(step->font().bold());
        QCOMPARE(step->palette().color(QPalette::WindowText), QColor(Qt::blue));
        dialog.markStepDone();
        step->ensurePolished();
        QVERIFY(!step->font().bold());
        QCOMPARE(step->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
};

OVX_TEST_CLASS(TestVelmoraWidgets)
#include "tst_widgets.moc"
