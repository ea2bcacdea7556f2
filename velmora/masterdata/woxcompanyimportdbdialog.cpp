/*
 * Reads the companies of another database into memory, lets the user tick them and appends the
 * ticked ones to the open project. openImportDatabase has to succeed before the dialog is worth
 * showing: it opens the file under a connection name of its own, checks the table company, reads
 * the rows, fills the check table and closes the file. The helpers in between find the connection
 * by that name instead of passing a handle along. From then on m_sourceCompanies is the source of
 * the import, and a table row stands for the entry with the same index, so reordering either of
 * them would import the wrong companies.
 */
#include "woxcompanyimportdbdialog.h"

#include "windowport.h"
#include "ovxcompanyrows.h"
#include "ovxdocfiles.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "ovxerrorboxes.h"
#include "ovxwidgethelpers.h"
#include "woxhelpers.h"
#include "woxproject.h"
#include "woxprojectrecords.h"
#include "woxsqltablemodel.h"
#include "woxtooltips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// A named connection stays apart from Qt's default one. The name can serve one open file at a
// time, which is why each way out of openImportDatabase after a successful open removes it again.
const QString ConnectionName = QStringLiteral("IMPORTDB");
// The texts of a row, in the order of the table's columns 1 to 11.
const QStringList &textColumns()
{
    // The order is shared by the SELECT, the rows in m_sourceCompanies and the rows written at
    // import. Entry n stands in table column n + 1: "company" is entry 3 and column 4. A change
    // here needs the same change in the headers of fillTable.
    static const QStringList columns{QStringLiteral("type"),      QStringLiteral("firstname"), QStringLiteral("lastname"),
                                     QStringLiteral("company"),   QStringLiteral("street"),    QStringLiteral("plz"),
                                     QStringLiteral("city"),      QStringLiteral("telephone"), QStringLiteral("telefax"),
                                     QStringLiteral("mobile"),    QStringLiteral("email")};
    return columns;
}
constexpr int CheckColumn = 0;

// Push buttons in a QDialog are auto-default unless told otherwise and would take Enter when
// focused. With that off, Enter goes to the button marked as default, here Import, and the space
// bar presses the focused one.
QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The cell holds a container with the check box inside, so the box has to be searched for. Null
// when the row has no cell widget; callers test for it.
QCheckBox *checkBoxOf(QTableWidget *table, int row)
{
    QWidget *cell = table->cellWidget(row, CheckColumn);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}
} // namespace

// Leaves the table without rows; they come from openImportDatabase. The project pointer may be
// null, which slot_pbImport_clicked handles.
WOXCompanyImportDBDialog::WOXCompanyImportDBDialog(WOXProject *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_project(project)
{
    setObjectName(QStringLiteral("WOXCompanyImportDBDialog"));
    setWindowTitle(tr("Zuordnung zur Firmenliste"));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-vq.ico")));
    resize(597, 544);
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(tr("Gewerke/Baufirmen"), this);
    box->setObjectName(QStringLiteral("gbxSelectCompanies"));
    auto *boxLayout = new QVBoxLayout(box);
    auto *selection = new QHBoxLayout;
    m_pbSelectAll = button(QStringLiteral("pbSelectAllCompanies"), tr("Alle auswählen"), box);
    m_pbClearSelection = button(QStringLiteral("pbClearCompanySelection"), tr("Auswahl aufheben"), box);
    selection->addStretch();
    selection->addWidget(m_pbSelectAll);
    selection->addWidget(m_pbClearSelection);
    boxLayout->addLayout(selection);
    m_table = new QTableWidget(box);
    m_table->setObjectName(QStringLiteral("twSelectCompanies"));
    boxLayout->addWidget(m_table);
    layout->addWidget(box);
    layout->addSpacing(10);
    auto *buttons = new QHBoxLayout;
    m_pbImport = button(QStringLiteral("pbImport"), tr("&Importieren"), this);
    m_pbImport->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")));
    m_pbImport->setDefault(true);
    m_pbCancel = button(QStringLiteral("pbCancel"), tr("&Abbrechen"), this);
    m_pbCancel->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-datei-beenden.png")));
    buttons->addStretch();
    buttons->addWidget(m_pbImport);
    buttons->addWidget(m_pbCancel);
    layout->addLayout(buttons);
    setTabOrder(m_pbImport, m_pbCancel);

    prepareTickTable(m_table);
    connect(m_pbSelectAll, &QPushButton::clicked, this, &WOXCompanyImportDBDialog::slot_pbSelectAllCompanies_clicked);
    connect(m_pbClearSelection, &QPushButton::clicked, this,
            &WOXCompanyImportDBDialog::slot_pbClearCompanySelection_clicked);
    connect(m_pbImport, &QPushButton::clicked, this, &WOXCompanyImportDBDialog::slot_pbImport_clicked);
    connect(m_pbCancel, &QPushButton::clicked, this, &WOXCompanyImportDBDialog::slot_pbCancel_clicked);
    setHelpToolTips();
}

// The leading :: calls the free function; without it the name would find this member, which takes
// no arguments.
void WOXCompanyImportDBDialog::setHelpToolTips()
{
    if (!helpToolTipsActive())
        setToolTip(QString());
    ::setHelpToolTips({{m_pbSelectAll, 228}, {m_pbClearSelection, 229}, {m_table, 230}, {m_pbCancel, 231},
                       {m_pbImport, 232}});
}

// Works in fixed steps, each with its own result: NoFile for an empty path, CannotOpen,
// NoCompanyTable, ListUnreadable, Empty, and Read when the table is filled. NoFile comes back
// without a message, as does ListUnreadable for an unknown kind. After a successful open, each
// return is preceded by closeImportDatabase.
ovx::CompanyImportResult WOXCompanyImportDBDialog::openImportDatabase(const QString &path, int kind)
{
    if (path.isEmpty())
        return ovx::CompanyImportResult::NoFile;
    // Another kind keeps the icon set in the constructor and is turned down further below.
    if (kind == Diary)
        setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-oq.ico")));
    else if (kind == ProjectFile)
        setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-vq.ico")));
    // What stands beside the file for SQLite to read as part of it is looked at first.
    QString error = OvxDocFiles::databaseRefusal(path);
    // Stays false both when the file is refused beforehand and when SQLite cannot open it; the two
    // cases share one message, with the reason in error.
    bool opened = false;
    if (error.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
        db.setDatabaseName(path);
        // Only read: the other file stays exactly as it was, and a missing file is not created.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        opened = db.open();
        if (!opened) {
            error = db.lastError().driverText();
            // The handle has to let go of the connection before removeDatabase, or Qt warns that
            // it is still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(ConnectionName);
        }
    }
    if (!opened) {
        ovx::warning(nullptr, tr("Datenbankfehler"), tr("Fehler beim Öffnen der Import-Datenbank:\n%1").arg(error));
        return ovx::CompanyImportResult::CannotOpen;
    }
    if (!checkCompanyTable(kind)) {
        closeImportDatabase();
        return ovx::CompanyImportResult::NoCompanyTable;
    }
    // The kind is tested first, so readCompanies never runs with a value that its else branch
    // would take for a diary.
    if ((kind != ProjectFile && kind != Diary) || !readCompanies(kind)) {
        closeImportDatabase();
        return ovx::CompanyImportResult::ListUnreadable;
    }
    // Closed before the message, so the other file is not held open while the box waits for the
    // user.
    if (m_sourceCompanies.isEmpty()) {
        closeImportDatabase();
        ovx::warning(nullptr, tr("Firmen-Import"), tr("Die Firmenliste der Import-Datenbank ist leer."));
        return ovx::CompanyImportResult::Empty;
    }
    fillTable();
    closeImportDatabase();
    return ovx::CompanyImportResult::Read;
}

// Takes the column names from the CREATE statement stored in sqlite_master. The result is empty
// when a query fails as well as when there is no such table, so the caller reports both as a
// missing table. The name is compared with case: a table "Company" does not match.
QStringList WOXCompanyImportDBDialog::companyTableColumns()
{
    // The false keeps Qt from trying to open the connection. The query is local and gone at
    // return, as closeImportDatabase needs.
    QSqlQuery query(QSqlDatabase::database(ConnectionName, false));
    if (!query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type")))
        return {};
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    if (!query.exec())
        return {};
    while (query.next()) {
        if (query.value(0).toString() == QLatin1String("company"))
            return WOXProjectModels::parseColumnDefinitions(query.value(1).toString()).keys();
    }
    return {};
}

bool WOXCompanyImportDBDialog::checkCompanyTable(int kind)
{
    QSqlQuery pragma(QSqlDatabase::database(ConnectionName, false));
    // In this mode SQLite keeps the file lock taken by a read until the connection closes, instead
    // of dropping it after each statement.
    pragma.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    const QStringList columns = companyTableColumns();
    if (columns.isEmpty()) {
        ovx::warning(nullptr, tr("Datenbankfehler"), tr("Tabelle company fehlt"));
        return false;
    }
    // 12 names for a project file: id and the 11 texts. A diary needs category as a 13th, because
    // readCompanies filters by it.
    QStringList required = QStringList{QStringLiteral("id")} + textColumns();
    if (kind == Diary)
        required << QStringLiteral("category");
    for (const QString &column : qAsConst(required)) {
        if (!columns.contains(column)) {
            ovx::warning(nullptr, tr("Datenbankfehler"), tr("Tabelle company ungültig"));
            return false;
        }
    }
    // The column pos may be absent from a diary, so it is noted here instead of being required.
    // readCompanies relies on the flag and therefore has to run after this check.
    m_sourceLacksPos = !columns.contains(QStringLiteral("pos"));
    return true;
}

// Fills m_sourceCompanies with one list per company, its texts in the order of textColumns().
// False after a message when the rows could not be read.
bool WOXCompanyImportDBDialog::readCompanies(int kind)
{
    // Fixed column names only; nothing of the file goes into the statement.
    QString sql;
    if (kind == ProjectFile) {
        sql = QStringLiteral("SELECT id,") + textColumns().join(QLatin1Char(','))
              + QStringLiteral(",pos FROM company ORDER BY pos;");
    } else {
        sql = QStringLiteral("SELECT id,category,") + textColumns().join(QLatin1Char(','));
        if (!m_sourceLacksPos)
            sql += QStringLiteral(", pos");
        // A diary is narrowed to category 2, a project file is not. Without pos the order falls
        // back to id, and the statement then ends in "WHERE category=2 ORDER BY id;".
        sql += QStringLiteral(" FROM company WHERE category=2 ORDER BY ");
        sql += m_sourceLacksPos ? QStringLiteral("id;") : QStringLiteral("pos;");
    }
    QSqlQuery query(QSqlDatabase::database(ConnectionName, false));
    if (!query.prepare(sql) || !query.exec()) {
        if (query.lastError().type() == QSqlError::NoError)
            return true;
        showDatabaseError(nullptr, tr("Die Firmen konnten nicht aus der Datei gelesen werden."), query.lastError());
        return false;
    }
    m_sourceCompanies.clear();
    // The positions are looked up by name because the leading columns differ: type is field 1
    // after id in a project file, but field 2 after id and category in a diary.
    const QSqlRecord record = query.record();
    QList<int> fields;
    for (const QString &column : textColumns())
        fields << record.indexOf(column);
    while (query.next()) {
        QStringList row;
        for (int field : qAsConst(fields)) {
            const QVariant value = query.value(field);
            // A null QString keeps SQL NULL apart from an empty text, as sourceCompanies()
            // promises.
            row << (value.isNull() ? QString() : value.toString());
        }
        m_sourceCompanies << row;
    }
    // next() returns false at the end of the rows and also after an error, so the error has to be
    // asked for. A list broken off halfway is dropped, not offered as if it were complete.
    if (query.lastError().type() != QSqlError::NoError) {
        showDatabaseError(nullptr, tr("Die Firmen konnten nicht aus der Datei gelesen werden."), query.lastError());
        m_sourceCompanies.clear();
        return false;
    }
    return true;
}

// The inner block destroys the handle before removeDatabase, which expects that no handle or query
// still uses the connection. Call it only after the queries of the helpers have gone out of scope.
void WOXCompanyImportDBDialog::closeImportDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(ConnectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(ConnectionName);
}

void WOXCompanyImportDBDialog::fillTable()
{
    // The headers first, then the rows; the table is sized to its contents once, at the end.
    m_table->setColumnCount(textColumns().size() + 1);
    m_table->setHorizontalHeaderLabels({QString(), tr("Gewerk"), tr("Vorname"), tr("Nachname"), tr("Firma"),
                                        tr("Straße"), tr("PLZ"), tr("Stadt"), tr("Telefon"), tr("Fax"), tr("Handy"),
                                        tr("E-Mail")});
    m_table->setRowCount(m_sourceCompanies.size());
    for (int row = 0; row < m_sourceCompanies.size(); ++row) {
        // A check box set directly as cell widget would sit at the left edge; the container's
        // layout centres it. setCellWidget passes the container to the table, which deletes it.
        auto *cell = new QWidget(m_table);
        auto *cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->setAlignment(Qt::AlignCenter);
        auto *check = new QCheckBox(cell);
        check->setChecked(true);
        cellLayout->addWidget(check);
        m_table->setCellWidget(row, CheckColumn, cell);
    }
    for (int row = 0; row < m_sourceCompanies.size(); ++row) {
        for (int column = 1; column <= textColumns().size(); ++column) {
            // Column 0 holds the check box, hence the shift by one: column 4 shows text 3, the
            // company.
            auto *item = new QTableWidgetItem(m_sourceCompanies.at(row).value(column - 1));
            // The import reads m_sourceCompanies and not the cells, so a text edited here would be
            // lost.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_table->setItem(row, column, item);
        }
    }
    sizeTickTable(m_table);
}

// Changes the check boxes alone; the rows read stay in memory and can be ticked again.
void WOXCompanyImportDBDialog::setAllChecked(bool checked)
{
    for (int row = 0; row < m_sourceCompanies.size(); ++row)
        if (QCheckBox *check = checkBoxOf(m_table, row))
            check->setChecked(checked);
}

void WOXCompanyImportDBDialog::slot_pbSelectAllCompanies_clicked()
{
    setAllChecked(true);
}

void WOXCompanyImportDBDialog::slot_pbClearCompanySelection_clicked()
{
    setAllChecked(false);
}

void WOXCompanyImportDBDialog::slot_pbCancel_clicked()
{
    reject();
}

// Collects the ticked row numbers, turns those rows into company rows and has the project append
// them in one call. Without a tick the dialog stays open for another try; without a project or
// company model it closes as rejected and says nothing. Each way out restores the wait cursor set
// here.
void WOXCompanyImportDBDialog::slot_pbImport_clicked()
{
    setWaitCursor();
    QList<int> ticked;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QCheckBox *check = checkBoxOf(m_table, row);
        if (check && check->isChecked())
            ticked << row;
    }
    if (ticked.isEmpty()) {
        ovx::information(this, tr("Firmen-Import"), tr("Sie haben keine Datensätze zum Import ausgewählt"));
        restoreCursor();
        return;
    }
    // The model serves as a test that a company list exists. Past this check m_project cannot be
    // null, which the calls below depend on.
    WOXSqlTableModel *companies = m_project ? m_project->models().companyModel() : nullptr;
    if (!companies) {
        restoreCursor();
        reject();
        return;
    }
    // The ticked rows in table order, written at once after the list's last company; a NULL
    // text of the source stays empty.
    QStringList columns = textColumns();
    // Three columns beyond the texts; their values 0, -1 and 1 are added below in this same order,
    // so each row has 14 values for 14 columns.
    columns << QStringLiteral("modified") << QStringLiteral("ostrel_id") << QStringLiteral("delete_on_import");
    OvxCompanyRows rows(columns);
    rows.reserve(ticked.size());
    for (int row : qAsConst(ticked)) {
        const QStringList &texts = m_sourceCompanies.at(row);
        QVector<QVariant> values;
        values.reserve(columns.size());
        // QStringLiteral("") is empty but not null, unlike the QString() that readCompanies stored
        // for SQL NULL.
        for (int n = 0; n < textColumns().size(); ++n)
            values << (texts.value(n).isNull() ? QStringLiteral("") : texts.at(n));
        values << 0 << -1 << 1;
        rows.append(values);
    }
    QSqlError error;
    // The cursor is restored before the error box opens, and the dialog then closes as rejected.
    if (!m_project->records().appendCompanies(rows, &error)) {
        restoreCursor();
        reportSqlError(tr("Die Firmen wurden nicht importiert."), error);
        reject();
        return;
    }
    restoreCursor();
    ovx::Message done;
    done.icon = ovx::BoxIcon::Information;
    done.window = this;
    done.title = tr("Firmen-Import");
    // Counts the ticked rows, not the rows read: 3 ticks among 10 companies report 3.
    done.text = tr("%1 Adressen wurden der Firmenliste hinzugefügt.").arg(ticked.size());
    done.windowIcon = QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-oq.ico");
    m_project->userPort().ask(done);
    accept();
}
