/*
 * Copies companies from another diary's SQLite file into the open document in two phases.
 * openImportDatabase has to run first: it asks about a foreign lock, opens the file read-only,
 * checks its table company and fills m_persons and m_companies, from which the two tick tables are
 * built. The file is closed again before the user ticks anything. The import button then maps
 * ticked table rows back to those lists by row number and hands their texts to
 * KAVCompanyListImport.
 */
#include "kavcompanyimportovxdialog.h"

#include "windowport.h"
#include "identity.h"
#include "kavcompanylistimport.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavhelpers.h"
#include "kavsqltablemodel.h"
#include "ovxdocfiles.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "ovxerrorboxes.h"
#include "ovxwidgethelpers.h"
#include "ui_kavcompanyimportovxdialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Qt keeps connections by name for the whole program, so only one ImportConnection may exist at a
// time.
const QString ConnectionName = QStringLiteral("IMPORTDB");
const QString ImportIcon = QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/05-stammdaten-firmenimport-ovx.ico");
// The source columns in the order of a row's texts, after id and category.
const char *const TextColumns[] = {"type",   "firstname", "lastname", "company", "street", "plz",
                                   "city",   "telephone", "telefax",  "mobile",  "email"};
// Must equal the number of entries in TextColumns; fillTable uses it to index the texts of a row.
constexpr int TextCount = 11;

// The columns without which a file is refused, also used as the start of the SELECT list. The
// column pos is left out because checkCompanyTable treats it as optional.
QStringList requiredColumns()
{
    QStringList columns{QStringLiteral("id"), QStringLiteral("category")};
    for (const char *column : TextColumns)
        columns << QString::fromLatin1(column);
    return columns;
}

// Closes and removes the import connection on every way out.
class ImportConnection
{
public:
    explicit ImportConnection(const QString &fileName)
    {
        // The connection is registered before the file is checked, so the destructor finds one to
        // remove even when the file is refused.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
        m_error = OvxDocFiles::databaseRefusal(fileName);
        if (!m_error.isEmpty())
            return;
        db.setDatabaseName(fileName);
        // Connect options take effect only when set before open().
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError().text();
    }
    ~ImportConnection()
    {
        {
            // The inner block ends the life of this handle before removeDatabase; Qt warns that a
            // connection is still in use while a handle to it exists. The argument false keeps the
            // lookup from opening the database.
            QSqlDatabase db = QSqlDatabase::database(ConnectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(ConnectionName);
    }
    bool isOpen() const { return m_open; }
    QString errorText() const { return m_error; }

private:
    bool m_open = false;
    QString m_error;
};
} // namespace

KAVCompanyImportOvxDialog::KAVCompanyImportOvxDialog(KAVDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::KAVCompanyImportOvxDialog>())
    , m_document(document)
{
    ui->setupUi(this);
    for (QTableWidget *table : {ui->twSelectPersons, ui->twSelectCompanies})
        prepareTickTable(table);
    connect(ui->pbSelectAllPersons, &QPushButton::clicked, this,
            &KAVCompanyImportOvxDialog::slot_pbSelectAllPersons_clicked);
    connect(ui->pbClearPersonSelection, &QPushButton::clicked, this,
            &KAVCompanyImportOvxDialog::slot_pbClearPersonSelection_clicked);
    connect(ui->pbSelectAllCompanies, &QPushButton::clicked, this,
            &KAVCompanyImportOvxDialog::slot_pbSelectAllCompanies_clicked);
    connect(ui->pbClearCompanySelection, &QPushButton::clicked, this,
            &KAVCompanyImportOvxDialog::slot_pbClearCompanySelection_clicked);
    connect(ui->pbImport, &QPushButton::clicked, this, &KAVCompanyImportOvxDialog::slot_pbImport_clicked);
    connect(ui->pbCancel, &QPushButton::clicked, this, &KAVCompanyImportOvxDialog::slot_pbCancel_clicked);
}

KAVCompanyImportOvxDialog::~KAVCompanyImportOvxDialog() = default;

QTableWidget *KAVCompanyImportOvxDialog::personsTable() const
{
    return ui->twSelectPersons;
}

QTableWidget *KAVCompanyImportOvxDialog::companiesTable() const
{
    return ui->twSelectCompanies;
}

// Expects the user in the first line of the lock file and the computer in the second. A lock that
// cannot be read or has fewer than two lines does not stop the import, and the user's own lock on
// this computer passes without a question.
bool KAVCompanyImportOvxDialog::acceptLockFile(const QString &fileName)
{
    QStringList lines;
    if (!OvxDocFiles::readLockFile(OvxDocFiles::lockFilePath(fileName), &lines) || lines.size() < 2)
        return true;
    if (lines.at(0) == ovx::userName() && lines.at(1) == ovx::computerName())
        return true;
    return ovx::question(nullptr, tr("Firmen-Import"),
                         tr("Das Ostrand wird gerade von %1 auf %2 bearbeitet. Importiert werden die Adressen, "
                            "die zuletzt darin gespeichert wurden.\nFortsetzen?")
                             .arg(lines.at(0), lines.at(1)),
                         ovx::BoxButton::Yes | ovx::BoxButton::No) == ovx::BoxButton::Yes;
}

// Each step depends on the one before, and each failure has its own result. The connection lives
// only as long as this call; everything the dialog needs later is copied into the two lists.
ovx::CompanyImportResult KAVCompanyImportOvxDialog::openImportDatabase(const QString &fileName)
{
    if (fileName.isEmpty())
        return ovx::CompanyImportResult::NoFile;
    if (!acceptLockFile(fileName))
        return ovx::CompanyImportResult::CannotOpen;
    // A file that does not exist is not created: read-only opening refuses it.
    ImportConnection connection(fileName);
    // Covers both a file refused by databaseRefusal and one the driver could not open; errorText
    // holds the matching reason.
    if (!connection.isOpen()) {
        ovx::warning(nullptr, tr("Datenbankfehler"),
                     tr("Fehler beim Öffnen der Import-Datenbank:\n%1").arg(connection.errorText()));
        return ovx::CompanyImportResult::CannotOpen;
    }
    // Has to come before the reading, because it also sets m_noPosColumn, which decides the
    // SELECT.
    if (!checkCompanyTable(ConnectionName))
        return ovx::CompanyImportResult::NoCompanyTable;
    // readCompanyList appends, so a second call would otherwise double the rows and shift them
    // against the table rows.
    m_persons.clear();
    m_companies.clear();
    if (!readCompanyList(ConnectionName, 1, m_persons) || !readCompanyList(ConnectionName, 2, m_companies))
        return ovx::CompanyImportResult::ListUnreadable;
    // One empty list is fine; only when both are empty is there nothing to offer.
    if (m_persons.isEmpty() && m_companies.isEmpty()) {
        ovx::warning(nullptr, tr("Firmen-Import"), tr("Die Firmenliste der Import-Datenbank ist leer."));
        return ovx::CompanyImportResult::Empty;
    }
    fillTable(ui->twSelectPersons, m_persons, true);
    fillTable(ui->twSelectCompanies, m_companies, false);
    return ovx::CompanyImportResult::Read;
}

bool KAVCompanyImportOvxDialog::checkCompanyTable(const QString &connection)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery pragma(db);
    // In this mode SQLite keeps the lock taken by the first read until the connection closes, so
    // another program cannot change the file between the check and the two list reads.
    pragma.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    QSqlQuery query(db);
    QStringList names;
    if (query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type"))) {
        query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
        if (query.exec()) {
            while (query.next()) {
                if (query.value(0).toString() == QLatin1String("company")) {
                    // The column names are taken from the table's CREATE statement as stored in
                    // sqlite_master; the map's values are not needed.
                    names = KAVDocumentUpgrade::tableColumns(query.value(1).toString()).keys();
                    break;
                }
            }
        }
    }
    // Reached when the table is missing, but also when the query failed or no columns were found
    // in the statement.
    if (names.isEmpty()) {
        ovx::warning(nullptr, tr("Datenbankfehler"), tr("Tabelle company fehlt"));
        return false;
    }
    for (const QString &column : requiredColumns()) {
        if (!names.contains(column)) {
            ovx::warning(nullptr, tr("Datenbankfehler"), tr("Tabelle company ungültig"));
            return false;
        }
    }
    // Without pos the rows are neither selected nor sorted by it; readCompanyList falls back to
    // the order of id.
    m_noPosColumn = !names.contains(QStringLiteral("pos"));
    return true;
}

// Appends one list's rows to the given list, in the order of pos or else id. For category 1 with
// pos the statement reads "SELECT id,category,type,...,email, pos FROM company WHERE
// category=:category ORDER BY pos;" with 1 bound to it.
bool KAVCompanyImportOvxDialog::readCompanyList(const QString &connection, int category, QList<QStringList> &rows)
{
    if (category != 1 && category != 2)
        return false;
    QString sql = requiredColumns().join(QLatin1Char(','));
    if (!m_noPosColumn)
        sql += QStringLiteral(", pos");
    sql = QStringLiteral("SELECT ") + sql + QStringLiteral(" FROM company WHERE category=:category ORDER BY ") +
          (m_noPosColumn ? QStringLiteral("id;") : QStringLiteral("pos;"));
    QSqlQuery query(QSqlDatabase::database(connection, false));
    bool ok = query.prepare(sql);
    if (ok) {
        query.bindValue(QStringLiteral(":category"), category);
        ok = query.exec();
    }
    if (!ok) {
        // A failure for which the driver reports no error is treated as an empty list, not as an
        // unreadable one.
        if (query.lastError().type() == QSqlError::NoError)
            return true;
        showDatabaseError(nullptr, tr("Die Firmen konnten nicht aus der Datei gelesen werden."), query.lastError());
        return false;
    }
    // The positions are looked up once for the whole result. Only the text columns are copied, so
    // id, category and pos stay behind, and text 0 of a row is its type and text 10 its email.
    const QSqlRecord record = query.record();
    QList<int> columns;
    for (const char *column : TextColumns)
        columns << record.indexOf(QString::fromLatin1(column));
    while (query.next()) {
        QStringList texts;
        for (int column : columns)
            texts << query.value(column).toString();
        rows << texts;
    }
    return true;
}

// Table row n shows list entry n, and text n stands in column n + 1 because column 0 holds the
// tick: the telephone, text 7, lands in column 8 under "Telefon". The import relies on this row
// match, so the table must not be sorted or filtered by moving rows.
void KAVCompanyImportOvxDialog::fillTable(QTableWidget *table, const QList<QStringList> &rows, bool persons)
{
    const QStringList headers{QString(),      persons ? tr("Typ") : tr("Gewerk"), tr("Vorname"), tr("Nachname"),
                              tr("Firma"),    tr("Straße"), tr("PLZ"), tr("Stadt"), tr("Telefon"), tr("Fax"),
                              tr("Handy"),    tr("E-Mail")};
    table->clear();
    table->setRowCount(rows.size());
    table->setColumnCount(TextCount + 1);
    table->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < rows.size(); ++row) {
        // The box sits inside a plain widget so that the layout can centre it. The cell widget is
        // therefore not the box itself, and setAllChecked and checkedRows have to search for it
        // among the children.
        auto *cell = new QWidget(table);
        auto *layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *box = new QCheckBox(cell);
        // Rows start ticked, so importing at once takes everything.
        box->setChecked(true);
        layout->addWidget(box, 0, Qt::AlignCenter);
        table->setCellWidget(row, 0, cell);
        for (int text = 0; text < TextCount; ++text) {
            auto *item = new QTableWidgetItem(rows.at(row).at(text));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, text + 1, item);
        }
    }
    sizeTickTable(table);
}

void KAVCompanyImportOvxDialog::setAllChecked(QTableWidget *table, bool checked)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QWidget *cell = table->cellWidget(row, 0))
            if (auto *box = cell->findChild<QCheckBox *>())
                box->setChecked(checked);
    }
}

// Returns the row numbers in ascending order, which hands the companies on in the order shown. A
// row without a box counts as not ticked.
QList<int> KAVCompanyImportOvxDialog::checkedRows(QTableWidget *table)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QWidget *cell = table->cellWidget(row, 0);
        const QCheckBox *box = cell ? cell->findChild<QCheckBox *>() : nullptr;
        if (box && box->isChecked())
            rows << row;
    }
    return rows;
}

void KAVCompanyImportOvxDialog::slot_pbSelectAllPersons_clicked()
{
    setAllChecked(ui->twSelectPersons, true);
}

void KAVCompanyImportOvxDialog::slot_pbClearPersonSelection_clicked()
{
    setAllChecked(ui->twSelectPersons, false);
}

void KAVCompanyImportOvxDialog::slot_pbSelectAllCompanies_clicked()
{
    setAllChecked(ui->twSelectCompanies, true);
}

void KAVCompanyImportOvxDialog::slot_pbClearCompanySelection_clicked()
{
    setAllChecked(ui->twSelectCompanies, false);
}

void KAVCompanyImportOvxDialog::slot_pbCancel_clicked()
{
    reject();
}

// Collects the ticked rows of both tables in one writer, persons as category 1 and trades as
// category 2, and writes them with a single call.
void KAVCompanyImportOvxDialog::slot_pbImport_clicked()
{
    setWaitCursor();
    const QList<int> persons = checkedRows(ui->twSelectPersons);
    const QList<int> companies = checkedRows(ui->twSelectCompanies);
    if (persons.isEmpty() && companies.isEmpty()) {
        ovx::information(this, tr("Firmen-Import"), tr("Sie haben keine Datensätze zum Import ausgewählt"));
        restoreCursor();
        // The dialog stays open so that the user can still tick something.
        return;
    }
    // A NULL text of the source becomes an empty text.
    KAVCompanyListImport writer(m_document);
    for (int row : persons)
        writer.addTexts(1, m_persons.at(row));
    for (int row : companies)
        writer.addTexts(2, m_companies.at(row));
    const bool written = writer.write();
    restoreCursor();
    // A failed write closes the dialog as rejected and leaves the document's change mark
    // untouched.
    if (!written) {
        reportSqlError(tr("Die Firmen wurden nicht importiert."), writer.error());
        reject();
        return;
    }
    // Set only after a successful write, as the rows are then part of the document.
    m_document->changes().mark();
    kavReportImport(this, tr("Firmen-Import"), ImportIcon, writer.added(), 0);
    accept();
}
