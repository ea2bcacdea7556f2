// The company output formats on their tab of the project data dialog: the preview of every case
// of brackets and empty fields, the stored names, the factory reset, and which ways out keep a
// change.
#include "kavcompanyformat.h"
#include "kavconstants.h"
#include "kavprojectdatawidget.h"
#include "masterdatafixture.h"
#include "ovxtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

using mdtest::WindowFixture;

namespace {
// Finds a widget by type and object name together. It gives null when either does not match, and
// the callers use the result unchecked, so a renamed widget ends the test in a crash and not in a
// failed comparison.
template <typename T> T *child(QDialog *dialog, const QString &name)
{
    return dialog->findChild<T *>(name);
}
} // namespace

// The formats live in three places that these tests compare: the widgets of the dialog, the values
// in use that the companyFormat functions return, and the names in QSettings. A change in a widget
// reaches the values in use at once, but the settings only through OK; Cancel goes back from the
// settings to the values in use.
class TestOutputFormats : public mdtest::MasterDataTestCase
{
    Q_OBJECT
private slots:
    // fields: the combo indexes of the format's fields; brackets: the two bracket boxes.
    void preview_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QList<bool>>("brackets");
        QTest::addColumn<QString>("preview");
        // Fields are joined by two spaces and an empty one adds none, so index 0 in front leaves
        // no gap before the company.
        QTest::newRow("format 1 as delivered") << 1 << QList<int>{0, 4, 1} << QList<bool>{false, true}
                                               << "Mustermann & Söhne  (Architekt)";
        QTest::newRow("format 2 as delivered") << 2 << QList<int>{0, 3, 4, 1} << QList<bool>{false, true}
                                               << "Mustermann  Mustermann & Söhne  (Architekt)";
        // Two bracketed neighbours share one pair of brackets and are parted by a comma, instead
        // of getting a pair each.
        QTest::newRow("both last fields bracketed") << 2 << QList<int>{0, 3, 4, 1} << QList<bool>{true, true}
                                                    << "Mustermann  (Mustermann & Söhne,  Architekt)";
        QTest::newRow("only field 3 bracketed") << 2 << QList<int>{0, 3, 4, 1} << QList<bool>{true, false}
                                                << "Mustermann  (Mustermann & Söhne)  Architekt";
        // The empty field 4 takes its comma with it, and the bracket closes after field 3.
        QTest::newRow("bracketed field 4 empty") << 2 << QList<int>{0, 3, 4, 0} << QList<bool>{true, true}
                                                 << "Mustermann  (Mustermann & Söhne)";
        QTest::newRow("every field empty") << 2 << QList<int>{0, 0, 0, 0} << QList<bool>{true, true} << "";
        QTest::newRow("first field only") << 2 << QList<int>{2, 0, 0, 0} << QList<bool>{false, false} << "Karl";
        QTest::newRow("format 1 both bracketed") << 1 << QList<int>{7, 8, 11} << QList<bool>{true, true}
                                                 << "Musterstadt  (Tel. 0123-45678,  k.mustermann@mustermann.example)";
        QTest::newRow("format 1 field 2 bracketed, field 3 empty") << 1 << QList<int>{0, 5, 0}
                                                                   << QList<bool>{true, false} << "(Musterstraße. 99)";
    }
    void preview()
    {
        QFETCH(int, format);
        QFETCH(QList<int>, fields);
        QFETCH(QList<bool>, brackets);
        QFETCH(QString, preview);
        WindowFixture f;
        QString shown;
        f.triggerWith("actionFormatCompany", [&](QDialog *d) {
            for (int i = 0; i < fields.size(); ++i)
                child<QComboBox>(d, QStringLiteral("cbxFormat%1Field%2").arg(format).arg(i + 1))->setCurrentIndex(fields.at(i));
            // The bracket boxes belong to the last two fields: with 3 fields first is 2 and the
            // boxes are those of fields 2 and 3, with 4 fields they are those of fields 3 and 4.
            const int first = fields.size() - 1;
            for (int i = 0; i < 2; ++i)
                child<QCheckBox>(d, QStringLiteral("chbxFormat%1Field%2InBrackets").arg(format).arg(first + i))
                    ->setChecked(brackets.at(i));
            shown = child<QLineEdit>(d, QStringLiteral("ldtFormat%1Example").arg(format))->text();
            return int(QDialog::Rejected);
        });
        // Compared out here because QCOMPARE leaves its function with a plain return on failure,
        // which a lambda returning int does not allow.
        QCOMPARE(shown, preview);
    }

    // A stored name that is no field reads as "- leer -".
    void unknownNameReadsAsEmpty()
    {
        QSettings settings;
        // Stored before the fixture exists, so that the names are in place whenever the program
        // loads its formats.
        settings.setValue(KavKeys::CompanyOutputFormats + "/format2Field2", "nickname");
        settings.setValue(KavKeys::CompanyOutputFormats + "/format1Field3", "email");
        WindowFixture f;
        // The format as delivered has index 3 in this field, so 0 shows that an unknown name
        // becomes the empty field and does not fall back to the default.
        QCOMPARE(companyFormat2Field2(), 0);
        QCOMPARE(companyFormat1Field3(), 11);
        QCOMPARE(f.projectData()->findChild<QComboBox *>("cbxFormat2Field2")->currentIndex(), 0);
    }

    // A change applies at once; OK stores the names, the factory reset writes nothing.
    void okStoresAndResetWritesNothing()
    {
        WindowFixture f;
        // Filled by both visits to the dialog: 8 and 0 from the first, then 0 and 1 after the
        // reset, which gives the four values compared at the end.
        QList<int> during;
        QString reset;
        f.triggerWith("actionFormatCompany", [&](QDialog *d) {
            child<QComboBox>(d, "cbxFormat1Field1")->setCurrentIndex(8);
            child<QCheckBox>(d, "chbxFormat2Field4InBrackets")->setChecked(false);
            // The program's displays follow before the dialog closes.
            during << companyFormat1Field1() << int(companyFormat2Field4InBrackets());
            child<QPushButton>(d, "pushButtonOk")->click();
            return d->result();
        });
        QCOMPARE(during, (QList<int>{8, 0}));
        QSettings settings;
        // The settings keep the name of the field and not its index 8.
        QCOMPARE(settings.value(KavKeys::CompanyOutputFormats + "/format1Field1").toString(), QString("telephone"));
        QCOMPARE(settings.value(KavKeys::CompanyOutputFormats + "/format2Field4InBrackets").toBool(), false);

        f.triggerWith("actionFormatCompany", [&](QDialog *d) {
            child<QPushButton>(d, "pbFormat1Defaults")->click();
            child<QPushButton>(d, "pbFormat2Defaults")->click();
            during << companyFormat1Field1() << int(companyFormat2Field4InBrackets());
            reset = child<QLineEdit>(d, "ldtFormat1Example")->text();
            // Cancel has to follow the reset here, because OK would store the defaults and the
            // next check could not tell who wrote them.
            child<QPushButton>(d, "pushButtonCancel")->click();
            return d->result();
        });
        QCOMPARE(during, (QList<int>{8, 0, 0, 1}));
        QCOMPARE(reset, QString("Mustermann & Söhne  (Architekt)"));
        QCOMPARE(settings.value(KavKeys::CompanyOutputFormats + "/format1Field1").toString(), QString("telephone"));
        // Leaving without OK brought the stored formats back.
        QCOMPARE(companyFormat1Field1(), 8);
    }

    void comboTexts()
    {
        WindowFixture f;
        auto *combo = f.projectData()->findChild<QComboBox *>("cbxFormat1Field2");
        // Twelve entries give the indexes 0 to 11 that the rows of preview_data use, so an entry
        // inserted in between shifts the meaning of those numbers.
        QCOMPARE(combo->count(), 12);
        QCOMPARE(combo->itemText(0), QString("- leer -"));
        QCOMPARE(combo->itemText(1), QString("Typ/Gewerk"));
        QCOMPARE(combo->itemText(11), QString("E-Mail"));
    }
};

OVX_TEST_CLASS(TestOutputFormats)
#include "tst_outputformats.moc"
