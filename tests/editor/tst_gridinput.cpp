// Typing into the report form's grids as a user does: the keys go to the cell (or to the time
// recording behind the workforce's counts), and what is stored is what was typed.
#include "entryfixture.h"
#include "kaventrylistwidget.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "windowdiary.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "fakeservices.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtimerecordingwidget.h"
#include "modaldialog.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "recordedboxes.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QHeaderView>

using namespace editortest;

namespace {
KAVSqlTableModel *tableOf(KAVTableView *grid)
{
    return qobject_cast<KAVSqlTableModel *>(grid->model());
}

QModelIndex cellOf(KAVTableView *grid, int row, const QString &field)
{
    KAVSqlTableModel *table = tableOf(grid);
    return table ? table->index(row, table->fieldIndex(field)) : QModelIndex();
}

// One draft report with a workforce row (101) and a defect (111).
void oneReport(ovxtest::DiaryFixture &diary)
{
    diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-04"}});
    diary.insert("entry_workforce",
                 {{"id", 101}, {"entry_id", 1}, {"comment", "Rohbau"}, {"person_count", 3}, {"pos", 1}});
    diary.insert("entry_progress",
                 {{"id", 111}, {"entry_id", 1}, {"type", 4}, {"description", "Riss"}, {"image_cnt", 0}, {"pos", 1}});
}

// The window shown and active, so that the focus moves as for the user.
bool showActive(WindowDiary &d)
{
    d.window->resize(1200, 800);
    d.window->show();
    QApplication::setActiveWindow(d.window.get());
    return QTest::qWaitForWindowActive(d.window.get());
}

KAVTableView *gridNamed(WindowDiary &d, const QString &name)
{
    return d.form->findChild<KAVTableView *>(name);
}

// The cell made current with the keyboard's focus in the grid, as Tab leaves it.
void goTo(KAVTableView *grid, const QModelIndex &cell)
{
    // The form's tab that holds the grid comes to the front first.
    for (QWidget *page = grid; page && page->parentWidget(); page = page->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(page);
    }
    // What the window posted on its way here (row selections that take the focus) first.
    QCoreApplication::processEvents();
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(cell);
}

// The cell's open editor, opened with F2 when the move there did not open one.
QWidget *editorOf(KAVTableView *grid, const QModelIndex &cell)
{
    if (!grid->indexWidget(cell))
        QTest::keyClick(grid, Qt::Key_F2);
    return grid->indexWidget(cell);
}
} // namespace

class TestGridInput : public EntryTestCase
{
    Q_OBJECT
private slots:
    // The workforce's Σ, Personen and Mannstunden come from the time recording, a defect's
    // photo count from its photos: moving there opens no editor, a typed key opens nothing and
    // changes nothing (the cell says so), and the keys after it do not reach a dialog either.
    void dialogCellsTakeNoTypedKeys_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("hint");
        const QString recording = QString::fromUtf8("Σ, Personen und Mannstunden kommen aus der Zeiterfassung: "
                                                    "Klick, Eingabetaste oder F2 öffnet sie.");
        QTest::newRow("Σ") << "entrydataWorkforce" << "person_count" << recording;
        QTest::newRow("Personen") << "entrydataWorkforce" << "person_type" << recording;
        QTest::newRow("Mannstunden") << "entrydataWorkforce" << "man_hours" << recording;
        QTest::newRow("Fotos") << "entrydataDfcy" << "image_cnt"
                               << QString::fromUtf8("Die Fotos des Mangels werden im Fotodialog zugeordnet: "
                                                    "Klick, Eingabetaste oder F2 öffnet ihn.");
    }
    void dialogCellsTakeNoTypedKeys()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, hint);
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        int photoRuns = 0;
        ovxtest::FakePhotos photos;
        photos.onRunPhotoManager = [&photoRuns](QWidget *, KAVDocument *, KAVPhotoCategory, int, const QString &) {
            ++photoRuns;
        };
        ovxtest::ModalDialog<KAVTimeRecordingWidget> recording(
            [](KAVTimeRecordingWidget *shown) { QTest::keyClick(shown, Qt::Key_Escape); });
        KAVTableView *view = gridNamed(d, grid);
        KAVSqlTableModel *table = tableOf(view);
        const QModelIndex cell = cellOf(view, 0, field);
        QStringList before;
        for (int column = 0; column < table->columnCount(); ++column)
            before << table->index(0, column).data(Qt::EditRole).toString();
        goTo(view, cell);
        QVERIFY(!view->indexWidget(cell));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6 54"));
        QCoreApplication::processEvents();
        QCOMPARE(recording.count(), 0);
        QCOMPARE(photoRuns, 0);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->currentIndex(), cell);
        QVERIFY(!view->indexWidget(cell));
        QStringList after;
        for (int column = 0; column < table->columnCount(); ++column)
            after << table->index(0, column).data(Qt::EditRole).toString();
        QCOMPARE(after, before);
        QCOMPARE(d.doc->models().modelEntryTimeRecording(1)->rowCount(), 0);
        QTRY_COMPARE(QToolTip::text(), hint);
    }

    // Return, Enter and F2 open the cell's dialog, as a click does.
    void dialogCellsOpenOnReturnAndF2_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("Σ, Return") << "entrydataWorkforce" << "person_count" << int(Qt::Key_Return);
        QTest::newRow("Personen, Enter") << "entrydataWorkforce" << "person_type" << int(Qt::Key_Enter);
        QTest::newRow("Mannstunden, F2") << "entrydataWorkforce" << "man_hours" << int(Qt::Key_F2);
        QTest::newRow("Fotos, Return") << "entrydataDfcy" << "image_cnt" << int(Qt::Key_Return);
        QTest::newRow("Fotos, F2") << "entrydataDfcy" << "image_cnt" << int(Qt::Key_F2);
    }
    void dialogCellsOpenOnReturnAndF2()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(int, key);
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        QList<int> photoRuns;
        ovxtest::FakePhotos photos;
        photos.onRunPhotoManager = [&photoRuns](QWidget *, KAVDocument *, KAVPhotoCategory, int entryId,
                                                const QString &) {
            photoRuns << entryId;
        };
        ovxtest::ModalDialog<KAVTimeRecordingWidget> recording(
            [](KAVTimeRecordingWidget *shown) { QTest::keyClick(shown, Qt::Key_Escape); });
        KAVTableView *view = gridNamed(d, grid);
        goTo(view, cellOf(view, 0, field));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        if (field == QLatin1String("image_cnt")) {
            QCOMPARE(photoRuns, QList<int>{1});
            QCOMPARE(recording.count(), 0);
        } else {
            QCOMPARE(recording.count(), 1);
            QVERIFY(photoRuns.isEmpty());
        }
    }

    // The time recording opened from the workforce's Σ with the mouse and left by Escape, or by
    // Cancel after a new row with its question answered OK: the window and the report stay (the
    // dialog's grid, gone by then, posted its row changes to the report list on the way out).
    void timeRecordingLeftLeavesTheReport_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Cancel, OK") << false;
    }
    void timeRecordingLeftLeavesTheReport()
    {
        QFETCH(bool, escape);
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, QStringLiteral("OK")}});
        KAVTableView *grid = gridNamed(d, "entrydataWorkforce");
        const QModelIndex comment = cellOf(grid, 0, "comment");
        QVERIFY(tableOf(grid)->setData(comment, QStringLiteral("Rohbau Ost")));
        const QModelIndex cell = cellOf(grid, 0, "person_count");
        goTo(grid, cell);
        ovxtest::ModalDialog<KAVTimeRecordingWidget> dialog([escape](KAVTimeRecordingWidget *shown) {
            if (escape) {
                QTest::keyClick(shown, Qt::Key_Escape);
                return;
            }
            for (auto *button : shown->tableView()->findChildren<QToolButton *>()) {
                if (button->toolTip() == QString::fromUtf8("Eintrag hinzufügen"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            QTest::mouseClick(shown->findChild<QPushButton *>("pushButtonCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QCOMPARE(dialog.count(), 1);
        // The row changes posted on the way out arrive.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts, escape ? QStringList() : QStringList{"Sollen die Änderungen verworfen werden?"});
        QCOMPARE(d.doc->models().modelEntryTimeRecording(1)->rowCount(), 0);
        QCOMPARE(cellOf(grid, 0, "comment").data(Qt::EditRole).toString(), QStringLiteral("Rohbau Ost"));
    }

    // Return in a text cell starts a new line; the cell keeps the text without the line breaks
    // and blanks at its end, and an empty cell stays empty.
    void textCellsStoreWhatWasTyped_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("returnKey");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Kommentar") << "entrydataWorkforce" << "comment" << "Polier  " << true << "Polier";
        QTest::newRow("Beschreibung") << "entrydataDfcy" << "description" << "Riss an der Wand " << true
                                      << "Riss an der Wand";
        QTest::newRow("Raumbuch-Nr. left empty") << "entrydataDfcy" << "roombook_number" << "" << false << "";
        QTest::newRow("inner line kept") << "entrydataWorkforce" << "comment" << "Rohbau\nHalle 3" << true
                                         << "Rohbau\nHalle 3";
    }
    void textCellsStoreWhatWasTyped()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, returnKey);
        QFETCH(QString, stored);
        ovxtest::RecordedBoxes recorded;
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        KAVTableView *view = gridNamed(d, grid);
        const QModelIndex cell = cellOf(view, 0, field);
        goTo(view, cell);
        auto *edit = qobject_cast<QTextEdit *>(editorOf(view, cell));
        QVERIFY(edit);
        edit->selectAll();
        const QStringList lines = typed.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            if (lines.at(i).isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, lines.at(i));
        }
        if (returnKey)
            QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(cell.data(Qt::EditRole).toString(), stored);
        // Written and read back.
        QVERIFY(tableOf(view)->submitAll());
        QVERIFY(tableOf(view)->select());
        QCOMPARE(cellOf(view, 0, field).data(Qt::EditRole).toString(), stored);
        QVERIFY(recorded.asked.isEmpty());
    }

    // A machine's downtime longer than its operating time is refused with a message, from
    // either side; a fitting one is kept.
    void equipmentDowntimeFitsTheOperatingTime_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<bool>("refused");
        QTest::newRow("downtime too long") << "operating_time" << "2:00" << "downtime" << "3:00" << true;
        QTest::newRow("operating time too short") << "downtime" << "3:00" << "operating_time" << "2:00" << true;
        QTest::newRow("exit time too early") << "downtime" << "3:00" << "exit_time" << "09:00" << true;
        QTest::newRow("downtime fits") << "operating_time" << "2:00" << "downtime" << "1:30" << false;
        QTest::newRow("as long as the operating time") << "operating_time" << "2:00" << "downtime" << "2:00" << false;
    }
    void equipmentDowntimeFitsTheOperatingTime()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstText);
        QFETCH(QString, second);
        QFETCH(QString, secondText);
        QFETCH(bool, refused);
        ovxtest::RecordedBoxes recorded;
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        KAVTableView *grid = gridNamed(d, "entrydataEquipment");
        KAVSqlTableModel *table = tableOf(grid);
        QVERIFY(table);
        // A new machine through the grid's own command.
        emit grid->signalButtonAddClicked();
        QCOMPARE(table->rowCount(), 1);
        table->setValueAt(0, "entry_time", QTime(8, 0));
        QCoreApplication::processEvents();
        const auto type = [&](const QString &field, const QString &text) {
            const QModelIndex cell = cellOf(grid, 0, field);
            goTo(grid, cell);
            QWidget *editor = editorOf(grid, cell);
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Tab);
            QCoreApplication::processEvents();
        };
        type(first, firstText);
        QVERIFY(recorded.asked.isEmpty());
        const QVariant before = table->valueAt(0, second, Qt::EditRole);
        type(second, secondText);
        if (refused) {
            QCOMPARE(recorded.texts(), QStringList{"Der Stillstand darf nicht länger als die Einsatzzeit sein."});
            QCOMPARE(table->valueAt(0, second, Qt::EditRole), before);
        } else {
            QVERIFY(recorded.asked.isEmpty());
            QVERIFY(table->valueAt(0, "downtime", Qt::EditRole).toInt()
                    <= table->valueAt(0, "operating_time", Qt::EditRole).toInt());
        }
    }

    // A cell editor left open while the form moves on (another report from the report list, a
    // new row from the grid's button, saving) writes what was typed into its own row only.
    void openEditorWritesItsOwnRow_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("another report") << "report";
        QTest::newRow("new row") << "row";
        QTest::newRow("save") << "save";
    }
    void openEditorWritesItsOwnRow()
    {
        QFETCH(QString, step);
        ovxtest::RecordedBoxes recorded;
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            for (int id : {1, 2})
                diary.insert("entry", {{"id", id}, {"number", QStringLiteral("00%1 (Entwurf)").arg(id)}, {"locked", 0},
                                       {"user_id", ""}, {"inspection_date", "2024-03-04"}});
            diary.insert("entry_workforce", {{"id", 101}, {"entry_id", 1}, {"comment", "Rohbau"}, {"pos", 1}});
            diary.insert("entry_workforce", {{"id", 102}, {"entry_id", 1}, {"comment", "Dach"}, {"pos", 2}});
            diary.insert("entry_workforce", {{"id", 201}, {"entry_id", 2}, {"comment", "Elektro"}, {"pos", 1}});
        });
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        KAVAllEntryTableModel *reports = d.doc->models().modelEntryAll();
        int first = -1;
        int second = -1;
        for (int row = 0; row < reports->rowCount(); ++row)
            (reports->valueAt(row, "id", Qt::EditRole).toInt() == 1 ? first : second) = row;
        d.form->actionGoto(first);
        KAVTableView *grid = gridNamed(d, "entrydataWorkforce");
        const QModelIndex cell = cellOf(grid, 1, "comment");
        QCOMPARE(cell.data(Qt::EditRole).toString(), QStringLiteral("Dach"));
        goTo(grid, cell);
        auto *edit = qobject_cast<QTextEdit *>(editorOf(grid, cell));
        QVERIFY(edit);
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, QStringLiteral("decker"));
        if (step == QLatin1String("report")) {
            // The report list's move to the other report, through the window's wiring.
            auto *list = d.window->findChild<KAVEntryListWidget *>();
            QVERIFY(list);
            emit list->reportChosen(second);
        } else if (step == QLatin1String("row")) {
            emit grid->signalButtonAddClicked();
        } else {
            d.action("actionFileSave")->trigger();
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        QCoreApplication::processEvents();
        // What every report's rows hold now, in the models and after writing them.
        const auto rows = [&d] {
            QStringList all;
            for (int id : {1, 2}) {
                KAVSqlTableModel *workforce = d.doc->models().modelEntryWorkforce(id);
                workforce->fetchAll();
                for (int row = 0; row < workforce->rowCount(); ++row)
                    all << QStringLiteral("%1:%2").arg(workforce->valueAt(row, "id", Qt::EditRole).toInt())
                               .arg(workforce->valueAt(row, "comment", Qt::EditRole).toString());
            }
            return all.join('|');
        };
        QVERIFY2(rows().contains(QStringLiteral("102:Dachdecker")), qPrintable(rows()));
        QVERIFY2(rows().count(QStringLiteral("decker")) == 1, qPrintable(rows()));
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('|')));
    }

    // The column titles of the report's grids and of the report list stay whole in every
    // language ("Cantidad", "Author", "Description").
    void columnTitlesWhole_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::newRow("German") << QString();
        QTest::newRow("English") << "kav_en";
        QTest::newRow("Spanish") << "kav_es";
    }
    void columnTitlesWhole()
    {
        QFETCH(QString, translation);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(translation, ovxtest::buildDir() + QStringLiteral("/Translations")));
            QCoreApplication::installTranslator(&translator);
        }
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        QStringList cut;
        for (KAVTableView *grid : d.window->findChildren<KAVTableView *>()) {
            // Every page of the form once in front, so that its grids are laid out.
            for (QWidget *w = grid; w && w->parentWidget(); w = w->parentWidget()) {
                if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
                    tabs->setCurrentWidget(w);
            }
            QCoreApplication::processEvents();
            if (!grid->isVisible() || !grid->model())
                continue;
            QHeaderView *header = grid->horizontalHeader();
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                if (header->sectionSize(column) < header->sectionSizeHint(column))
                    cut << grid->model()->headerData(column, Qt::Horizontal).toString();
            }
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
    }
};

OVX_TEST_CLASS(TestGridInput)
#include "tst_gridinput.moc"
