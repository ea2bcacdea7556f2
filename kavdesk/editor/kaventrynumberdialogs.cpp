/*
 * Converts between the report number as text with an optional index letter and the two spin boxes
 * of the number dialogs. The functions in KavNumberInput do the arithmetic from the diary's digit
 * width; the base dialog holds that width and the boxes, and the two derived dialogs supply the
 * boxes from their forms. A derived constructor has to call bindBoxes before a number or letter is
 * set or read.
 */
#include "kaventrynumberdialogs.h"

#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavreportnumber.h"
#include "kavletterspinbox.h"
#include "ui_kaventryinsertdialog.h"
#include "ui_kaventrynumberdialog.h"

#include <QLayout>

namespace {
// Maps the lower-case letters to 1 to 26: 'a' is 97 and gives 1, 'z' is 122 and gives 26. The
// value 0 stays free for no letter.
constexpr int LetterOffset = 96;
constexpr int LetterCount = 26;
} // namespace

namespace KavNumberInput {

int paddedWidth(int diaryWidth)
{
    // A diary without reports (width -1) gets what its first report would get.
    return qMax(diaryWidth, KavReportNumber::MinWidth);
}

int maximum(int diaryWidth)
{
    // The width -1 of a diary without reports also lands here.
    if (diaryWidth <= 3)
        return 999;
    if (diaryWidth == 4)
        return 9999;
    return KavReportNumber::MaxNumber;
}

unsigned numberValue(const QString &text, int diaryWidth)
{
    QString digits = text;
    // A text longer than the padded width is taken to end in an index letter. With a padded width
    // of 4, "0012a" becomes "0012" and gives 12. What is still no number gives 0.
    if (digits.length() > paddedWidth(diaryWidth))
        digits.chop(1);
    bool ok = false;
    const unsigned value = digits.toUInt(&ok, 10);
    return ok ? value : 0;
}

QString numberText(int value, int diaryWidth)
{
    return KavReportNumber::padded(value, paddedWidth(diaryWidth));
}

int letterValue(char letter)
{
    // The cast keeps the result the same whether or not char is signed on the platform; 'c' gives
    // 99 - 96 = 3.
    return letter == 0 ? 0 : static_cast<unsigned char>(letter) - LetterOffset;
}

char letterOf(int value)
{
    return value == 0 ? char(0) : char(value + LetterOffset);
}

} // namespace KavNumberInput

// Range, parsing and padding share the width read here. Without a document it is the least width,
// and setNumberText ignores its text.
KAVEntryNumberInputDialog::KAVEntryNumberInputDialog(QWidget *parent, const KAVDocument *document)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_hasDocument(document != nullptr)
    , m_diaryWidth(document ? document->numbers().entryNumberDigitCount(0) : KavReportNumber::MinWidth)
{
}

KAVEntryNumberInputDialog::~KAVEntryNumberInputDialog() = default;

// Runs after setupUi, since the boxes and the layout do not exist before it.
void KAVEntryNumberInputDialog::bindBoxes(QSpinBox *number, KAVLetterSpinBox *letter)
{
    m_number = number;
    m_letter = letter;
    m_number->setRange(1, KavNumberInput::maximum(m_diaryWidth));
    m_letter->setRange(0, LetterCount);
    // As high as the wrapped header needs at the form's width: the form's own height counts
    // the header as one line and cuts its last lines.
    const int width = qMax(this->width(), minimumSizeHint().width());
    resize(width, qMax(height(), layout()->minimumHeightForWidth(width)));
}

void KAVEntryNumberInputDialog::setNumberText(const QString &text)
{
    if (!m_hasDocument)
        return;
    // Values beyond the box's range are held at its ends (0 becomes 1).
    const unsigned value = KavNumberInput::numberValue(text, m_diaryWidth);
    // The cap is applied while the value is still unsigned; a huge number converted to int first
    // could turn negative and end up as 1 instead of the maximum.
    m_number->setValue(int(qMin<unsigned>(value, unsigned(KavReportNumber::MaxNumber))));
}

QString KAVEntryNumberInputDialog::numberText() const
{
    return KavNumberInput::numberText(m_number->value(), m_diaryWidth);
}

void KAVEntryNumberInputDialog::setIndexLetter(char letter)
{
    m_letter->setValue(KavNumberInput::letterValue(letter));
}

char KAVEntryNumberInputDialog::indexLetter() const
{
    return KavNumberInput::letterOf(m_letter->value());
}

KAVEntryInsertDialog::KAVEntryInsertDialog(QWidget *parent, const KAVDocument *document)
    : KAVEntryNumberInputDialog(parent, document)
    , ui(std::make_unique<Ui::KAVEntryInsertDialogClass>())
{
    ui->setupUi(this);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    bindBoxes(ui->spinBoxNumber, ui->spinBoxLetter);
}

KAVEntryInsertDialog::~KAVEntryInsertDialog() = default;

KAVEntryNumberDialog::KAVEntryNumberDialog(QWidget *parent, const KAVDocument *document)
    : KAVEntryNumberInputDialog(parent, document)
    , ui(std::make_unique<Ui::KAVEntryNumberDialogClass>())
{
    ui->setupUi(this);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Last in the constructor, as it sets the ranges and measures the finished form, header text
    // included.
    bindBoxes(ui->spinBoxNumber, ui->spinBoxLetter);
}

KAVEntryNumberDialog::~KAVEntryNumberDialog() = default;
