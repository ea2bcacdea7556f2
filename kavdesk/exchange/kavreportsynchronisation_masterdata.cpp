// The master-data import: the project row and the company list of an exchange file replace the
// diary's, the companies keeping the ids they have in the file. Everything is written in one
// transaction of the diary, the companies with statements prepared once; companies that reports
// of the diary still name and the file lacks stay in the list.
#include "kavreportsynchronisation.h"

#include "kavdocument.h"
#include "kavtableids.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Takes over master data in three stages: checks that can refuse the file before anything is
// altered, reading the file's rows into memory, and one transaction on the diary. The project row
// travels through its model as pending values, while companies go past their two models by SQL, so
// those models must be read again afterwards. Once project values are pending, a failure has to
// leave through the local fail helper, which puts the three models back to what the diary holds.
const QString IdField = QStringLiteral("id");
const QString CategoryField = QStringLiteral("category");

// The order is binding: the values are appended to each row in this order and bound by position,
// so it must match the INSERT's columns after id, category and pos.
const char *const CompanyTexts[] = {"type",      "firstname", "lastname", "company", "street", "plz",
                                    "city",      "telephone", "telefax",  "mobile",  "email"};
const char *const ProjectTexts[] = {"name",        "headline_left", "headline_center", "headline_right",
                                    "footer_left", "footer_center", "footer_right"};

// Company ids that rows of the diary's reports name.
QSet<int> referencedCompanies(const QSqlDatabase &db)
{
    QSet<int> ids;
    QSqlQuery query(db);
    const QString sql = QStringLiteral(
        "SELECT company_id FROM entry_attendee UNION SELECT company_id FROM entry_workforce UNION "
        "SELECT company_id FROM entry_progress UNION SELECT company_id FROM entry_photo UNION "
        "SELECT company_id FROM entry_task UNION SELECT company_id FROM entry_constructionmeasure UNION "
        "SELECT company_id FROM entry_constructionmaterial UNION SELECT company_id FROM entry_scheduleddelivery UNION "
        "SELECT company_id FROM entry_telephone_notice UNION SELECT company_id FROM entry_concern UNION "
        "SELECT company_id FROM entry_equipment");
    if (query.exec(sql)) {
        while (query.next()) {
            // A row without a company holds NULL, which toInt would turn into the id 0.
            if (!query.value(0).isNull())
                ids.insert(query.value(0).toInt());
        }
    }
    return ids;
}

// Counts in the model, not in the table, so category changes still pending there are included. All
// rows are fetched first so that the loop does not stop at those loaded so far.
int negativeCategoryRows(KAVSqlTableModel *model)
{
    model->fetchAll();
    int count = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->valueAt(row, CategoryField, Qt::EditRole).toInt() < 0)
            ++count;
    }
    return count;
}
} // namespace

// Failed stands for a missing model or a database error, Refused for a file turned down by a
// check, and OtherProject for a project id the diary does not have. Imported does not imply a
// change: an empty file whose company question is declined ends as Imported with masterDataChanged
// still false.
KAVReportSynchronisation::MasterDataImport KAVReportSynchronisation::importMasterData(QSqlDatabase db,
                                                                                    const QString &filePath,
                                                                                    bool &masterDataChanged)
{
    masterDataChanged = false;
    KAVSqlTableModel *persons = document->models().modelCompany1();
    KAVSqlTableModel *firms = document->models().modelCompany2();
    KAVSqlTableModel *project = document->models().modelKav();
    if (!persons || !firms || !project)
        return MasterDataImport::Failed;

    const int fileArchived = countRows(db, QStringLiteral("SELECT Count(*) FROM company WHERE category < 0"));
    // Fewer negative categories in the file than in the diary mean the file predates the closing
    // of reports, and replacing the list would undo those marks. With 3 in the diary, a file with
    // 2 is refused and one with 3 or more goes on.
    if (fileArchived < negativeCategoryRows(persons) + negativeCategoryRows(firms)) {
        box(ovx::BoxIcon::Critical, tr("Synchronisationsfehler"),
            tr("Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das "
               "mobile Gerät nicht durchgeführt wurde.\nBitte aktualisieren Sie zunächst die Stammdaten in der App "
               "und wiederholen Sie anschließend die Synchronisation."));
        return MasterDataImport::Refused;
    }
    const int projectRows = countRows(db, QStringLiteral("SELECT Count(*) FROM kav"));
    const int companyRows = countRows(db, QStringLiteral("SELECT Count(*) FROM company"));
    // Only a file with companies but no project row is refused here. If both tables are empty, the
    // import goes on to the question below.
    if (projectRows == 0 && companyRows > 0) {
        box(ovx::BoxIcon::Critical, tr("Synchronisationsfehler"),
            tr("Fehler in der Importdatei \n%1\n.Die Stammdatentabelle 'kav' ist nicht belegt.\n\n Bitte wenden Sie "
               "sich an den Support.")
                .arg(filePath));
        return MasterDataImport::Refused;
    }
    bool keepCompanies = false;
    if (companyRows == 0) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Question;
        request.title = tr("Stammdaten Synchronisation");
        request.text = tr("Die Firmenliste in der Importdatei ist leer.\nSoll die gesamte Firmenliste des Ostrands "
                          "gelöscht werden?");
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Firmenliste löschen"), tr("Abbrechen")};
        request.customRoles = {ovx::BoxRole::Yes, ovx::BoxRole::No};
        // Only the first button, index 0, agrees to the deletion. Any other answer keeps the
        // companies but does not end the import: a project row in the file is still taken over.
        keepCompanies = ask(request).customButton != 0;
    }
    setProgressText(tr("Stammdaten werden aktualisiert ..."));

    // The project row.
    QSqlQuery projectQuery(db);
    if (!projectQuery.exec(QStringLiteral("SELECT id, name, headline_left, headline_center, headline_right,"
                                          "\t\t\t\t\t\t\t\t\tfooter_left, footer_center, footer_right, createdate FROM kav"))) {
        box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
            tr("Die Tabelle 'kav' der Datei\n%1\n konnte nicht importiert werden.\n%2")
                .arg(filePath, projectQuery.lastError().text()));
        return MasterDataImport::Failed;
    }
    QList<KAVSqlTableModel *> changed;
    if (projectQuery.next()) {
        project->fetchAll();
        const int row = project->rowById(projectQuery.value(IdField).toInt());
        // No model has been altered up to here, so this and the earlier returns need no revert.
        if (row < 0)
            return MasterDataImport::OtherProject;
        for (const char *field : ProjectTexts) {
            const QString name = QString::fromLatin1(field);
            const QVariant value = projectQuery.value(name);
            // A NULL text in the file becomes an empty string, so the project row gets no NULL
            // texts.
            project->setValueAt(row, name, value.isNull() ? QStringLiteral("") : value.toString());
        }
        const QDateTime created = QDateTime::fromString(projectQuery.value(QStringLiteral("createdate")).toString(), Qt::ISODateWithMs);
        // A missing or unreadable time is set as a null of type DateTime, clearing the diary's
        // value and not keeping the old one.
        project->setValueAt(row, QStringLiteral("createdate"), created.isValid() ? QVariant(created) : QVariant(QVariant::DateTime));
        changed << project;
    }

    // Needed on every failure from here on, as the project model may already hold values of the
    // file. It drops pending values in all three models and reads them again, then hands the code
    // through so that callers can return it directly.
    const auto fail = [&](MasterDataImport code) {
        for (KAVSqlTableModel *model : {project, persons, firms}) {
            model->revertAll();
            model->select();
            model->fetchAll();
        }
        return code;
    };

    // The file's companies of the two lists, each as the statement below takes its values.
    QVector<QVariantList> fileRows;
    QSet<int> fileIds;
    int highestId = 0;
    if (!keepCompanies) {
        QSqlQuery companies(db);
        companies.setForwardOnly(true);
        if (!companies.exec(QStringLiteral("SELECT id, type, category, firstname,\tlastname, company, street, plz, city,"
                                           "\t\t\t\t\t\t\t\ttelephone, telefax, mobile, email, pos FROM company"))) {
            box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
                tr("Die Tabelle 'company' der Datei\n%1\n konnte nicht importiert werden.\n%2")
                    .arg(filePath, companies.lastError().text()));
            return fail(MasterDataImport::Failed);
        }
        // The column positions are looked up once here, which spares a search by name for every
        // company.
        const QSqlRecord columns = companies.record();
        const int idColumn = columns.indexOf(IdField);
        const int categoryColumn = columns.indexOf(CategoryField);
        const int posColumn = columns.indexOf(QStringLiteral("pos"));
        QVector<int> textColumns;
        for (const char *text : CompanyTexts)
            textColumns << columns.indexOf(QString::fromLatin1(text));
        while (companies.next()) {
            const int id = companies.value(idColumn).toInt();
            const int category = companies.value(categoryColumn).toInt();
            // Id and highest id are noted before the category test, so a row that is skipped still
            // counts. If a skipped row has the highest id, 40, the counter is raised to at least
            // 40.
            highestId = qMax(highestId, id);
            fileIds.insert(id);
            // Just these four categories are imported. The SELECT that lists the diary's companies
            // for removal names the same four, and the two must stay alike, or rows would be added
            // that a later import never replaces.
            if (category != 1 && category != -1 && category != 2 && category != -2)
                continue;
            // Id, category and pos come first, then the eleven texts: 14 values, one for each
            // placeholder of the INSERT.
            QVariantList row{id, category, companies.value(posColumn).toInt()};
            for (const int column : qAsConst(textColumns))
                row << companies.value(column).toString().trimmed();
            fileRows.append(row);
        }
        // Both lists count as changed even when the file has no company, since the confirmed
        // deletion alters them too.
        changed << persons << firms;
    }

    // The list is replaced; a company that a report names and the file lacks stays. The rows are
    // written with statements of their own, each prepared once.
    bool told = false;
    // Runs inside the transaction and returns false to give it up. It sets told when it has shown
    // a box of its own; a failed write of pending rows leaves told unset, and the general message
    // at the end covers it.
    const auto replaceCompanies = [&]() -> bool {
        // Pending edits reach the table first, so the list read below includes them and a company
        // that stays keeps its latest values.
        for (KAVSqlTableModel *model : {persons, firms}) {
            if (!model->writePendingRows())
                return false;
        }
        QSqlDatabase diary = document->connection();
        const QSet<int> referenced = referencedCompanies(diary);
        QVector<int> removed;
        {
            // The ids are collected first and the query closes with this block, so no row is
            // deleted while the table is still being read.
            QSqlQuery listed(diary);
            listed.setForwardOnly(true);
            if (!listed.exec(QStringLiteral("SELECT id FROM company WHERE category IN (1, -1, 2, -2)"))) {
                box(ovx::BoxIcon::Critical, tr("Synchronisationsfehler"),
                    tr("Fehler beim Import der Importdatei \n%1.\nDie Firmenliste konnte nicht gelöscht "
                       "werden.\n\n Bitte wenden Sie sich an den Support.")
                        .arg(filePath));
                told = true;
                return false;
            }
            while (listed.next()) {
                const int id = listed.value(0).toInt();
                // A company in the file is removed even if a report names it, which frees its id
                // for the insert below. With 3, 5 and 8 in the diary, 3 and 9 in the file and
                // reports naming 3 and 5, the rows 3 and 8 go, 5 stays, and 3 and 9 are inserted.
                if (fileIds.contains(id) || !referenced.contains(id))
                    removed.append(id);
            }
        }
        QSqlQuery remove(diary);
        bool ok = remove.prepare(QStringLiteral("DELETE FROM company WHERE id = ?"));
        for (int i = 0; ok && i < removed.size(); ++i) {
            remove.addBindValue(removed.at(i));
            ok = remove.exec();
        }
        if (!ok) {
            box(ovx::BoxIcon::Critical, tr("Synchronisationsfehler"),
                tr("Fehler beim Import der Importdatei \n%1.\nDie Firmenliste konnte nicht gelöscht "
                   "werden.\n\n Bitte wenden Sie sich an den Support.")
                    .arg(filePath));
            told = true;
            return false;
        }
        QSqlQuery insert(diary);
        ok = insert.prepare(QStringLiteral("INSERT INTO company (id, category, pos, type, firstname, lastname, company, "
                                           "street, plz, city, telephone, telefax, mobile, email) VALUES (?, ?, ?, ?, ?, "
                                           "?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; ok && i < fileRows.size(); ++i) {
            const QVariantList &row = fileRows.at(i);
            // Binding by position replaces the values of the previous company, so the statement is
            // prepared only once.
            for (int value = 0; value < row.size(); ++value)
                insert.bindValue(value, row.at(value));
            ok = insert.exec();
        }
        if (!ok) {
            box(ovx::BoxIcon::Critical, tr("Synchronisationsfehler"),
                tr("Fehler beim Import der Firmenliste der Importdatei\n%1.\nDas Anlegen eines Firmeneintrags ist "
                   "fehlgeschlagen.\nDie Firmenliste wurde nicht importiert.")
                    .arg(filePath));
            told = true;
            return false;
        }
        return true;
    };

    QSqlError error;
    const bool ok = document->transactions().run(
        [&] {
            if (!keepCompanies) {
                // New companies continue after every id the file or the diary gave out.
                QSqlDatabase diary = document->connection();
                // The next id less one is the last one given out. If the next is 41 and the file's
                // highest is 57, the counter becomes 57; with a highest of 12 it stays at 40. The
                // inserts bring their own ids and do not move the counter themselves.
                const int current = KAVTableIds::nextTableId(diary, QStringLiteral("company")) - 1;
                if (!KAVTableIds::storeTableIdCounter(diary, QStringLiteral("company"), qMax(current, highestId))) {
                    box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
                        tr("Update der Tabelle 'id_generator' ist fehlgeschlagen. (Import-Datei %1)\nDie Firmenliste "
                           "wurde nicht importiert.\n\n%2")
                            .arg(filePath, diary.lastError().text()));
                    told = true;
                    return false;
                }
            }
            // Without a project row in the file, the project model is left alone, including
            // whatever is pending in it.
            if (changed.contains(project) && !project->writePendingRows())
                return false;
            return keepCompanies || replaceCompanies();
        },
        &error);
    if (!ok) {
        // Errors that already had their own box are not reported twice.
        if (!told)
            box(ovx::BoxIcon::Critical, tr("Datenbankfehler"),
                tr("Die Stammdaten der Datei\n%1\nkonnten nicht importiert werden.\n%2").arg(filePath, error.text()));
        return fail(MasterDataImport::Failed);
    }
    // The companies were written past their models, which show the new list only after reading the
    // table again. Models the import did not touch are not reloaded.
    for (KAVSqlTableModel *model : qAsConst(changed)) {
        model->select();
        model->fetchAll();
    }
    masterDataChanged = !changed.isEmpty();
    return MasterDataImport::Imported;
}
