/*
 * A dialog that edits one plain text with a single format for the whole of it, or, in one mode,
 * the stored default format shown on a fixed sample. A control's slot builds a format holding one
 * property, applyFormat merges it into the whole document and mirrors it in the edit's font, and
 * m_modified records the change. The setters take the same path for callers in code. On OK,
 * takeText either writes the defaults to the settings or fixes size and colour in the document;
 * the dialog is accepted only when something changed. Callers set text, format and scale before
 * showing it.
 */
#include "ovxtexteditor.h"
#include "ovxstorednumber.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxfonts.h"
#include "ui_ovxtexteditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QSettings>
#include <QTextCursor>

namespace {
// Applied before the font scale, so the size finally written can be smaller when the scale is
// below 1.
constexpr double MinimumPointSize = 3.0;
const QString FamilyKey = QStringLiteral("MarkerText/StandardMarkerTextFontFamily");
const QString SizeKey = QStringLiteral("MarkerText/StandardMarkerTextFontSize");
const QString ColourKey = QStringLiteral("MarkerText/StandardMarkerTextColor");
const QString PropertiesKey = QStringLiteral("MarkerText/StandardMarkerTextProperties");
const QString DefaultFamily = QStringLiteral("Arial");
constexpr int DefaultSize = 8;
// Bits of the stored text properties.
constexpr int BoldBit = 1;
constexpr int ItalicBit = 2;
constexpr int UnderlineBit = 4;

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

OvxTextEditor::OvxTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent, Options options)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::OvxPlainTextEditorClass)
    , m_colour(colour)
    , m_purpose(purpose)
    , m_options(options)
{
    ui->setupUi(this);
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &OvxTextEditor::takeText);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &OvxTextEditor::cancelAfterAsking);
    connect(ui->pushButtonTextColor, &QPushButton::clicked, this, &OvxTextEditor::chooseColour);
    connect(ui->pbRestoreDefaults, &QPushButton::clicked, this, &OvxTextEditor::restoreDefaults);

    if (m_purpose == OvxTextEditorPurpose::NewText)
        setWindowTitle(tr("Text eingeben"));
    else if (m_purpose == OvxTextEditorPurpose::EditText)
        setWindowTitle(tr("Text bearbeiten"));
    else if (m_purpose == OvxTextEditorPurpose::NewSymbol)
        setWindowTitle(tr("Symbol erstellen"));
    else if (m_purpose == OvxTextEditorPurpose::MarkerTextDefaults)
        setWindowTitle(tr("Standardeinstellungen Plantexte"));

    // Connected to toggled, not clicked: setChecked from code runs these slots too whenever it
    // changes the button's state.
    connect(ui->pushButtonTextBold, &QPushButton::toggled, this, &OvxTextEditor::slotTextBold);
    connect(ui->pushButtonTextItalic, &QPushButton::toggled, this, &OvxTextEditor::slotTextItalic);
    connect(ui->pushButtonTextUnderline, &QPushButton::toggled, this, &OvxTextEditor::slotTextUnderline);

    if (colour.isValid())
        applyColour(colour);

    if (m_purpose == OvxTextEditorPurpose::NewSymbol) {
        // Backwards, so that removing an entry does not shift the ones still to be visited.
        for (int i = ui->comboBoxFont->count() - 1; i >= 0; --i) {
            if (!ovx::isSymbolFontFamily(ui->comboBoxFont->itemText(i)))
                ui->comboBoxFont->removeItem(i);
        }
    }
    // textActivated reports only choices of the user, so setting the index from code does not come
    // back as a change. The same holds for the size box below.
    connect(ui->comboBoxFont, &QComboBox::textActivated, this, &OvxTextEditor::slotTextFontFamily);

    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        ui->comboBoxSize->addItem(QString::number(size));
    ui->comboBoxSize->setCurrentIndex(ui->comboBoxSize->findText(QString::number(QApplication::font().pointSize())));

    connect(ui->comboBoxSize, &QComboBox::textActivated, this, &OvxTextEditor::slotTextSize);
    connect(ui->textEdit, &QPlainTextEdit::textChanged, this, &OvxTextEditor::slotTextChanged);

    ui->textEdit->setFocus();
    syncControlsWithFont(ui->textEdit->font());
    m_family = ui->textEdit->font().family();

    if (m_purpose == OvxTextEditorPurpose::MarkerTextDefaults) {
        ui->lblHelpText->setText(
            tr("Legen Sie die Standardeinstellungen für die automatisch im Plan erzeugten Mängeltexte fest. Sie können "
               "einzelne Texte im Plan ändern, indem Sie im Planeditor einen Doppelklick auf den Text ausführen. Den "
               "Planeditor öffnen Sie, indem Sie den Mangel in der Tabelle auswählen und einen Doppelklick auf den Plan "
               "ausführen.\n"));
        ui->textEdit->setPlainText(tr("0001: Mangelbeschreibung"));
        // Read back from the edit, so that changed() compares like with like. The edit is
        // disabled, which leaves only the format to change.
        m_initialText = ui->textEdit->toPlainText();
        ui->textEdit->setEnabled(false);
        loadMarkerTextDefaults();
        // Loading the defaults toggles buttons, whose slots mark the text as modified; without
        // this reset an untouched dialog would ask before cancelling.
        m_modified = false;
    } else {
        ui->lblHelpText->hide();
        ui->pbRestoreDefaults->hide();
    }
}

// Null when the form has no widget of that name.
QWidget *OvxTextEditor::formWidget(const char *objectName) const
{
    return findChild<QWidget *>(QString::fromLatin1(objectName));
}

// The edit keeps the document; the pointer is valid no longer than the dialog.
QTextDocument *OvxTextEditor::document() const
{
    return ui->textEdit->document();
}

int OvxTextEditor::storedMarkerTextSize()
{
    // A stored 200, for example, lies outside the range and yields 8.
    return ovx::storedNumber(SizeKey, {1, 72}, DefaultSize);
}

int OvxTextEditor::storedMarkerTextProperties()
{
    // The upper limit is 1 | 2 | 4 = 7, so each value in the range is a combination of the bits: 5
    // is bold and underlined.
    return ovx::storedNumber(PropertiesKey, {0, BoldBit | ItalicBit | UnderlineBit}, 0);
}

void OvxTextEditor::loadMarkerTextDefaults()
{
    QSettings settings;
    setFontFamily(settings.value(FamilyKey, DefaultFamily).toString());
    setFontSize(storedMarkerTextSize());
    // A stored text that names no colour gives an invalid QColor, which setTextColor ignores; the
    // present colour then stays.
    setTextColor(QColor(settings.value(ColourKey, QStringLiteral("#000000")).toString()));
    const int properties = storedMarkerTextProperties();
    // Cleared first, so that each stored bit switches its button from off to on and thereby runs
    // the slot that applies the format.
    for (QPushButton *button : {ui->pushButtonTextBold, ui->pushButtonTextItalic, ui->pushButtonTextUnderline})
        button->setChecked(false);
    ui->pushButtonTextBold->setChecked(properties & BoldBit);
    ui->pushButtonTextItalic->setChecked(properties & ItalicBit);
    ui->pushButtonTextUnderline->setChecked(properties & UnderlineBit);
}

void OvxTextEditor::storeMarkerTextDefaults()
{
    QSettings settings;
    // The family asked for, not the installed one shown in its place: opening and saving the
    // defaults on a computer without that font does not replace the name.
    settings.setValue(FamilyKey, m_family);
    // applyFormat keeps the edit's font in step with the controls, which is why the size can be
    // read from it.
    settings.setValue(SizeKey, QFontInfo(ui->textEdit->font()).pointSize());
    settings.setValue(ColourKey, m_colour.isValid() ? m_colour.name() : QStringLiteral("#000000"));
    settings.setValue(PropertiesKey, (ui->pushButtonTextBold->isChecked() ? BoldBit : 0)
                                         | (ui->pushButtonTextItalic->isChecked() ? ItalicBit : 0)
                                         | (ui->pushButtonTextUnderline->isChecked() ? UnderlineBit : 0));
}

// Changes only the controls and the sample; the settings are written when the user confirms with
// OK. Marking the text as modified makes Cancel ask first.
void OvxTextEditor::restoreDefaults()
{
    if (m_purpose != OvxTextEditorPurpose::MarkerTextDefaults)
        return;
    setFontFamily(DefaultFamily);
    setFontSize(DefaultSize);
    setTextColor(Qt::black);
    ui->pushButtonTextBold->setChecked(false);
    ui->pushButtonTextItalic->setChecked(false);
    ui->pushButtonTextUnderline->setChecked(false);
    m_modified = true;
}

OvxTextEditor::~OvxTextEditor()
{
    delete ui;
}

void OvxTextEditor::syncControlsWithFont(const QFont &font)
{
    // Showing the font is no user change: the toggle handlers stay quiet.
    const QSignalBlocker bold(ui->pushButtonTextBold);
    const QSignalBlocker italic(ui->pushButtonTextItalic);
    const QSignalBlocker underline(ui->pushButtonTextUnderline);
    const QFontInfo info(font);
    // QFontInfo names the font really used, which can differ from the one requested. A family or
    // size missing from its list gives index -1, which clears the selection.
    ui->comboBoxFont->setCurrentIndex(ui->comboBoxFont->findText(info.family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->comboBoxSize->setCurrentIndex(ui->comboBoxSize->findText(QString::number(info.pointSize()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // QFont::Normal lies below this limit and QFont::Bold above it. In the next line an oblique
    // font counts as italic too.
    ui->pushButtonTextBold->setChecked(font.weight() > 57);
    ui->pushButtonTextItalic->setChecked(font.style() != QFont::StyleNormal);
    ui->pushButtonTextUnderline->setChecked(font.underline());
}

// Merging changes only the properties the format holds, so a new colour leaves bold and size
// alone.
void OvxTextEditor::mergeFormatOnWholeText(const QTextCharFormat &format)
{
    QTextCursor cursor(ui->textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // The selection covers only existing characters; this gives text typed next the same format,
    // also in an empty edit.
    ui->textEdit->mergeCurrentCharFormat(format);
}

// Keeps characters, palette and button icon alike. takeText reads the colour back from the
// palette. m_colour is left to the callers.
void OvxTextEditor::applyColour(const QColor &colour)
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

void OvxTextEditor::applyFormat(const QTextCharFormat &format)
{
    mergeFormatOnWholeText(format);
    QFont font = ui->textEdit->font();
    // Only properties present are copied: a format that holds just italic would otherwise reset
    // the weight to normal and hand over a point size of 0.
    if (format.hasProperty(QTextFormat::FontWeight))
        font.setWeight(format.fontWeight());
    if (format.hasProperty(QTextFormat::FontItalic))
        font.setItalic(format.fontItalic());
    // setFontUnderline stores its value as an underline style, hence the test for that property.
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        font.setUnderline(format.fontUnderline());
    if (format.hasProperty(QTextFormat::FontFamily))
        font.setFamily(format.fontFamily());
    if (format.hasProperty(QTextFormat::FontPointSize))
        font.setPointSizeF(format.fontPointSize());
    ui->textEdit->setFont(font);
}

// Expects an empty edit: the text is inserted at the cursor, and changed() later compares the
// whole content with this text alone. It takes the current character format, so formats set
// earlier apply to it.
void OvxTextEditor::setText(const QString &text)
{
    ui->textEdit->insertPlainText(text);
    m_initialText = text;
}

void OvxTextEditor::setBold(bool bold)
{
    ui->pushButtonTextBold->setChecked(bold);
    // Needed when the button already had this state: no toggled signal comes then, and
    // slotTextBold does not apply the format. setItalic and setUnderline work the same way.
    applyFormat(formatWith(&QTextCharFormat::setFontWeight, weight(bold)));
}

void OvxTextEditor::setItalic(bool italic)
{
    ui->pushButtonTextItalic->setChecked(italic);
    applyFormat(formatWith(&QTextCharFormat::setFontItalic, italic));
}

void OvxTextEditor::setUnderline(bool underline)
{
    ui->pushButtonTextUnderline->setChecked(underline);
    applyFormat(formatWith(&QTextCharFormat::setFontUnderline, underline));
}

void OvxTextEditor::setTextColor(const QColor &colour)
{
    if (!colour.isValid())
        return;
    m_colour = colour;
    applyColour(colour);
}

void OvxTextEditor::setFontFamily(const QString &family)
{
    // The requested name is kept for storing, while the box and the text use the installed family.
    m_family = family;
    const QString installed = ovx::installedFontFamily(family);
    ui->comboBoxFont->setCurrentIndex(ui->comboBoxFont->findText(installed, Qt::MatchExactly | Qt::MatchCaseSensitive));
    applyFormat(formatWith(&QTextCharFormat::setFontFamily, installed));
}

void OvxTextEditor::setFontSize(int size)
{
    // A size that is not in the list, such as 13, clears the selection but is still applied to the
    // text.
    ui->comboBoxSize->setCurrentIndex(ui->comboBoxSize->findText(QString::number(size), Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (size >= 1)
        applyFormat(formatWith(&QTextCharFormat::setFontPointSize, qreal(size)));
}

// The factor between the size shown while editing and the size takeText writes into the document;
// it does not alter the display.
void OvxTextEditor::setContextValue(double fontScale)
{
    m_fontScale = fontScale;
}

void OvxTextEditor::slotTextBold(bool checked)
{
    applyFormat(formatWith(&QTextCharFormat::setFontWeight, weight(checked)));
    m_modified = true;
    emit textBold(checked);
}

void OvxTextEditor::slotTextItalic(bool checked)
{
    applyFormat(formatWith(&QTextCharFormat::setFontItalic, checked));
    m_modified = true;
    emit textItalic(checked);
}

void OvxTextEditor::slotTextUnderline(bool checked)
{
    applyFormat(formatWith(&QTextCharFormat::setFontUnderline, checked));
    m_modified = true;
    emit textUnderline(checked);
}

void OvxTextEditor::slotTextFontFamily(const QString &family)
{
    m_family = family;
    // The name comes from the box's own list, so it is applied without looking up an installed
    // family.
    applyFormat(formatWith(&QTextCharFormat::setFontFamily, family));
    m_modified = true;
    emit fontFamilyChanged(family);
}

void OvxTextEditor::slotTextSize(const QString &size)
{
    const double pointSize = size.toDouble();
    // Text that is no number converts to 0 and is dropped here; the negated comparison also
    // catches NaN.
    if (!(pointSize > 0))
        return;
    applyFormat(formatWith(&QTextCharFormat::setFontPointSize, pointSize));
    m_modified = true;
    emit fontSizeChanged(size.toInt());
}

void OvxTextEditor::chooseColour()
{
    const QColor colour = chooseTextColor(m_colour);
    if (!colour.isValid())
        return;
    applyColour(colour);
    // Set before the signal, which passes the member's address: receivers read the new colour
    // through it.
    m_colour = colour;
    emit colorChanged(&m_colour);
    m_modified = true;
}

QColor OvxTextEditor::chooseTextColor(const QColor &initial)
{
    QColorDialog chooser(initial, this);
    chooser.setWindowTitle(tr("Textfarbe wählen"));
    // The invalid colour stands for a cancelled choice; chooseColour then changes nothing.
    if (ovx::execDialog(&chooser) != QDialog::Accepted)
        return QColor();
    return chooser.currentColor();
}

void OvxTextEditor::slotTextChanged()
{
    // Formatting counts as a content change in Qt, so this is also emitted when only the font or
    // colour changes.
    emit textDocumentChanged(ui->textEdit->document());
}

bool OvxTextEditor::changed() const
{
    // Switching bold on and off again still counts as a change, whereas text typed and deleted
    // again does not.
    return m_modified || ui->textEdit->toPlainText() != m_initialText;
}

void OvxTextEditor::takeText()
{
    if (m_purpose == OvxTextEditorPurpose::MarkerTextDefaults) {
        storeMarkerTextDefaults();
    } else {
        QTextCursor end(ui->textEdit->document());
        end.movePosition(QTextCursor::End);
        // The last character's size decides for the whole text, since one size is written to all
        // of it.
        double size = end.charFormat().fontPointSize();
        // Characters without a size of their own are shown in the edit's font.
        if (size <= 0)
            size = ui->textEdit->font().pointSizeF();
        if (size < MinimumPointSize)
            size = MinimumPointSize;
        QTextCharFormat format;
        // With a scale of 1.5 a size of 10 becomes 15, and a size of 2 is first raised to 3 and
        // becomes 4.5. Merged into the document only, so the edit's font keeps the unscaled size.
        format.setFontPointSize(m_fontScale * size);
        format.setForeground(ui->textEdit->palette().color(QPalette::Text));
        mergeFormatOnWholeText(format);
    }

    // Blanks and line breaks alone count as empty.
    const bool empty = ui->textEdit->toPlainText().trimmed().isEmpty();
    if (empty && m_purpose == OvxTextEditorPurpose::EditText && m_options.askWhenTextDeleted) {
        if (ovx::question(this, tr("Text"),
                          tr("Sie haben den kompletten Text gelöscht.\nDas Textelement im Plan wird dann ebenfalls "
                             "gelöscht.\nWenn Sie den Planeditor verlassen und für diesen Mangel erneut aufrufen, wird "
                             "automatisch ein neues Textelement mit der Mangelbeschreibung erzeugt.\n\nWollen Sie das "
                             "Textelement im Plan wirklick löschen?"),
                          ovx::BoxButton::Yes | ovx::BoxButton::No)
            != ovx::BoxButton::Yes)
            return;
    } else if (empty) {
        // An empty text without the question has nothing to hand over and ends like a cancel.
        // After a Yes above, control goes on to changed(), so the caller gets an accepted, empty
        // text.
        reject();
        return;
    }
    // Accepted tells the caller that there is something to take over; confirming an unchanged text
    // is reported as rejected.
    if (changed())
        accept();
    else
        reject();
}

void OvxTextEditor::cancelAfterAsking()
{
    // When creating a text or symbol, Cancel asks only if the option demands it; without changes
    // it asks in no mode.
    const bool asks = m_options.askOnCancelInEveryMode || m_purpose == OvxTextEditorPurpose::EditText || m_purpose == OvxTextEditorPurpose::MarkerTextDefaults;
    if (asks && changed()
        && ovx::question(this, tr("Änderungen verwerfen"), tr("Möchten Sie die Änderungen tatsächlich verwerfen?"),
                         ovx::BoxButton::Yes | ovx::BoxButton::No)
               == ovx::BoxButton::No)
        return;
    reject();
}

void OvxTextEditor::closeEvent(QCloseEvent *event)
{
    // Closing the window rejects at once, without the question that the Cancel button asks.
    reject();
    event->accept();
}
