// The sort order of the two company lists that the company list printout reads.
#include "kavcompanysort.h"
#include "ovxtest.h"

// Checks which company table field a list column sorts by, and how the chosen sort of company list
// 1 or 2 ends up in its SELECT statement. The sort choices are kept outside the test object and
// survive from one test function to the next, so they are reset after each one.
class TestCompanySort : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this after a failed check too, so a sort set in one function cannot change the
    // statements expected in another.
    void cleanup() { kavResetCompanyListSorts(); }

    void fieldOfAColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        // Columns 0 and 1 share the field of column 2. Columns 14 and -1 lie just outside the
        // range and give an empty field.
        QTest::newRow("id") << 0 << "type";
        QTest::newRow("category") << 1 << "type";
        QTest::newRow("type") << 2 << "type";
        QTest::newRow("lastname") << 4 << "lastname";
        QTest::newRow("email") << 12 << "email";
        QTest::newRow("pos") << 13 << "pos";
        QTest::newRow("past the last") << 14 << "";
        QTest::newRow("no column") << -1 << "";
    }
    void fieldOfAColumn()
    {
        QFETCH(int, column);
        QFETCH(QString, field);
        QCOMPARE(kavCompanySortField(column), field);
    }

    void listsAndStatements()
    {
        QCOMPARE(kavCompanyListStatement(1), QStringLiteral("SELECT * FROM company WHERE category==1 ORDER BY pos ASC"));
        QCOMPARE(kavCompanyListStatement(2), QStringLiteral("SELECT * FROM company WHERE category==2 ORDER BY pos ASC"));
        // The two lists keep separate sorts: list 2 changes to city descending while list 1 stays
        // at pos.
        kavSetCompanyListSort(2, QStringLiteral("city"), Qt::DescendingOrder);
        QCOMPARE(kavCompanyListStatement(2), QStringLiteral("SELECT * FROM company WHERE category==2 ORDER BY city DESC"));
        QCOMPARE(kavCompanyListSort(1).column, QStringLiteral("pos"));
        // Only columns of the company table reach the statement.
        kavSetCompanyListSort(2, QStringLiteral("city; DROP TABLE company"), Qt::AscendingOrder);
        // An empty column and list number 3 are refused as well. The refused calls for list 2 pass
        // ascending order, so reading back city with descending order shows that a refused column
        // leaves the order alone too.
        kavSetCompanyListSort(2, QString(), Qt::AscendingOrder);
        kavSetCompanyListSort(3, QStringLiteral("lastname"), Qt::AscendingOrder);
        QCOMPARE(kavCompanyListSort(2).column, QStringLiteral("city"));
        QCOMPARE(kavCompanyListSort(2).order, Qt::DescendingOrder);
        QCOMPARE(kavCompanyListSort(1).column, QStringLiteral("pos"));
        kavResetCompanyListSorts();
        QCOMPARE(kavCompanyListSort(2).column, QStringLiteral("pos"));
        QCOMPARE(kavCompanyListSort(2).order, Qt::AscendingOrder);
    }
};

OVX_TEST_CLASS(TestCompanySort)
#include "tst_companysort.moc"
