// The columns of the defect list as the user sees them in a wide window, in each language: the
// columns that hold text (description, company, room) take the room, so that their values show
// whole, and the status at the end takes no more than its own; first with the widths the
// program chooses, then with the widths it stored at closing.
#include "cellwidth.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "windowfixture.h"
#include "woxproject.h"
#include "woxprojectrecords.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QHeaderView>
#include <QScopeGuard>

namespace {
// The widest cell of the column as the user sees it, with the grid line beside it.
int widestCell(WOXTableView *table, int column)
{
    int widest = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        widest = qMax(widest, ovxtest::cellWidthNeeded(table, table->model()->index(row, column)));
    return widest;
}

QString savedDefects()
{
    const QString path = ovxtest::freshDir() + "/Schule.fxp";
    WOXProject project;
    if (!project.createProject())
        return QString();
    WOXSqlTableModel *companies = project.models().companyModel();
    const int row = project.records().appendCompany(QStringLiteral("Maler"));
    companies->setFieldData(row, "company", QStringLiteral("Roth GmbH"));
    const int company = companies->fieldData(row, "id").toInt();
    if (!companies->submitChanges(false))
        return QString();
    const QStringList descriptions{QStringLiteral("Riss im Putz neben der Tür"),
                                   QStringLiteral("Steckdose locker"), QStringLiteral("Fliese gesprungen")};
    const QStringList rooms{QStringLiteral("Treppenhaus 2. OG"), QStringLiteral("Küche"), QStringLiteral("WC")};
    for (int i = 0; i < descriptions.size(); ++i) {
        WOXDefectRecord record;
        record.description = descriptions.at(i);
        record.roomname = rooms.at(i);
        record.company_id = i == 0 ? company : 0;
        record.correction_date = QDate(2026, 12, 28 - i);
        if (project.records().appendDefect(record) < 0)
            return QString();
    }
    if (!project.models().defectModel()->submitChanges(false) || project.saveProject(path) != ovx::SaveResult::Saved
        || !project.closeProject())
        return QString();
    return path;
}
} // namespace

class TestVelmoraColumns : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovxtest::removeTranslators(); }

    void textColumnsTakeTheRoom_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es";
    }
    void textColumnsTakeTheRoom()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        const QString path = savedDefects();
        QVERIFY(!path.isEmpty());
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        for (const char *widths : {"chosen by the program", "stored at closing"}) {
            Window w;
            // Shown at its first size, then made large as a window manager maximises it.
            w->resize(1000, 600);
            w->show();
            QCOMPARE(w->openProjectFile(path, true, true), ovx::OpenResult::Opened);
            QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
            WOXTableView *table = w->defectTable();
            QTRY_VERIFY(table->firstPaintDone() && !table->columnRulesChanged);
            const int small = table->viewport()->width();
            w->resize(1900, 900);
            QTRY_VERIFY2(table->viewport()->width() > small + 200,
                         qPrintable(QStringLiteral("%1 after %2").arg(table->viewport()->width()).arg(small)));
            WOXSqlTableModel *defects = w->project()->models().defectModel();
            QTRY_COMPARE(table->model()->rowCount(), 3);
            for (const char *field : {"description", "company_id", "roomname"}) {
                const int column = defects->fieldIndex(field);
                QVERIFY(!table->isColumnHidden(column));
                QTRY_VERIFY2(widestCell(table, column) <= table->columnWidth(column),
                             qPrintable(QStringLiteral("%1, %2: %3 needs %4 of %5 (table %6)")
                                            .arg(widths, field,
                                                 defects->headerData(column, Qt::Horizontal).toString())
                                            .arg(widestCell(table, column))
                                            .arg(table->columnWidth(column))
                                            .arg(table->viewport()->width())));
            }
            // The status keeps its own width: its title or its values, what is wider.
            const int status = defects->fieldIndex("status_id");
            const int own = qMax(table->headerWidth(status), widestCell(table, status));
            QVERIFY2(table->columnWidth(status) <= own + 2,
                     qPrintable(QStringLiteral("%1: status %2 of its own %3")
                                    .arg(widths)
                                    .arg(table->columnWidth(status))
                                    .arg(own)));
            w->closeProject(false);
        }
    }
};

OVX_TEST_CLASS(TestVelmoraColumns)
#include "tst_columns.moc"
