// The two company output formats of the project data dialog: chosen in seven combo boxes and
// four bracket boxes, previewed with example values, reset to the factory formats, and kept in
// the settings group CompanyOutputFormats. A change applies to the whole program at once; the
// settings follow on OK.
#include "kavprojectdatawidget.h"

#include "kavcompanyformat.h"
#include "ui_kavprojectdatawidget.h"


namespace {
// The combo texts of the company fields, index 0 no field.
QStringList fieldTexts()
{
    // The position in this list is the field number that the formats store, 0 to 11, and
    // exampleValues() keeps the same order. A text added, removed or moved here must be changed
    // there at the same index, or the preview shows the value of another field, and field numbers
    // stored earlier would mean something else.
    return {KAVProjectDataWidget::tr("- leer -"),
            KAVProjectDataWidget::tr("Typ") + QLatin1Char('/') + KAVProjectDataWidget::tr("Gewerk"),
            KAVProjectDataWidget::tr("Vorname"),
            KAVProjectDataWidget::tr("Nachname"),
            KAVProjectDataWidget::tr("Firma"),
            KAVProjectDataWidget::tr("Straße"),
            KAVProjectDataWidget::tr("PLZ"),
            KAVProjectDataWidget::tr("Stadt"),
            KAVProjectDataWidget::tr("Telefon"),
            KAVProjectDataWidget::tr("Fax"),
            KAVProjectDataWidget::tr("Handy"),
            KAVProjectDataWidget::tr("E-Mail")};
}

// Takes the state that QCheckBox::stateChanged delivers. A partly checked box counts as bracketed
// too, since just Qt::Unchecked gives false.
bool bracketed(int state)
{
    return state != Qt::Unchecked;
}
} // namespace

// One sample per field number, in the order of fieldTexts(): 4 is "Firma" there and "Mustermann &
// Söhne" here. Index 0 holds a null string because field 0 stands for no field.
const QStringList &KAVProjectDataWidget::exampleValues()
{
    // The list is static, so tr() runs once, on the first call. A translator installed later does
    // not change the samples.
    static const QStringList values{QString(),
                                    tr("Architekt"),
                                    tr("Karl"),
                                    tr("Mustermann"),
                                    tr("Mustermann & Söhne"),
                                    tr("Musterstraße. 99"),
                                    tr("12345"),
                                    tr("Musterstadt"),
                                    tr("Tel. 0123-45678"),
                                    tr("Fax 0123-456789"),
                                    tr("Mobil 0178-7654321"),
                                    tr("k.mustermann@mustermann.example")};
    return values;
}

// Builds the preview from left to right: first the plain fields, then A and B, which can each
// stand in brackets. Field 0 is left out together with its separator and brackets. If both A and B
// are bracketed they share one pair. With no plain field, A = 4 and B = 1, brackets on B alone
// give "Mustermann & Söhne  (Architekt)", brackets on both give "(Mustermann & Söhne,
// Architekt)", and brackets on A alone give "(Mustermann & Söhne)  Architekt".
QString KAVProjectDataWidget::formatExample(const QList<int> &plainFields, int fieldA, bool bracketA, int fieldB,
                                            bool bracketB)
{
    const QStringList &examples = exampleValues();
    // value() returns an empty string for a number outside the list, where at() would assert or
    // read past the end.
    auto example = [&examples](int field) { return examples.value(field); };
    QString line;
    bool open = false;
    for (int field : plainFields) {
        if (field == 0)
            continue;
        // The separator is added just when something already stands in the line, so a skipped
        // first field leaves no leading spaces.
        if (!line.isEmpty())
            line += QStringLiteral("  ");
        line += example(field);
    }
    if (fieldA != 0) {
        if (!line.isEmpty())
            line += QStringLiteral("  ");
        if (bracketA) {
            line += QLatin1Char('(');
            open = true;
        }
        line += example(fieldA);
        // The bracket closes right after A only if B is not bracketed. Otherwise it stays open,
        // and open tells the code for B to join the same pair.
        if (bracketA && !bracketB) {
            line += QLatin1Char(')');
            open = false;
        }
    }
    // Covers a missing B: when A opened a shared bracket and fieldB is 0, closing stays true and
    // the line still ends in ")", as in "(Architekt)".
    bool closing = open;
    if (fieldB != 0) {
        // Inside a shared bracket A and B are parted by a comma and two spaces, otherwise by the
        // two spaces used elsewhere.
        if (!line.isEmpty())
            line += open ? QStringLiteral(",  ") : QStringLiteral("  ");
        if (bracketB && !open)
            line += QLatin1Char('(');
        line += example(fieldB);
        // With B present its own flag decides alone. If bracketB is false, A has already closed
        // its bracket, so nothing is left open.
        closing = bracketB;
    }
    if (closing)
        line += QLatin1Char(')');
    return line;
}

// The order matters: the formats are loaded, then the combos are filled and set from them, and the
// signals are connected last. The first addItems() on an empty combo selects index 0 and emits
// currentIndexChanged. With the slots already connected, that would overwrite the loaded fields
// with 0.
void KAVProjectDataWidget::setUpOutputFormats()
{
    loadCompanyFormat2();
    loadCompanyFormat1();
    const QStringList texts = fieldTexts();
    // The seven combos get the same list, so a combo's index is the field number itself and needs
    // no conversion in the slots or setters.
    for (QComboBox *combo : {ui->cbxFormat2Field1, ui->cbxFormat2Field2, ui->cbxFormat2Field3, ui->cbxFormat2Field4,
                             ui->cbxFormat1Field1, ui->cbxFormat1Field2, ui->cbxFormat1Field3})
        combo->addItems(texts);
    setFormat2Widgets();
    setFormat1Widgets();

    // currentIndexChanged has an int and a QString overload in Qt 5, and connect() needs to know
    // which one is meant.
    const auto comboChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui->cbxFormat1Field1, comboChanged, this, &KAVProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx1);
    connect(ui->cbxFormat1Field2, comboChanged, this, &KAVProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx2);
    connect(ui->cbxFormat1Field3, comboChanged, this, &KAVProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx3);
    connect(ui->chbxFormat1Field2InBrackets, &QCheckBox::stateChanged, this,
            &KAVProjectDataWidget::slot_updateCompanyOutputFormat1Field2InBrackets);
    connect(ui->chbxFormat1Field3InBrackets, &QCheckBox::stateChanged, this,
            &KAVProjectDataWidget::slot_updateCompanyOutputFormat1Field3InBrackets);
    connect(ui->cbxFormat2Field1, comboChanged, this, &KAVProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx1);
    connect(ui->cbxFormat2Field2, comboChanged, this, &KAVProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx2);
    connect(ui->cbxFormat2Field3, comboChanged, this, &KAVProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx3);
    connect(ui->cbxFormat2Field4, comboChanged, this, &KAVProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx4);
    connect(ui->chbxFormat2Field3InBrackets, &QCheckBox::stateChanged, this,
            &KAVProjectDataWidget::slot_updateCompanyOutputFormat2Field3InBrackets);
    connect(ui->chbxFormat2Field4InBrackets, &QCheckBox::stateChanged, this,
            &KAVProjectDataWidget::slot_updateCompanyOutputFormat2Field4InBrackets);

    // The widgets were set before the connections existed, so no slot has built the previews yet.
    updateFormat2Example();
    updateFormat1Example();
}

void KAVProjectDataWidget::loadCompanyFormat1()
{
    loadCompanyOutputFormat(1);
}

void KAVProjectDataWidget::loadCompanyFormat2()
{
    loadCompanyOutputFormat(2);
}

void KAVProjectDataWidget::saveCompanyFormat1()
{
    saveCompanyOutputFormat(1);
}

void KAVProjectDataWidget::saveCompanyFormat2()
{
    saveCompanyOutputFormat(2);
}

// Once the signals are connected, each setCurrentIndex() that changes a combo runs its slot, which
// writes the same number back and rebuilds the preview. The bracket values are therefore taken
// before the first widget changes, and the boxes are set from that earlier state.
void KAVProjectDataWidget::setFormat1Widgets()
{
    const bool brackets2 = companyFormat1Field2InBrackets();
    const bool brackets3 = companyFormat1Field3InBrackets();
    ui->cbxFormat1Field1->setCurrentIndex(companyFormat1Field1());
    ui->cbxFormat1Field2->setCurrentIndex(companyFormat1Field2());
    ui->cbxFormat1Field3->setCurrentIndex(companyFormat1Field3());
    ui->chbxFormat1Field2InBrackets->setChecked(brackets2);
    ui->chbxFormat1Field3InBrackets->setChecked(brackets3);
}

// Works as setFormat1Widgets() does, with four fields, of which the last two can be bracketed.
void KAVProjectDataWidget::setFormat2Widgets()
{
    const bool brackets3 = companyFormat2Field3InBrackets();
    const bool brackets4 = companyFormat2Field4InBrackets();
    ui->cbxFormat2Field1->setCurrentIndex(companyFormat2Field1());
    ui->cbxFormat2Field2->setCurrentIndex(companyFormat2Field2());
    ui->cbxFormat2Field3->setCurrentIndex(companyFormat2Field3());
    ui->cbxFormat2Field4->setCurrentIndex(companyFormat2Field4());
    ui->chbxFormat2Field3InBrackets->setChecked(brackets3);
    ui->chbxFormat2Field4InBrackets->setChecked(brackets4);
}

// Brings the widgets and previews in line with the current formats. The previews are rebuilt
// explicitly because a widget that already shows the right value emits no signal, so its slot
// would not do it.
void KAVProjectDataWidget::refreshCompanyFormatWidgets()
{
    setFormat2Widgets();
    setFormat1Widgets();
    updateFormat2Example();
    updateFormat1Example();
}

// Reads the format back through its getters and not from the widgets, so a slot must store its
// value before calling this. Format 1 has one plain field, then two that can be bracketed.
void KAVProjectDataWidget::updateFormat1Example()
{
    ui->ldtFormat1Example->setText(formatExample({companyFormat1Field1()}, companyFormat1Field2(),
                                                 companyFormat1Field2InBrackets(), companyFormat1Field3(),
                                                 companyFormat1Field3InBrackets()));
}

// Format 2 passes two plain fields, and its fields 3 and 4 take the roles of A and B in
// formatExample().
void KAVProjectDataWidget::updateFormat2Example()
{
    ui->ldtFormat2Example->setText(formatExample({companyFormat2Field1(), companyFormat2Field2()},
                                                 companyFormat2Field3(), companyFormat2Field3InBrackets(),
                                                 companyFormat2Field4(), companyFormat2Field4InBrackets()));
}

// The index is passed on unchanged as the field number, and 0 leaves the field out of the output.
// The setter has to come first, as the preview is built from the stored format. The other slots
// for fields follow the same pattern.
void KAVProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx1(int index)
{
    setCompanyFormat2Field1(index);
    updateFormat2Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx2(int index)
{
    setCompanyFormat2Field2(index);
    updateFormat2Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx3(int index)
{
    setCompanyFormat2Field3(index);
    updateFormat2Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx4(int index)
{
    setCompanyFormat2Field4(index);
    updateFormat2Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat2Field3InBrackets(int state)
{
    setCompanyFormat2Field3InBrackets(bracketed(state));
    updateFormat2Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat2Field4InBrackets(int state)
{
    setCompanyFormat2Field4InBrackets(bracketed(state));
    updateFormat2Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx1(int index)
{
    setCompanyFormat1Field1(index);
    updateFormat1Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx2(int index)
{
    setCompanyFormat1Field2(index);
    updateFormat1Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx3(int index)
{
    setCompanyFormat1Field3(index);
    updateFormat1Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat1Field2InBrackets(int state)
{
    setCompanyFormat1Field2InBrackets(bracketed(state));
    updateFormat1Example();
}

void KAVProjectDataWidget::slot_updateCompanyOutputFormat1Field3InBrackets(int state)
{
    setCompanyFormat1Field3InBrackets(bracketed(state));
    updateFormat1Example();
}

// Sets the fields to none, "Firma" and "Typ/Gewerk", with just the last in brackets: "Mustermann &
// Söhne  (Architekt)" in the preview.
void KAVProjectDataWidget::restoreFormat1Defaults()
{
    setCompanyFormat1Field1(0);
    setCompanyFormat1Field2(4);
    setCompanyFormat1Field3(1);
    ui->cbxFormat1Field1->setCurrentIndex(companyFormat1Field1());
    ui->cbxFormat1Field2->setCurrentIndex(companyFormat1Field2());
    ui->cbxFormat1Field3->setCurrentIndex(companyFormat1Field3());
    // The bracket flags have no setter call here. They change through stateChanged and its slots,
    // which relies on the connections made in setUpOutputFormats() and on the boxes showing the
    // current flags, because setChecked() emits nothing when the state stays the same.
    ui->chbxFormat1Field2InBrackets->setChecked(false);
    ui->chbxFormat1Field3InBrackets->setChecked(true);
    updateFormat1Example();
}

// Sets the fields to none, "Nachname", "Firma" and "Typ/Gewerk", the last in brackets. The preview
// reads "Mustermann  Mustermann & Söhne  (Architekt)". As for format 1, the bracket flags reach
// the format through the slots of the check boxes.
void KAVProjectDataWidget::restoreFormat2Defaults()
{
    setCompanyFormat2Field1(0);
    setCompanyFormat2Field2(3);
    setCompanyFormat2Field3(4);
    setCompanyFormat2Field4(1);
    ui->cbxFormat2Field1->setCurrentIndex(companyFormat2Field1());
    ui->cbxFormat2Field2->setCurrentIndex(companyFormat2Field2());
    ui->cbxFormat2Field3->setCurrentIndex(companyFormat2Field3());
    ui->cbxFormat2Field4->setCurrentIndex(companyFormat2Field4());
    ui->chbxFormat2Field3InBrackets->setChecked(false);
    ui->chbxFormat2Field4InBrackets->setChecked(true);
    updateFormat2Example();
}
