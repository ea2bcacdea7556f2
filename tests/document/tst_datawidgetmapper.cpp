// The data widget mapper over the model of all reports: filling widgets, writing them back on
// leaving and on submit, keeping the place in HTML fields, and following the model.
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdatawidgetmapper.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "ovxfonts.h"
#include "ovxtest.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Simulates leaving a field without needing a visible window or real focus. sendEvent delivers the
// event before it returns, so the model can be checked on the next line.
void leave(QWidget *widget, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent event(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(widget, &event);
}

// Two reports and a form of mapped widgets, the way the report editor maps its fields.
struct ReportForm {
    // Members are destroyed in reverse order: the mapper goes first, then the window with its
    // widgets, and the diary behind the models last. Keep this order when adding members.
    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
    KAVAllEntryTableModel *reports = nullptr;
    QWidget window;
    // The widgets belong to the window through their parent and need no delete of their own.
    QLineEdit *weather = new QLineEdit(&window);
    QTextEdit *progress = new QTextEdit(&window);
    QCheckBox *printNotice = new QCheckBox(&window);
    QDateEdit *date = new QDateEdit(&window);
    QWidget *notice = new QWidget(&window);
    // The editor is a child of notice, and the mapper is given notice, not the editor. Deleting
    // notice deletes the editor as well.
    QTextEdit *noticeEditor = new QTextEdit(notice);
    KAVDataWidgetMapper mapper;

    ReportForm()
    {
        // The two reports differ in each mapped field, so a widget filled from the wrong row is
        // noticed. Report 1 is row 0 of the model and report 2 is row 1.
        diary.insert("entry", {{"id", 1}, {"number", "001"}, {"inspection_date", "2024-03-05"},
                               {"env_weather1", "sonnig"}, {"progress", "Erdarbeiten"}, {"print_notice", 1},
                               {"notice", "Notiz eins"}});
        diary.insert("entry", {{"id", 2}, {"number", "002"}, {"inspection_date", "2024-03-06"},
                               {"env_weather1", "Regen"}, {"progress", "Schalung"}, {"print_notice", 0},
                               {"notice", "Notiz zwei"}});
        // Opened after the inserts, so the models find both reports when they load.
        doc = diary.open();
        doc->models().setupMasterModels();
        reports = doc->models().modelEntryAll();
        // The report form's text fields have the base size the converted texts name.
        for (QTextEdit *edit : {progress, noticeEditor}) {
            QFont font = edit->font();
            font.setPointSizeF(ovx::RichTextBasePointSize);
            edit->setFont(font);
        }
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget : {static_cast<QWidget *>(weather), static_cast<QWidget *>(progress),
                                static_cast<QWidget *>(printNotice), static_cast<QWidget *>(date), notice})
            layout->addWidget(widget);
        // The model has to be set before the mappings, since changing the model drops them, as
        // anotherModelDropsTheMappings shows.
        mapper.setModel(reports);
        mapper.setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
        // The last argument says how the value is exchanged: text, html, checked and date are
        // properties of the widgets themselves. A plain QWidget has no richtext property; that
        // mapping goes to the text editor inside it.
        mapper.addMapping(weather, column("env_weather1"), "text");
        mapper.addMapping(progress, column("progress"), "html");
        mapper.addMapping(printNotice, column("print_notice"), "checked");
        mapper.addMapping(date, column("inspection_date"), "date");
        mapper.addMapping(notice, column("notice"), "richtext");
    }

    int column(const QString &field) const { return reports->fieldIndex(field); }
    // Reads from the model and not from the database, so it also shows changes that are not saved
    // yet.
    QVariant stored(int row, const QString &field) const { return reports->valueAt(row, field, Qt::EditRole); }
    bool dirty(int row, const QString &field) const { return reports->isDirty(reports->fieldCellIndex(row, field)); }
    // Parses the stored HTML and compares the bare text, because the markup that QTextEdit puts
    // around it also carries fonts and styles.
    QString plainText(int row, const QString &field) const
    {
        QTextDocument text;
        text.setHtml(stored(row, field).toString());
        return text.toPlainText();
    }
};
} // namespace

// Each test builds its own ReportForm and drives it the way a user would: choose a row, edit
// widgets, leave or submit them. It then reads the model through stored and dirty to see what was
// written and what was left alone.
class TestDataWidgetMapper : public QObject
{
    Q_OBJECT
private slots:
    void currentRow()
    {
        ReportForm form;
        QSignalSpy changed(&form.mapper, &KAVDataWidgetMapper::currentRowChanged);
        // No row is current until one is chosen, even though the model already has rows.
        QCOMPARE(form.mapper.currentRow(), -1);
        QVERIFY(form.mapper.setCurrentRow(0));
        QCOMPARE(form.weather->text(), QString("sonnig"));
        QCOMPARE(form.progress->toPlainText(), QString("Erdarbeiten"));
        QVERIFY(form.printNotice->isChecked());
        QCOMPARE(form.date->date(), QDate(2024, 3, 5));
        QCOMPARE(form.noticeEditor->toPlainText(), QString("Notiz eins"));
        QCOMPARE(changed.count(), 1);

        changed.clear();
        // Choosing -1 returns false and sends no signal, yet it takes effect: there is no current
        // row any more and the widgets are emptied.
        QVERIFY(!form.mapper.setCurrentRow(-1));
        QCOMPARE(form.mapper.currentRow(), -1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(form.weather->text(), QString());
        QCOMPARE(form.progress->toPlainText(), QString());
        QVERIFY(!form.printNotice->isChecked());
        QCOMPARE(form.noticeEditor->toPlainText(), QString());

        // The row count is one past the last row, here 2 with the rows 0 and 1, and is refused
        // without a signal.
        QVERIFY(!form.mapper.setCurrentRow(form.reports->rowCount()));
        QCOMPARE(changed.count(), 0);
        QVERIFY(form.mapper.setCurrentRow(form.reports->rowCount() - 1));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 1);
        QCOMPARE(form.mapper.property("currentRow").toInt(), 1);
        QCOMPARE(form.weather->text(), QString("Regen"));

        // A row that the model loses is no longer current.
        QVERIFY(form.reports->removeRows(1, 1));
        QVERIFY(form.reports->submitAllFetched());
        QCOMPARE(form.mapper.currentRow(), -1);
        // Without a current row there is nowhere to write to, so submit returns false.
        QVERIFY(!form.mapper.submit());
    }

    // Leaving an HTML field writes only its own changed field; the cursor, the selection and
    // the scroll position stay where they were.
    void htmlFieldKeepsItsPlace()
    {
        ReportForm form;
        QVERIFY(form.mapper.setCurrentRow(0));
        QTextEdit *edit = form.progress;
        QTextCursor cursor(edit->document());
        // Sixty lines are added after the stored word, Zeile 0 to Zeile 59, so that the text is
        // far taller than the field.
        cursor.movePosition(QTextCursor::End);
        for (int line = 0; line < 60; ++line)
            cursor.insertText(QStringLiteral("\nZeile %1").arg(line));
        // A small field that scrolls.
        edit->setFixedHeight(80);
        form.window.resize(300, 400);
        // The layout and the scroll range are worked out when the window is shown and its events
        // are processed. Before that the scroll bar may have no range.
        form.window.show();
        QCoreApplication::processEvents();
        // The first word takes positions 0 to 10 and Zeile 0 takes 12 to 18, with a line break
        // after each. A selection from 20 to 35 therefore covers exactly Zeile 1 and Zeile 2.
        cursor.setPosition(20);
        cursor.setPosition(35, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        QScrollBar *scroll = edit->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        // The middle of the range, so that a jump to the top or to the bottom would both be
        // noticed.
        scroll->setValue(scroll->maximum() / 2);
        const int scrollValue = scroll->value();
        QVERIFY(scrollValue > 0);

        leave(edit);
        QVERIFY(form.plainText(0, "progress").contains("Zeile 59"));
        // The changed cell is marked in the model; the other fields of this report and the same
        // field of the other report are not.
        QVERIFY(form.dirty(0, "progress"));
        QVERIFY(!form.dirty(0, "env_weather1"));
        QVERIFY(!form.dirty(0, "notice"));
        QVERIFY(!form.dirty(1, "progress"));
        // Anchor and position are checked separately, so a selection restored in the opposite
        // direction would fail.
        QCOMPARE(edit->textCursor().anchor(), 20);
        QCOMPARE(edit->textCursor().position(), 35);
        QCOMPARE(scroll->value(), scrollValue);
        // The field shows what the model holds.
        QTextEdit shown;
        // toHtml includes the font of the document, so the comparison needs the same font in both
        // editors.
        shown.setFont(edit->font());
        shown.setHtml(form.stored(0, "progress").toString());
        QCOMPARE(edit->toHtml(), shown.toHtml());

        // A cursor without selection stays too.
        cursor = edit->textCursor();
        // Position 7 lies behind "Erdarbe". The inserted X gives "ErdarbeXiten" and moves the
        // cursor to 8, where it must still be after leaving.
        cursor.setPosition(7);
        edit->setTextCursor(cursor);
        edit->insertPlainText("X");
        leave(edit);
        QVERIFY(form.plainText(0, "progress").startsWith("ErdarbeXiten"));
        QCOMPARE(edit->textCursor().position(), 8);
        QVERIFY(!edit->textCursor().hasSelection());
    }

    void emptiedHtmlFieldStoresEmptyText()
    {
        ReportForm form;
        QVERIFY(form.mapper.setCurrentRow(0));
        QTextCursor cursor(form.progress->document());
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        // A bold format on the emptied text makes sure that leftover formatting does not count as
        // content.
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.setCharFormat(bold);
        form.progress->setTextCursor(cursor);
        // An empty QTextEdit still returns a complete HTML page. Storing that as it is would make
        // the emptied field look filled.
        QVERIFY(form.progress->toHtml().contains("<html>"));

        leave(form.progress);
        const QVariant stored = form.stored(0, "progress");
        QCOMPARE(stored.toString(), QString(""));
        // Checked on its own because a null value would also turn into an empty string and pass
        // the comparison above.
        QVERIFY(!stored.isNull());
        QVERIFY(form.reports->submitAllFetched());
        // Reads the saved row back, since an empty text could still turn into NULL on its way to
        // the database.
        const QVariant saved = form.diary.scalar("SELECT progress FROM entry WHERE id = 1");
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.toString(), QString(""));
    }

    // Widgets left without a change write nothing, also where the widget cannot show the stored
    // value exactly (markup of its own); a changed one writes only itself.
    void untouchedWidgetsWriteNothing()
    {
        ReportForm form;
        // Changes the row in the database directly, so the model has to select again before it
        // knows the new text.
        QVERIFY(form.diary.exec("UPDATE entry SET progress = '<b>fett</b>' WHERE id = 1"));
        form.reports->select();
        QVERIFY(form.mapper.setCurrentRow(0));
        // Confirms the premise: the editor turns the short markup into a full page, so comparing
        // its HTML with the stored value would report a change nobody made.
        QVERIFY(form.progress->toHtml() != form.stored(0, "progress").toString());
        for (QWidget *widget : {static_cast<QWidget *>(form.weather), static_cast<QWidget *>(form.progress),
                                static_cast<QWidget *>(form.printNotice), static_cast<QWidget *>(form.date),
                                form.notice})
            leave(widget);
        // submit succeeds although there is nothing to write.
        QVERIFY(form.mapper.submit());
        QVERIFY(!form.reports->isDirty());

        form.weather->setText("heiter");
        // Leaving one widget submits the others too: the focus event goes to progress, yet the
        // changed weather text is written. progress itself is unchanged and stays clean.
        leave(form.progress);
        QVERIFY(form.dirty(0, "env_weather1"));
        QVERIFY(!form.dirty(0, "progress"));
        // What the model took is the new starting point of the widget.
        QVERIFY(form.reports->submitAllFetched());
        QVERIFY(form.mapper.setCurrentRow(0));
        leave(form.weather);
        QVERIFY(!form.reports->isDirty());
    }

    void manualPolicyWritesOnSubmit()
    {
        ReportForm form;
        // Replaces the AutoSubmit policy that ReportForm sets.
        form.mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
        QCOMPARE(form.mapper.property("submitPolicy").toInt(), int(QDataWidgetMapper::ManualSubmit));
        QVERIFY(form.mapper.setCurrentRow(1));
        form.weather->setText("Schnee");
        form.printNotice->setChecked(true);
        form.noticeEditor->setPlainText("Neue Notiz");
        // With the manual policy, leaving a widget writes nothing; the edits wait in the widgets
        // until submit.
        leave(form.weather);
        leave(form.notice);
        QCOMPARE(form.stored(1, "env_weather1").toString(), QString("Regen"));
        QVERIFY(!form.reports->isDirty());

        // One submit writes all three edited widgets of row 1, the notice through its inner
        // editor. The untouched progress field and the other report stay clean.
        QVERIFY(form.mapper.submit());
        QCOMPARE(form.stored(1, "env_weather1").toString(), QString("Schnee"));
        QCOMPARE(form.stored(1, "print_notice").toBool(), true);
        QCOMPARE(form.plainText(1, "notice"), QString("Neue Notiz"));
        QVERIFY(!form.dirty(1, "progress"));
        QVERIFY(!form.dirty(0, "env_weather1"));
    }

    void leavingForAPopupWritesNothing()
    {
        ReportForm form;
        QVERIFY(form.mapper.setCurrentRow(0));
        form.weather->setText("bewölkt");
        // A popup such as a context menu takes the focus for a moment while the user is still
        // editing, so this reason does not count as leaving.
        leave(form.weather, Qt::PopupFocusReason);
        QCOMPARE(form.stored(0, "env_weather1").toString(), QString("sonnig"));
        QVERIFY(!form.reports->isDirty());
        // The typed text has outlived the popup and is written once the field is really left.
        leave(form.weather, Qt::MouseFocusReason);
        QCOMPARE(form.stored(0, "env_weather1").toString(), QString("bewölkt"));
    }

    void modelChangesReachOnlyTheirWidgets()
    {
        ReportForm form;
        QVERIFY(form.mapper.setCurrentRow(0));
        // Text typed but not yet written. A refill of this widget would replace it, which makes an
        // unwanted refill visible.
        form.weather->setText("getippt");
        // Neither a change to the same column in another report nor one to an unmapped column of
        // the current report may touch the widget.
        form.reports->setValueAt(1, "env_weather1", "anderer Bericht");
        form.reports->setValueAt(0, "env_weather2", "andere Spalte");
        QCOMPARE(form.weather->text(), QString("getippt"));
        // A change to the very cell the widget is mapped to does replace the typed text.
        form.reports->setValueAt(0, "env_weather1", "neu");
        QCOMPARE(form.weather->text(), QString("neu"));
    }

    void anotherModelDropsTheMappings()
    {
        ReportForm form;
        QVERIFY(form.mapper.setCurrentRow(0));
        // A second model over the same table, so row 1 exists in it as well and the result cannot
        // depend on missing rows.
        auto *other = new KAVSqlTableModel(KAVSqlTableModel::KindMeta, form.doc, form.doc->connection());
        other->setEditStrategy(QSqlTableModel::OnManualSubmit);
        other->setTable("entry");
        QVERIFY(other->select());
        form.mapper.setModel(other);
        QCOMPARE(form.mapper.model(), other);
        QCOMPARE(form.mapper.currentRow(), 0);
        // With the mappings gone, leaving the widget writes to neither the old nor the new model.
        form.weather->setText("ungebunden");
        leave(form.weather);
        QVERIFY(!form.reports->isDirty());
        QVERIFY(!other->isDirty());
        // The row can still be changed, but without mappings it does not fill any widget.
        QVERIFY(form.mapper.setCurrentRow(1));
        QCOMPARE(form.weather->text(), QString("ungebunden"));
        // The old model's changes no longer reach the widgets.
        form.reports->setValueAt(0, "env_weather1", "alt");
        QCOMPARE(form.weather->text(), QString("ungebunden"));
    }

    void destroyedWidgetsAreSkipped()
    {
        ReportForm form;
        QVERIFY(form.mapper.setCurrentRow(0));
        // Deletes mapped widgets behind the back of the mapper, including the inner editor of
        // notice. Filling, submitting and clearing must pass over them and still serve the
        // remaining ones.
        delete form.progress;
        delete form.notice;
        QVERIFY(form.mapper.setCurrentRow(1));
        QCOMPARE(form.weather->text(), QString("Regen"));
        form.weather->setText("Hagel");
        QVERIFY(form.mapper.submit());
        QCOMPARE(form.stored(1, "env_weather1").toString(), QString("Hagel"));
        QVERIFY(!form.mapper.setCurrentRow(-1));
        QCOMPARE(form.weather->text(), QString());
    }

    // The inner editor of a rich-text widget comes from the installed lookup when there is one.
    void richTextEditorLookup()
    {
        ReportForm form;
        auto *toolbarEdit = new QTextEdit(form.notice);
        // Taking the editor out and putting it back moves it behind toolbarEdit in the list of
        // children. A plain findChild then returns toolbarEdit, which is the case where the lookup
        // is needed.
        form.noticeEditor->setParent(nullptr);
        form.noticeEditor->setParent(form.notice);
        QCOMPARE(form.notice->findChild<QTextEdit *>(), toolbarEdit);
        QTextEdit *wanted = form.noticeEditor;
        // Gives the wanted editor for its own container and null for any other widget.
        KAVDataWidgetMapper::setRichTextEditorLookup(
            [wanted](QWidget *widget) { return widget == wanted->parentWidget() ? wanted : nullptr; });
        QVERIFY(form.mapper.setCurrentRow(1));
        // The lookup is a static setting that holds a pointer into this form, so it is taken out
        // before the form goes away.
        KAVDataWidgetMapper::setRichTextEditorLookup(nullptr);
        QCOMPARE(form.noticeEditor->toPlainText(), QString("Notiz zwei"));
        // The editor that a plain search would have found stays empty, so the text went to the one
        // named by the lookup.
        QCOMPARE(toolbarEdit->toPlainText(), QString());
    }
};

OVX_TEST_CLASS(TestDataWidgetMapper)
#include "tst_datawidgetmapper.moc"
