/*
 * Lets the user edit the shared COvxConfig in two modal-style dialogs, one for fonts and one for
 * margins. Each constructor copies the current values into its widgets, and the buttons then
 * change just those widgets. OK copies the widgets back into the configuration, saves it and
 * closes the dialog, while Cancel closes it with the configuration untouched. Widgets and values
 * are matched by array index, so the order within the parallel arrays must agree with the order
 * used in the slots.
 */
#include "covxconfigdialog.h"

#include "covxconfig.h"
#include "ovxhelpers.h"
#include "ovxwidgethelpers.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString IconPrefix = QStringLiteral(":/KAVMainWindow/Resources/");
constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// One chooser for the whole process, created on first use. An empty function stands for the
// standard font dialog.
COvxConfigDialog::FontChooser &fontChooser()
{
    static COvxConfigDialog::FontChooser chooser;
    return chooser;
}

QIcon icon(const char *name)
{
    return QIcon(IconPrefix + QString::fromUtf8(name));
}

// The stretch keeps the defaults button at the left edge and moves OK and Cancel to the right.
QHBoxLayout *buttonRow(QPushButton *defaults, QPushButton *ok, QPushButton *cancel)
{
    auto *row = new QHBoxLayout;
    row->addWidget(defaults);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
} // namespace

COvxTextDemo::COvxTextDemo(const QString &text, const QFont &font, QWidget *parent)
    : QLineEdit(text, parent)
{
    setReadOnly(true);
    setFont(font);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    // A read-only line edit can still be selected with the mouse, so each selection is undone as
    // soon as it is reported.
    connect(this, &QLineEdit::selectionChanged, this, &COvxTextDemo::clear_selection);
}

void COvxTextDemo::clear_selection()
{
    // deselect() changes the selection and so can lead back into this slot; the check ends that
    // second call.
    if (hasSelectedText())
        deselect();
}

// Applies to every COvxConfigDialog from the next font button click on. Passing an empty function
// brings the standard dialog back.
void COvxConfigDialog::setFontChooser(FontChooser chooser)
{
    fontChooser() = std::move(chooser);
}

COvxConfigDialog::COvxConfigDialog(QWidget *parent)
    : QDialog(parent, DialogFlags)
{
    setWindowTitle(tr("Schriftarten ändern"));
    setWindowIcon(icon("6 Einstellungen/06-einstellungen-schriftarten.ico"));
    COvxConfig *config = COvxConfig::instance();
    const QString sampleTexts[4] = {tr("Beispiel Kopfzeile"), tr("Beispiel Überschriften"),
                                    tr("Beispiel Normaltext"), tr("Beispiel Fußzeile")};
    // Index 0 is the header, 1 the headings, 2 the body and 3 the footer, here as in the slots
    // below. The small footer font has no sample because it follows the body font.
    const QFont fonts[4] = {config->header_font, config->headings_font, config->body_font, config->footer_font};
    const QString buttonTexts[4] = {tr("Kopfzeile"), tr("Überschriften"), tr("Normaltext"), tr("Fußzeile")};
    // Member function pointers let the loop connect each button to its own slot; the entries must
    // keep the index order of the samples.
    void (COvxConfigDialog::*const handlers[4])() = {&COvxConfigDialog::header_clicked, &COvxConfigDialog::title_clicked,
                                                   &COvxConfigDialog::contents_clicked,
                                                   &COvxConfigDialog::footer_clicked};
    auto *box = new QGroupBox(this);
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < 4; ++i) {
        m_samples[i] = new COvxTextDemo(sampleTexts[i], fonts[i], box);
        auto *button = new QPushButton(buttonTexts[i], box);
        // Gives the names fontButton0 to fontButton3, by which the buttons can be found with
        // findChild().
        button->setObjectName(QStringLiteral("fontButton%1").arg(i));
        connect(button, &QPushButton::clicked, this, handlers[i]);
        grid->addWidget(m_samples[i], i, 0);
        grid->addWidget(button, i, 1);
    }
    auto *defaults = new QPushButton(icon("icon-allgemein-standardeinstellungen.png"), tr("&Standardeinstellungen"), this);
    auto *ok = new QPushButton(icon("icon-allgemein-ok.png"), tr("&OK"), this);
    auto *cancel = new QPushButton(icon("icon-allgemein-cancel.png"), tr("&Abbrechen"), this);
    defaults->setObjectName(QStringLiteral("defaultsButton"));
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(defaults, &QPushButton::clicked, this, &COvxConfigDialog::default_clicked);
    connect(ok, &QPushButton::clicked, this, &COvxConfigDialog::accept_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttonRow(defaults, ok, cancel));
}

void COvxConfigDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    resizeWidthToScreen(this, 35, true);
}

// Starts the chooser from the font the sample shows now, not from the stored one, so repeated
// choices build on each other. The configuration is not touched before OK.
void COvxConfigDialog::chooseFont(int index, const QString &title)
{
    COvxTextDemo *sample = m_samples[index];
    bool ok = false;
    const QFont chosen = fontChooser() ? fontChooser()(sample->font(), this, title, &ok)
                                       : QFontDialog::getFont(&ok, sample->font(), this, title);
    // Without ok the returned font is ignored and the sample stays as it is; an unchanged font
    // needs no update either.
    if (ok && chosen != sample->font())
        sample->setFont(chosen);
}

void COvxConfigDialog::header_clicked()
{
    chooseFont(0, tr("Kopfzeile"));
}

void COvxConfigDialog::title_clicked()
{
    chooseFont(1, tr("Überschriften"));
}

void COvxConfigDialog::contents_clicked()
{
    chooseFont(2, tr("Normaltext"));
}

void COvxConfigDialog::footer_clicked()
{
    chooseFont(3, tr("Fußzeile"));
}

// Resets the samples alone. The defaults reach the configuration when OK is clicked, and Cancel
// still drops them.
void COvxConfigDialog::default_clicked()
{
    m_samples[0]->setFont(COvxConfig::default_header_font());
    m_samples[1]->setFont(COvxConfig::default_headings_font());
    m_samples[2]->setFont(COvxConfig::default_body_font());
    m_samples[3]->setFont(COvxConfig::default_footer_font());
}

void COvxConfigDialog::accept_clicked()
{
    COvxConfig *config = COvxConfig::instance();
    config->header_font = m_samples[0]->font();
    config->headings_font = m_samples[1]->font();
    // Goes through the setter and not the member, because the setter also carries the new family
    // and style to the small footer font.
    config->set_body_font(m_samples[2]->font());
    config->footer_font = m_samples[3]->font();
    // Saving here stores the change at once and does not leave it to the destruction of the
    // configuration.
    config->save();
    accept();
}

COvxPrintoutSettings::COvxPrintoutSettings(QWidget *parent)
    : QDialog(parent, DialogFlags)
{
    setWindowTitle(tr("Druckeinstellungen"));
    setWindowIcon(icon("6 Einstellungen/05-einstellungen-drucken.ico"));
    COvxConfig *config = COvxConfig::instance();
    const QString labels[4] = {tr("Links:"), tr("Rechts:"), tr("Oben:"), tr("Unten:")};
    // The order left, right, top, bottom is shared by the labels, these values, the defaults and
    // save_clicked().
    const int values[4] = {config->left_margin, config->right_margin, config->top_margin, config->bottom_margin};
    auto *box = new QGroupBox(tr("Seitenränder"), this);
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = new QSpinBox(box);
        m_margins[i]->setSuffix(tr(" mm"));
        // The range is set before the value, and the spin box limits the value to it: a margin of
        // 80 would show as 70, and OK would then store 70.
        m_margins[i]->setRange(0, 70);
        m_margins[i]->setValue(values[i]);
        grid->addWidget(new QLabel(labels[i], box), i, 0);
        grid->addWidget(m_margins[i], i, 1);
    }
    auto *defaults = new QPushButton(icon("icon-allgemein-standardeinstellungen.png"), tr("Standardeinstellungen"), this);
    auto *ok = new QPushButton(icon("icon-allgemein-ok.png"), tr("OK"), this);
    auto *cancel = new QPushButton(icon("icon-allgemein-cancel.png"), tr("Abbrechen"), this);
    defaults->setObjectName(QStringLiteral("defaultsButton"));
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Makes Enter trigger OK unless another auto-default button has the focus.
    ok->setDefault(true);
    connect(defaults, &QPushButton::clicked, this, &COvxPrintoutSettings::default_clicked);
    connect(ok, &QPushButton::clicked, this, &COvxPrintoutSettings::save_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttonRow(defaults, ok, cancel));
}

void COvxPrintoutSettings::default_clicked()
{
    // The same numbers as the fallbacks in COvxConfig::load() and the member initialisers of
    // COvxConfig; change them together. The order is left, right, top, bottom.
    const int defaults[4] = {15, 15, 10, 10};
    for (int i = 0; i < 4; ++i)
        m_margins[i]->setValue(defaults[i]);
}

// The new margins take effect at the next COvxPrintout::compute_margins(), which reads them from
// the configuration. Printouts that already exist therefore use them too, while their fonts stay
// the copies made at construction.
void COvxPrintoutSettings::save_clicked()
{
    COvxConfig *config = COvxConfig::instance();
    config->left_margin = m_margins[0]->value();
    config->right_margin = m_margins[1]->value();
    config->top_margin = m_margins[2]->value();
    config->bottom_margin = m_margins[3]->value();
    config->save();
    accept();
}
