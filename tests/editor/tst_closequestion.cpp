// Whether ending the program asks to save, after real key and mouse steps in the main window as
// kavdesk builds it: navigation, selection and scrolling keys, refused operations and untouched
// diaries leave nothing to save; typed text in each tab, grid cells, a dialog's OK, photos and a
// colour chosen do. The question is read through the recording port.
#include "../exchange/exchangefixture.h"
#include "diaryfixture.h"
#include "entryfixture.h"
#include "filechooser.h"
#include "kavdataexportwiring.h"
#include "kavdocument.h"
#include "kaveditorwiring.h"
#include "kaventrylistwidget.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavmasterdatawiring.h"
#include "kavphotoswiring.h"
#include "kavprintoutwiring.h"
#include "kavresources.h"
#include "kavrichtextedit.h"
#include "kavservices.h"
#include "kavshellglobals.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavwiring.h"
#include "keypresseater.h" // MAINRUN
#include "ovxtest.h"
#include "recordedboxes.h"
#include "reportactionsfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace editortest;

namespace {

const QString ChangedTitle = QStringLiteral("Dokument geändert");

QByteArray jpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Two drafts ("002" shown first in the list, "001" with a workforce row, an acceptance, a defect
// and a progress photo) as another program writes them: opening finds nothing to repair.
void writeDiary(ovxtest::DiaryFixture &diary, const QString &start)
{
    diary.insert("kav", {{"id", 1}, {"name", "Halle"}, {"entrycounter", 2}});
    diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-04"}, {"progress", "Erdarbeiten"}, {"env_weather1", "Sonne"}});
    diary.insert("entry", {{"id", 2}, {"number", "002 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-05"}, {"progress", "Schalung"}});
    diary.insert("entry_workforce", {{"id", 11}, {"entry_id", 1}, {"comment", "Rohbau"}, {"person_count", 3}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 21}, {"entry_id", 1}, {"type", 3}, {"description", "Bodenplatte"},
                                    {"pos", 1}});
    diary.insert("entry_progress", {{"id", 22}, {"entry_id", 1}, {"type", 4}, {"description", "Riss"},
                                    {"image_cnt", 0}, {"pos", 1}});
    const QByteArray picture = jpeg();
    diary.insert("image", {{"id", 9}, {"image", picture}, {"image_ct", "image/jpeg"}, {"image_width", 64},
                           {"image_height", 48}, {"thumbnail", picture}, {"thumbnail_ct", "image/jpeg"},
                           {"thumbnail_width", 64}, {"thumbnail_height", 48}});
    diary.insert("entry_photo", {{"id", 41}, {"entry_id", 1}, {"pos", 1}, {"type", 1}, {"photo_image_id", 9},
                                 {"caption", "Baugrube"}, {"date", "2024-03-04"}, {"relation_id", -1}});
    if (start == QLatin1String("refusing"))
        diary.exec("CREATE TRIGGER refuse_photo_delete BEFORE DELETE ON entry_photo "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    if (start == QLatin1String("earlier version")) {
        // A finished report of version 0.1: opening stores the companies it names with it.
        diary.exec("INSERT INTO meta (key, value) VALUES ('fileversion', '0.1')");
        diary.exec("UPDATE entry SET locked = 1, number = '001' WHERE id = 1");
    }
}

// The main window as kavdesk builds it, with a diary another program wrote opened, or with the
// untitled diary it starts with.
class Window
{
public:
    explicit Window(const QString &start)
    {
        kavWirePrintout();
        kavWireMasterData();
        kavWireDataExport();
        kavWirePhotos();
        installReportActions();
        kavWireSubsystems(QCoreApplication::applicationDirPath());
        kavWireReportEditor();
        if (start != QLatin1String("untitled")) {
            writeDiary(diary, start);
            diary.close();
        }
        window = std::make_unique<KAVMainWindow>();
        kavSetMainWindow(window.get());
        window->show();
        if (start != QLatin1String("untitled"))
            opened = window->openDocument(diary.path(), false, true) == ovx::OpenResult::Opened;
        else
            opened = window->document()->isValid();
        QCoreApplication::processEvents();
        qApp->installEventFilter(&keys); // MAINRUN
    }
    ~Window()
    {
        qApp->removeEventFilter(&keys); // MAINRUN
        window->closeDocument(false);
        window.reset();
        kavSetMainWindow(nullptr);
    }

    ovxtest::DiaryFixture diary;
    std::unique_ptr<KAVMainWindow> window;
    bool opened = false;
    KeyPressEater keys; // MAINRUN
};

// Runs the steps one by one from the event loop, so that a step that opens a modal dialog lets
// the following steps work in it. Steps: "click:<name>" a mouse click into the widget of that
// object name (a modal dialog's first, then the window's); "key:<keys>" a key on the widget
// with the focus; "type:<text>"; "tab:<n>" a click on a tab of the report form; "list:<row>"
// a click on a row of the report list (by its place, or "list:001" by its number); "cell:<grid>:<row>:<column>" a click on a grid cell,
// "dblcell:…" a double click; "plus:<grid>", "minus:<grid>" its buttons; "action:<name>" a click on the command's tool button (or the
// command, where it has none); "text:<button text>" a click on the button of that text in the
// modal dialog; "answer:<Ok|Yes|No>" the answer to the next message box; "colour:<#rrggbb>"
// typed into the colour picker's HTML field; "photo" and "exchange" make the file chooser give
// the photo or the exchange file (and its folder where a folder is chosen).
class Steps : public QObject
{
public:
    Steps(Window &window, ovxtest::RecordedBoxes &boxes, const QStringList &steps, const QString &photo,
          const QString &exchange)
        : m_window(window)
        , m_boxes(boxes)
        , m_steps(steps)
        , m_photo(photo)
        , m_exchange(exchange)
    {
    }
    void start() { QTimer::singleShot(0, this, [this] { next(); }); }
    bool done() const { return m_index >= m_steps.size() && m_finished; }
    QString failure;

private:
    void next()
    {
        if (m_index >= m_steps.size()) {
            m_finished = true;
            return;
        }
        const QString step = m_steps.at(m_index++);
        // Scheduled first: a step that runs a modal dialog returns only when the dialog closes.
        QTimer::singleShot(20, this, [this] { next(); });
        if (!run(step) && failure.isEmpty())
            failure = QStringLiteral("step failed: ") + step;
    }

    QWidget *widget(const QString &name) const
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (modal->objectName() == name)
                return modal;
            if (auto *found = modal->findChild<QWidget *>(name))
                return found;
        }
        return m_window.window->findChild<QWidget *>(name);
    }

    // Where a click into a field lands: the text of a rich-text field, a line edit inside.
    static QWidget *clickTarget(QWidget *widget)
    {
        if (auto *rich = qobject_cast<KAVRichTextEdit *>(widget))
            return rich->editor()->viewport();
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
            return area->viewport();
        if (!qobject_cast<QLineEdit *>(widget)) {
            if (auto *line = widget->findChild<QLineEdit *>())
                return line;
        }
        return widget;
    }

    static QWidget *keyTarget()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        if (QWidget *focus = QApplication::focusWidget())
            return focus;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        return QApplication::activeWindow();
    }

    static bool keys(const QString &text)
    {
        QWidget *target = keyTarget();
        if (!target)
            return false;
        if (text == QLatin1String("Alt")) {
            QTest::keyClick(target, Qt::Key_Alt, Qt::AltModifier);
            return true;
        }
        const QKeySequence sequence(text);
        if (sequence.isEmpty())
            return false;
        const int combined = sequence[0];
        QTest::keyClick(target, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        return true;
    }

    bool clickCell(const QStringList &parts, bool twice)
    {
        auto *grid = qobject_cast<QAbstractItemView *>(widget(parts.value(1)));
        if (!grid || !grid->model())
            return false;
        int column = parts.value(3).toInt();
        if (auto *table = qobject_cast<KAVTableView *>(grid)) {
            if (KAVSqlTableModel *model = table->tableModel(); model && model->fieldIndex(parts.value(3)) >= 0)
                column = model->fieldIndex(parts.value(3));
        }
        const QModelIndex index = grid->model()->index(parts.value(2).toInt(), column);
        if (!index.isValid())
            return false;
        grid->scrollTo(index);
        const QPoint at = grid->visualRect(index).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        return true;
    }

    bool run(const QString &step)
    {
        const QStringList parts = step.split(QLatin1Char(':'));
        const QString verb = parts.first();
        const QString arg = step.mid(verb.size() + 1);
        if (verb == QLatin1String("click")) {
            QWidget *found = widget(arg);
            if (!found)
                return false;
            QWidget *target = clickTarget(found);
            if (auto *button = qobject_cast<QAbstractButton *>(target))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(qMin(8, target->width() / 2), target->height() / 2));
            return true;
        }
        if (verb == QLatin1String("key"))
            return keys(arg);
        if (verb == QLatin1String("type")) {
            QWidget *target = keyTarget();
            if (!target)
                return false;
            QTest::keyClicks(target, arg);
            return true;
        }
        if (verb == QLatin1String("tab")) {
            auto *tabs = m_window.window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            QTabBar *bar = tabs ? tabs->tabBar() : nullptr;
            if (!bar)
                return false;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(arg.toInt()).center());
            return true;
        }
        if (verb == QLatin1String("list")) {
            auto *list = m_window.window->findChild<KAVEntryListWidget *>();
            KAVTableView *view = list ? list->tableView() : nullptr;
            if (!view || !view->model())
                return false;
            // A row by its number, or by its place.
            QModelIndex index = view->model()->index(arg.toInt(), 0);
            for (int row = 0; arg.size() == 3 && row < view->model()->rowCount(); ++row) {
                for (int column = 0; column < view->model()->columnCount(); ++column) {
                    const QModelIndex cell = view->model()->index(row, column);
                    if (!view->isColumnHidden(column) && cell.data().toString().startsWith(arg))
                        index = cell;
                }
            }
            if (!index.isValid())
                return false;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            return true;
        }
        if (verb == QLatin1String("cell") || verb == QLatin1String("dblcell"))
            return clickCell(parts, verb == QLatin1String("dblcell"));
        if (verb == QLatin1String("action")) {
            QAction *action = m_window.window->form().action(arg);
            if (!action)
                return false;
            for (QToolBar *bar : m_window.window->findChildren<QToolBar *>()) {
                if (QWidget *button = bar->widgetForAction(action); button && button->isVisible()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return true;
                }
            }
            action->trigger();
            return true;
        }
        if (verb == QLatin1String("text")) {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return false;
            for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
                if (button->isVisible() && button->text().remove(QLatin1Char('&')) == arg) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return true;
                }
            }
            return false;
        }
        if (verb == QLatin1String("plus") || verb == QLatin1String("minus")) {
            QWidget *grid = widget(arg);
            const QString tip = verb == QLatin1String("plus") ? QStringLiteral("Eintrag hinzufügen")
                                                              : QStringLiteral("Eintrag entfernen");
            for (QAbstractButton *button : grid ? grid->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
                if (button->toolTip() == tip) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return true;
                }
            }
            return false;
        }
        if (verb == QLatin1String("answer")) {
            if (arg.size() == 1 && arg.at(0).isDigit())
                m_boxes.answerCustom(arg.toInt());
            else if (arg == QLatin1String("Ok"))
                m_boxes.answer(ovx::BoxButton::Ok);
            else if (arg == QLatin1String("Yes"))
                m_boxes.answer(ovx::BoxButton::Yes);
            else
                m_boxes.answer(ovx::BoxButton::No);
            return true;
        }
        if (verb == QLatin1String("colour")) {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
                if (field->text().startsWith(QLatin1Char('#'))) {
                    field->setFocus();
                    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(field, arg);
                    return true;
                }
            }
            return false;
        }
        if (verb == QLatin1String("photo")) {
            ovx::setFileChooser([this](const ovx::FileChoice &) { return m_photo; });
            return true;
        }
        if (verb == QLatin1String("exchange")) {
            const QString folder = QFileInfo(m_exchange).absolutePath();
            ovx::setFileChooser([this, folder](const ovx::FileChoice &choice) {
                return choice.kind == ovx::FileChoice::Folder ? folder : m_exchange;
            });
            return true;
        }
        return false;
    }

    Window &m_window;
    ovxtest::RecordedBoxes &m_boxes;
    QStringList m_steps;
    QString m_photo;
    QString m_exchange;
    int m_index = 0;
    bool m_finished = false;
};

} // namespace

class TestCloseQuestion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init() { ovxtest::clearSettings(); }
    void cleanup()
    {
        ovx::setFileChooser({});
        kavServices() = KAVServices();
        KAVEntryWidget::setReportCommandsFactory({});
    }

    void exitAsksOnlyAfterChanges_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("asks");
        const QString saved = QStringLiteral("saved");
        // Nothing changed: nothing is asked.
        QTest::newRow("opened, untouched") << saved << QStringList{} << false;
        QTest::newRow("new untitled, untouched") << "untitled" << QStringList{} << false;
        QTest::newRow("new untitled, Alt and Ctrl+Tab")
            << "untitled" << QStringList{"click:entrydataEnvWeather1", "key:Alt", "key:Ctrl+Tab"} << false;
        QTest::newRow("click into a text, Ctrl+Tab")
            << saved << QStringList{"click:entrydataEnvWeather1", "key:Ctrl+Tab", "key:Ctrl+Tab"} << false;
        QTest::newRow("Tab, Shift+Tab through the fields")
            << saved << QStringList{"click:entrydataEnvWeather1", "key:Tab", "key:Tab", "key:Backtab", "key:Tab"}
            << false;
        QTest::newRow("cursor, Home, End, page keys in a text")
            << saved
            << QStringList{"click:entrydataProgress", "key:End", "key:Home", "key:Right", "key:Left", "key:PgDown",
                           "key:PgUp", "key:Ctrl+End", "key:Shift+Left", "key:Ctrl+C", "key:Escape"}
            << false;
        QTest::newRow("new untitled, exchange file refused in its new diary")
            << "untitled" << QStringList{"exchange", "answer:1", "answer:Ok", "action:actionExchangeReport"} << false;
        QTest::newRow("Down and Up in the report list")
            << saved << QStringList{"list:0", "key:Down", "key:Up", "key:Down", "key:End", "key:Home"} << false;
        QTest::newRow("a text, then the report list, Down")
            << saved << QStringList{"click:entrydataEnvWeather1", "list:1", "key:Down", "key:Up"} << false;
        QTest::newRow("tabs clicked, arrows in a grid")
            << saved
            << QStringList{"list:001", "tab:1", "cell:entrydataWorkforce:0:comment", "key:Down", "key:Up", "key:Right", "tab:2",
                           "tab:0"}
            << false;
        QTest::newRow("grid cell opened and left with Escape")
            << saved << QStringList{"list:001", "tab:1", "dblcell:entrydataWorkforce:0:comment", "key:Escape"} << false;
        QTest::newRow("photo removal refused")
            << "refusing"
            << QStringList{"list:001", "click:pushButtonPhotos1", "cell:tableViewImages:0:caption", "answer:Ok",
                           "click:toolButtonRemoveImages", "click:pushButtonOk"}
            << false;
        QTest::newRow("photos looked at, OK")
            << saved << QStringList{"list:001", "click:pushButtonPhotos1", "cell:tableViewImages:0:caption", "key:Down",
                                    "click:pushButtonOk"}
            << false;
        QTest::newRow("project data, typed, Cancel")
            << saved
            << QStringList{"action:actionSettingsProjectData", "click:lineEditProjectNumber", "type:42",
                           "click:pushButtonCancel"}
            << false;
        // Opening that really changed the file asks.
        QTest::newRow("earlier version, opened untouched") << "earlier version" << QStringList{} << true;
        // Every real edit asks.
        QTest::newRow("typed into weather") << saved << QStringList{"click:entrydataEnvWeather1", "type:Regen"} << true;
        QTest::newRow("typed into the progress text")
            << saved << QStringList{"click:entrydataProgress", "key:End", "type: und Aushub"} << true;
        QTest::newRow("typed into a time")
            << saved << QStringList{"click:entrydataEnvTime", "key:Ctrl+A", "type:0930", "key:Tab"} << true;
        QTest::newRow("new untitled, typed") << "untitled" << QStringList{"click:entrydataEnvWeather1", "type:Nebel"}
                                             << true;
        QTest::newRow("typed into a grid cell on the persons tab")
            << saved
            << QStringList{"list:001", "tab:1", "dblcell:entrydataWorkforce:0:comment", "key:Ctrl+A", "type:Ausbau",
                           "key:Return"}
            << true;
        QTest::newRow("typed into a grid cell on the problems tab")
            << saved
            << QStringList{"list:001", "tab:2", "dblcell:entrydataDfcy:0:description", "key:End", "type: am Sockel",
                           "key:Return"}
            << true;
        QTest::newRow("typed into the notes tab")
            << saved << QStringList{"tab:4", "click:entrydataNotice", "type:Besprechung"} << true;
        QTest::newRow("typed into the sequence tab")
            << saved << QStringList{"tab:3", "click:entrydataIntervention", "type:Umplanung"} << true;
        QTest::newRow("check box clicked")
            << saved << QStringList{"tab:4", "click:entrydataPrintNotice"} << true;
        QTest::newRow("colour chosen")
            << saved
            << QStringList{"click:entrydataProgress", "key:Ctrl+A", "click:btnForegroundColor", "colour:#c00000",
                           "text:OK"}
            << true;
        QTest::newRow("photo added")
            << saved << QStringList{"list:001", "photo", "click:pushButtonPhotos1", "click:toolButtonAddImages",
                                    "click:pushButtonOk"}
            << true;
        QTest::newRow("photo caption typed")
            << saved
            << QStringList{"list:001", "click:pushButtonPhotos1", "dblcell:tableViewImages:0:caption", "key:End",
                           "type: Nord", "key:Return", "click:pushButtonOk"}
            << true;
        QTest::newRow("project data, typed, OK")
            << saved
            << QStringList{"action:actionSettingsProjectData", "click:lineEditProjectNumber", "type:42",
                           "click:pushButtonOk"}
            << true;
        QTest::newRow("grid row removed")
            << saved << QStringList{"list:001", "tab:1", "cell:entrydataWorkforce:0:comment", "answer:Yes",
                                    "minus:entrydataWorkforce"}
            << true;
        QTest::newRow("new report") << saved << QStringList{"action:actionEntryNew"} << true;
    }
    void exitAsksOnlyAfterChanges()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(bool, asks);
        const QString photo = ovxtest::freshDir(QStringLiteral("photo")) + QStringLiteral("/Nordseite.jpg");
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg()) > 0);
        file.close();
        ovxtest::RecordedBoxes boxes;
        Window window(start);
        QVERIFY(window.opened);
        boxes.asked.clear();
        // An exchange file whose owner is new here, and which the import refuses as a whole.
        const QString exchange = ovxtest::freshDir(QStringLiteral("exchange"))
                                 + QStringLiteral("/Baustelle.2016-05-04T10-22-33.qkz");
        {
            exchangetest::ExchangeFile file(exchange, QStringLiteral("Baustelle.qk2"),
                                            QDateTime(QDate(2016, 5, 4), QTime(10, 22, 33)));
            file.addProject(1, QStringLiteral("Halle"));
            file.addCompany(5, 2, QStringLiteral("Maurer GmbH"));
            QVERIFY(file.exec(QStringLiteral("DROP TABLE entry")));
        }
        Steps driver(window, boxes, steps, photo, exchange);
        driver.start();
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 30000);
        QVERIFY2(driver.failure.isEmpty(), qPrintable(driver.failure));
        const QStringList before = boxes.titles();
        QVERIFY2(!before.contains(ChangedTitle), qPrintable(before.join(QLatin1Char('|'))));
        boxes.answers.clear();
        // Exit: the question's escape button (Abbrechen) keeps the window open.
        window.window->form().action(QStringLiteral("actionFileExit"))->trigger();
        const QStringList titles = boxes.titles().mid(before.size());
        QCOMPARE(titles.contains(ChangedTitle), asks);
        QCOMPARE(window.window->isVisible(), !titles.isEmpty());
    }
};

OVX_TEST_CLASS(TestCloseQuestion)
#include "tst_closequestion.moc"
