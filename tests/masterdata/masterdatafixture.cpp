/*
 * Opens the main window on a new diary and gives tests two ways into it: commands triggered
 * through the window's actions, and SQL on the diary's own connection. The constructor wires the
 * report form and the master-data dialogs before it builds the window, then takes the document
 * from that window, so the raw pointer doc must not be used once window is reset. Statements from
 * scalar(), column() and exec() pass through run(), which logs a failure and returns false.
 * Between tests, cleanup() resets the process-wide services, dialog runner and file chooser.
 */
#include "masterdatafixture.h"
#include "actionnamed.h"

#include "dialogrunner.h"
#include "diaryfixture.h"
#include "filechooser.h"
#include "kavdocument.h"
#include "kavtableids.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kavmainwindow.h"
#include "kavmasterdatawiring.h"
#include "kavprojectdatawidget.h"
#include "kavresources.h"
#include "fakeservices.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"

#include <QAction>
#include <QLocale>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace mdtest {

namespace {
// Binds the values to the ? marks from left to right. A failed prepare or execution is logged with
// the statement and the driver's error, so it leaves a trace even where the caller drops the
// result.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}
} // namespace

WindowFixture::WindowFixture()
{
    kavWireReportEditor();
    kavWireMasterData();
    window = std::make_unique<KAVMainWindow>();
    doc = window->document();
    if (!doc->create())
        qWarning("no diary");
}

WindowFixture::~WindowFixture()
{
    // The runner goes first: it may refer to locals of a test, and closing the diary must not call
    // into it.
    ovx::setDialogRunner({});
    if (doc && doc->isValid())
        doc->close();
    window.reset();
    KAVDocument::closeDocumentConnection();
}

KAVProjectDataWidget *WindowFixture::projectData() const
{
    return window->findChild<KAVProjectDataWidget *>();
}

void WindowFixture::trigger(const char *action)
{
    ovxtest::actionNamed(window->form().actions(), action)->trigger();
}

// The script stays installed for the whole command, so it also receives dialogs opened from within
// the first one.
void WindowFixture::triggerWith(const char *action, const std::function<int(QDialog *)> &script)
{
    ovx::setDialogRunner(script);
    trigger(action);
    ovx::setDialogRunner({});
}

QVariant WindowFixture::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(doc->connection());
    // A failed statement and an empty result both give an invalid QVariant, which toInt() reads as
    // 0; the logged warning tells them apart.
    if (!run(query, sql, values) || !query.next())
        return QVariant();
    return query.value(0);
}

QStringList WindowFixture::column(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(doc->connection());
    QStringList texts;
    if (!run(query, sql, values))
        return texts;
    while (query.next())
        texts << query.value(0).toString();
    return texts;
}

bool WindowFixture::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(doc->connection());
    return run(query, sql, values);
}

QVariant WindowFixture::kav(const char *column)
{
    // Column names are the test's own literals.
    return scalar(QStringLiteral("SELECT %1 FROM kav WHERE id = 1").arg(QString::fromLatin1(column)));
}

int WindowFixture::addCompany(int category, const QVariantMap &fields)
{
    const int id = KAVTableIds::readIdCounter(doc->connection(), QStringLiteral("company"));
    KAVTableIds::writeIdCounter(doc->connection(), QStringLiteral("company"), id);
    QStringList columns{QStringLiteral("id"), QStringLiteral("category"), QStringLiteral("pos")};
    QVariantList values{id, category, id};
    // Fields missing from the map are stored as empty text, not NULL.
    for (const char *name : {"type", "firstname", "lastname", "company", "street", "plz", "city", "telephone",
                                "telefax", "mobile", "email"}) {
        columns << name;
        values << fields.value(name, QString(""));
    }
    // One mark per column: 3 fixed and 11 named columns make 14 marks for 14 values.
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    exec(QStringLiteral("INSERT INTO company (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')), values);
    for (KAVSqlTableModel *model : {doc->models().modelCompany1(), doc->models().modelCompany2()}) {
        model->select();
        model->fetchAll();
    }
    return id;
}

void WindowFixture::nameInReport(int companyId)
{
    const int entryId = scalar(QStringLiteral("SELECT MIN(id) FROM entry")).toInt();
    // The offset of 900 gives each company its own row id: company 4 is named by row 904.
    exec(QStringLiteral("INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) VALUES (?, ?, ?, '', 1)"),
         {900 + companyId, entryId, companyId});
}

void MasterDataTestCase::initTestCase()
{
    kavInitResources();
}

void MasterDataTestCase::init()
{
    ovxtest::clearSettings();
    // The program in German, the personal-data notice switched off (tests that want it turn
    // it on).
    QSettings settings;
    settings.setValue(QStringLiteral("language"), 42);
    settings.setValue(QStringLiteral("Messages/dontShowDataProtectionMsg"), true);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Also run before each test, so the first one starts from the same reset state as those that
    // follow.
    cleanup();
}

void MasterDataTestCase::cleanup()
{
    kavServices() = KAVServices();
    ovx::setDialogRunner({});
    ovx::setFileChooser({});
}

} // namespace mdtest
