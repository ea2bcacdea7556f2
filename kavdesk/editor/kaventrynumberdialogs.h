#pragma once
// The two dialogs that ask for a report number: KAVEntryInsertDialog for a report inserted
// under a number of the user's choice, KAVEntryNumberDialog for a new number of the report
// shown. Both only collect the digits and the optional index letter; checking and writing the
// number is the report commands' work. KavNumberInput holds their rules without widgets.
#include <QDialog>
#include <QString>

#include <memory>

class KAVDocument;
class QSpinBox;
class KAVLetterSpinBox;
namespace Ui {
class KAVEntryInsertDialogClass;
class KAVEntryNumberDialogClass;
} // namespace Ui

namespace KavNumberInput {

// The digits the dialogs pad a number to for a diary whose first report has that many leading
// digits (-1: none): the diary's width, and never fewer than a new report gets.
int paddedWidth(int diaryWidth);
// Highest value of the number box: 999 up to three digits, 9999 for four, 99999 beyond.
int maximum(int diaryWidth);
// The number box's value for a number text: a text longer than the width loses its last
// character (the index letter), the rest is read as an unsigned decimal; 0 when it is none.
unsigned numberValue(const QString &text, int diaryWidth);
// The value padded on the left with "0" to paddedWidth.
QString numberText(int value, int diaryWidth);
// The letter box's value for an index letter (a is 1, z is 26; the null character is 0), and
// back.
int letterValue(char letter);
char letterOf(int value);

} // namespace KavNumberInput

// What both dialogs share: the two boxes, their ranges by the diary's number width, reading
// and writing the number, and OK / Abbrechen.
class KAVEntryNumberInputDialog : public QDialog
{
    Q_OBJECT
public:
    ~KAVEntryNumberInputDialog() override;

    // The number box takes the digits of the text (only while a diary is there).
    void setNumberText(const QString &text);
    // The number box's value padded with zeros to the diary's width.
    QString numberText() const;
    void setIndexLetter(char letter);
    // The null character when the letter box shows nothing.
    char indexLetter() const;
    // Leading digits of the first report's number; -1 when it has none or there is no report,
    // 3 without a diary.
    int diaryWidth() const { return m_diaryWidth; }

protected:
    // document: the open diary, or none.
    KAVEntryNumberInputDialog(QWidget *parent, const KAVDocument *document);
    // After the form is built: the boxes to use, given their ranges; the dialog grows to show
    // its whole header.
    void bindBoxes(QSpinBox *number, KAVLetterSpinBox *letter);

private:
    bool m_hasDocument = false;
    int m_diaryWidth = 3;
    QSpinBox *m_number = nullptr;
    KAVLetterSpinBox *m_letter = nullptr;
};

class KAVEntryInsertDialog : public KAVEntryNumberInputDialog
{
    Q_OBJECT
public:
    KAVEntryInsertDialog(QWidget *parent, const KAVDocument *document);
    ~KAVEntryInsertDialog() override;

private:
    std::unique_ptr<Ui::KAVEntryInsertDialogClass> ui;
};

class KAVEntryNumberDialog : public KAVEntryNumberInputDialog
{
    Q_OBJECT
public:
    KAVEntryNumberDialog(QWidget *parent, const KAVDocument *document);
    ~KAVEntryNumberDialog() override;

private:
    std::unique_ptr<Ui::KAVEntryNumberDialogClass> ui;
};
