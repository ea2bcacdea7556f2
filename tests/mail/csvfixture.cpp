/*
 * Sets up what the CSV export tests stand on: rows in a diary database, a file chooser that
 * answers with a set path, and a known locale, settings and dialog runner around each test. The
 * base test case loads the resources once, resets the shared state before each test and puts it
 * back afterwards. A CsvDiary opens its document in the constructor, so rows added later reach it
 * through the database. The chooser and the dialog runner are shared by the whole test program, so
 * the last one set is in force.
 */
#include "csvfixture.h"

#include "dialogrunner.h"
#include "filechooser.h"
#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavmaildialog.h"
#include "kavsqltablemodel.h"
#include "kavresources.h"
#include "ovxprintsupport.h"
#include "ovxtest.h"

#include <QLocale>
#include <QSettings>

namespace csvtest {

CsvDiary::CsvDiary()
{
    diary.insert(QStringLiteral("kav"), {{"id", 1}, {"name", "Halle 3"}, {"createdate", "2024-01-01"}});
    doc = diary.open();
}

qint64 CsvDiary::report(const QString &number, const QString &date)
{
    return diary.insert(QStringLiteral("entry"), {{"number", number}, {"inspection_date", date}});
}

qint64 CsvDiary::company(const QString &company, const QString &type, int category, const QString &lastname)
{
    // A null string becomes an empty one, so a name left out is stored as empty text rather than
    // as null.
    return diary.insert(QStringLiteral("company"), {{"category", category},
                                                    {"company", company.isNull() ? QStringLiteral("") : company},
                                                    {"type", type.isNull() ? QStringLiteral("") : type},
                                                    {"lastname", lastname.isNull() ? QStringLiteral("") : lastname},
                                                    {"pos", 1}});
}

qint64 CsvDiary::row(const QString &table, const QVariantMap &values)
{
    QVariantMap row{{"pos", 1}};
    // insert() replaces an existing key, so a caller's own pos wins over the default 1.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        row.insert(it.key(), it.value());
    return diary.insert(table, row);
}

SaveAnswer::SaveAnswer(const QString &path)
    : answer(path)
{
    // The answer is read at each call, so a test may change it between two exports. The captured
    // pointer requires this object to stay in place until its destructor clears the chooser.
    ovx::setFileChooser([this](const ovx::FileChoice &choice) {
        starts << choice.start;
        return answer;
    });
}

SaveAnswer::~SaveAnswer()
{
    ovx::setFileChooser({});
}

KAVCDataExport::Options allReports()
{
    KAVCDataExport::Options options;
    options.sortFlags.setBit(0, true);
    options.sortFlags.setBit(1, true);
    options.proposedFileName = QStringLiteral("Halle 3 - Export.csv");
    return options;
}

void CsvTestCase::initTestCase()
{
    kavInitResources();
}

void CsvTestCase::init()
{
    ovxtest::clearSettings();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    loadCompanyOutputFormats();
    ovx::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
}

void CsvTestCase::cleanup()
{
    ovx::setFileChooser({});
    ovx::setDialogRunner({});
    QLocale::setDefault(QLocale::c());
}

int makeAddressList(KAVMailDialog &dialog, KAVDocument *doc, const QList<QStringList> &entries)
{
    ovxtest::RecordedBoxes recorded;
    recorded.answer(ovx::BoxButton::No);
    dialog.addAddresslist();
    const int list = dialog.currentAddresslistId();
    KAVSqlTableModel *items = doc->models().modelAddresslistItem(list);
    for (const QStringList &entry : entries) {
        const int row = doc->models().appendAddresslistItem(list, entry.at(0) == "1", entry.at(1) == "1");
        items->setValueAt(row, "lastname", entry.at(2));
        items->setValueAt(row, "company", entry.at(3));
        items->setValueAt(row, "type", entry.at(4));
        items->setValueAt(row, "email", entry.at(5));
    }
    return list;
}

} // namespace csvtest
