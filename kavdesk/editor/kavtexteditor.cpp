#include "kavtexteditor.h"

#include "asker.h"
#include "ovxfonts.h"
#include "ui_kavtexteditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDatabase>
#include <QLocale>
#include <QSettings>
#include <QTextCursor>

namespace {
const QString LanguageKey = QStringLiteral("language");
const QString IconPath = QStringLiteral(":/KAVMainWindow/Resources/icon-texteditor-%1%2.png");
constexpr double MinimumPointSize = 3.0;

// A format with the one property that the setter sets.
template <typename Value, typename Arg>
QTextCharFormat formatWith(void (QTextCharFormat::*setter)(Arg), const Value &value)
{
    QTextCharFormat format;
    (format.*setter)(value);
    return format;
}
int weight(bool bold)
{
    return bold ? QFont::Bold : QFont::Normal;
}
} // namespace

KAVTextEditor::KAVTextEditor(const QColor &colour, int mode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::KAVPlainTextEditorClass)
    , m_colour(colour)
    , m_mode(mode)
{
    ui->setupUi(this);

    if (m_mode == 1)
        setWindowTitle(tr("Text eingeben"));
    else if (m_mode == 2)
        setWindowTitle(tr("Text bearbeiten"));
    else if (m_mode == 3)
        setWindowTitle(tr("Symbol erstellen"));

    const int language = QSettings().value(LanguageKey, int(QLocale::system().language())).toInt();
    const bool spanish = language == 111 || language == 54;
    const QString suffix = spanish ? QStringLiteral(".spanisch") : QString();
    ui->pushButtonTextBold->setIcon(QIcon(IconPath.arg(QStringLiteral("fett"), suffix)));
    ui->pushButtonTextItalic->setIcon(QIcon(IconPath.arg(QStringLiteral("kursiv"), suffix)));
    ui->pushButtonTextUnderline->setIcon(QIcon(IconPath.arg(QStringLiteral("unterstrichen"), suffix)));

    connect(ui->pushButtonTextBold, &QPushButton::toggled, this, &KAVTextEditor::slotTextBold);
    connect(ui->pushButtonTextItalic, &QPushButton::toggled, this, &KAVTextEditor::slotTextItalic);
    connect(ui->pushButtonTextUnderline, &QPushButton::toggled, this, &KAVTextEditor::slotTextUnderline);

    if (colour.isValid())
        applyColour(colour);

    if (m_mode == 3) {
        for (int i = ui->comboBoxFont->count() - 1; i >= 0; --i) {
            if (!ovx::isSymbolFontFamily(ui->comboBoxFont->itemText(i)))
                ui->comboBoxFont->removeItem(i);
        }
    }
    connect(ui->comboBoxFont, &QComboBox::textActivated, this, &KAVTextEditor::slotTextFontFamily);

    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        ui->comboBoxSize->addItem(QString::number(size));
    ui->comboBoxSize->setCurrentIndex(ui->comboBoxSize->findText(QString::number(QApplication::font().pointSize())));

    connect(ui->comboBoxSize, &QComboBox::textActivated, this, &KAVTextEditor::slotTextSize);
    connect(ui->textEdit, &QPlainTextEdit::textChanged, this, &KAVTextEditor::slotTextChanged);

    ui->textEdit->setFocus();
    syncControlsWithFont(ui->textEdit->font());
}

KAVTextEditor::~KAVTextEditor()
{
    delete ui;
}

void KAVTextEditor::syncControlsWithFont(const QFont &font)
{
    // Showing the font is no user change: the toggle handlers stay quiet.
    const QSignalBlocker bold(ui->pushButtonTextBold);
    const QSignalBlocker italic(ui->pushButtonTextItalic);
    const QSignalBlocker underline(ui->pushButtonTextUnderline);
    const QFontInfo info(font);
    ui->comboBoxFont->setCurrentIndex(ui->comboBoxFont->findText(info.family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->comboBoxSize->setCurrentIndex(ui->comboBoxSize->findText(QString::number(info.pointSize()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->pushButtonTextBold->setChecked(font.weight() > 57);
    ui->pushButtonTextItalic->setChecked(font.style() != QFont::StyleNormal);
    ui->pushButtonTextUnderline->setChecked(font.underline());
}

void KAVTextEditor::mergeFormatOnWholeText(const QTextCharFormat &format)
{
    QTextCursor cursor(ui->textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    ui->textEdit->mergeCurrentCharFormat(format);
}

void KAVTextEditor::applyColour(const QColor &colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    mergeFormatOnWholeText(format);
    QPalette palette = ui->textEdit->palette();
    palette.setColor(QPalette::Text, colour);
    ui->textEdit->setPalette(palette);
    QPixmap square(16, 16);
    square.fill(colour);
    ui->pushButtonTextColor->setIcon(QIcon(square));
}

void KAVTextEditor::applyFormat(const QTextCharFormat &format)
{
    mergeFormatOnWholeText(format);
    QFont font = ui->textEdit->font();
    if (format.hasProperty(QTextFormat::FontWeight))
        font.setWeight(format.fontWeight());
    if (format.hasProperty(QTextFormat::FontItalic))
        font.setItalic(format.fontItalic());
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        font.setUnderline(format.fontUnderline());
    if (format.hasProperty(QTextFormat::FontFamily))
        font.setFamily(format.fontFamily());
    if (format.hasProperty(QTextFormat::FontPointSize))
        font.setPointSizeF(format.fontPointSize());
    ui->textEdit->setFont(font);
}

void KAVTextEditor::setText(const QString &text)
{
    ui->textEdit->insertPlainText(text);
    m_initialText = text;
}

void KAVTextEditor::setBold(bool bold)
{
    ui->pushButtonTextBold->setChecked(bold);
    applyFormat(formatWith(&QTextCharFormat::setFontWeight, weight(bold)));
}

void KAVTextEditor::setItalic(bool italic)
{
    ui->pushButtonTextItalic->setChecked(italic);
    applyFormat(formatWith(&QTextCharFormat::setFontItalic, italic));
}

void KAVTextEditor::setUnderline(bool underline)
{
    ui->pushButtonTextUnderline->setChecked(underline);
    applyFormat(formatWith(&QTextCharFormat::setFontUnderline, underline));
}

void KAVTextEditor::setTextColor(const QColor &colour)
{
    if (!colour.isValid())
        return;
    m_colour = colour;
    applyColour(colour);
}

void KAVTextEditor::setFontFamily(const QString &family)
{
    const QString installed = ovx::installedFontFamily(family);
    ui->comboBoxFont->setCurrentIndex(ui->comboBoxFont->findText(installed, Qt::MatchExactly | Qt::MatchCaseSensitive));
    applyFormat(formatWith(&QTextCharFormat::setFontFamily, installed));
}

void KAVTextEditor::setFontSize(int size)
{
    ui->comboBoxSize->setCurrentIndex(ui->comboBoxSize->findText(QString::number(size), Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (size >= 1)
        applyFormat(formatWith(&QTextCharFormat::setFontPointSize, qreal(size)));
}

void KAVTextEditor::setContextValue(double fontScale)
{
    m_fontScale = fontScale;
}

void KAVTextEditor::slotTextBold(bool checked)
{
    applyFormat(formatWith(&QTextCharFormat::setFontWeight, weight(checked)));
    m_modified = true;
    emit textBold(checked);
}

void KAVTextEditor::slotTextItalic(bool checked)
{
    applyFormat(formatWith(&QTextCharFormat::setFontItalic, checked));
    m_modified = true;
    emit textItalic(checked);
}

void KAVTextEditor::slotTextUnderline(bool checked)
{
    applyFormat(formatWith(&QTextCharFormat::setFontUnderline, checked));
    m_modified = true;
    emit textUnderline(checked);
}

void KAVTextEditor::slotTextFontFamily(const QString &family)
{
    applyFormat(formatWith(&QTextCharFormat::setFontFamily, family));
    m_modified = true;
    emit fontFamilyChanged(family);
}

void KAVTextEditor::slotTextSize(const QString &size)
{
    const double pointSize = size.toDouble();
    if (!(pointSize > 0))
        return;
    applyFormat(formatWith(&QTextCharFormat::setFontPointSize, pointSize));
    m_modified = true;
    emit fontSizeChanged(size.toInt());
}

void KAVTextEditor::on_pushButtonTextColor_clicked()
{
    const QColor colour = chooseTextColor(m_colour);
    if (!colour.isValid())
        return;
    applyColour(colour);
    m_colour = colour;
    emit colorChanged(&m_colour);
    m_modified = true;
}

QColor KAVTextEditor::chooseTextColor(const QColor &initial)
{
    return QColorDialog::getColor(initial, this, tr("Textfarbe wählen"));
}

void KAVTextEditor::slotTextChanged()
{
    emit textDocumentChanged(ui->textEdit->document());
}

bool KAVTextEditor::changed() const
{
    return m_modified || ui->textEdit->toPlainText() != m_initialText;
}

void KAVTextEditor::on_pushButtonOk_clicked()
{
    QTextCursor end(ui->textEdit->document());
    end.movePosition(QTextCursor::End);
    double size = end.charFormat().fontPointSize();
    // Characters without a size of their own are shown in the edit's font.
    if (size <= 0)
        size = ui->textEdit->font().pointSizeF();
    if (size < MinimumPointSize)
        size = MinimumPointSize;

    QTextCharFormat format;
    format.setFontPointSize(m_fontScale * size);
    format.setForeground(ui->textEdit->palette().color(QPalette::Text));
    mergeFormatOnWholeText(format);

    if (ui->textEdit->toPlainText().trimmed().isEmpty())
        reject();
    else if (changed())
        accept();
    else
        reject();
}

void KAVTextEditor::on_pushButtonCancel_clicked()
{
    if (changed()
        && ovx::question(this, tr("Änderungen verwerfen"), tr("Möchten Sie die Änderungen tatsächlich verwerfen?"),
                         QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::No)
        return;
    reject();
}

void KAVTextEditor::closeEvent(QCloseEvent *event)
{
    reject();
    event->accept();
}
