/*
 * Edits one stored text in a window of its own at a larger font size. The constructor maps the
 * inner edit's html to the model's field, loads the row and then swaps the stored size for the
 * shown one. slotAccepted swaps it back before the mapper submits, while Cancel closes without
 * submitting. Between the two steps the edit holds HTML that must not reach the model.
 */
#include "kavrichtexteditdialog.h"

#include "kavrichtextedit.h"
#include "kavspellcheckercompletertextedit.h"
#include "ovxwindowstate.h"

#include <QDataWidgetMapper>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlTableModel>
#include <QVBoxLayout>

namespace {
// Both strings are searched for letter by letter in the edit's HTML, so text at any other size is
// not found and keeps its size.
const QString StoredSize = QStringLiteral("font-size:8.25pt;");
const QString ShownSize = QStringLiteral("font-size:10.25pt;");
constexpr double ShownPointSize = 10.25;
constexpr double SizeFactor = 0.75;
} // namespace

KAVRichTextEditDialog::KAVRichTextEditDialog(QSqlTableModel *model, const QString &fieldName,
                                             const QModelIndex &index, int titleKind, QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_richTextEdit(new KAVRichTextEdit(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , m_mapper(new QDataWidgetMapper(this))
{
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-texte.png")));
    setWindowTitle(titleFor(titleKind));
    // A main window of 1600 x 1000 gives a dialog of 1200 x 750. With neither a main window nor a
    // parent the default size stays.
    if (QWidget *reference = ovxMainWindow() ? ovxMainWindow() : parent)
        resize(int(reference->width() * SizeFactor), int(reference->height() * SizeFactor));

    KAVSpellCheckerCompleterTextEdit *edit = m_richTextEdit->editor();
    edit->setFontPointSize(ShownPointSize);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_richTextEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_buttonBox);
    layout->addLayout(buttons);
    m_buttonBox->button(QDialogButtonBox::Cancel)
        ->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")));
    m_buttonBox->button(QDialogButtonBox::Ok)
        ->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")));
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &KAVRichTextEditDialog::slotAccepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &KAVRichTextEditDialog::slotRejected);

    if (model) {
        m_mapper->setModel(model);
        // The default policy would submit as soon as the edit loses the focus, and would store the
        // enlarged HTML.
        m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
        m_mapper->addMapping(edit, model->fieldIndex(fieldName), "html");
        m_mapper->setCurrentModelIndex(index);
        edit->setText(index.data(Qt::DisplayRole).toString());
    }
    // Has to follow the loading above, which replaces the edit's whole content.
    edit->setHtml(enlarged(edit->toHtml()));
    edit->setFocus();
}

KAVRichTextEditDialog::~KAVRichTextEditDialog() = default;

QString KAVRichTextEditDialog::titleFor(int titleKind)
{
    switch (titleKind) {
    case 0:
        return tr("Leistungsstand");
    case 1:
        return tr("Besondere Vorkommnisse");
    case 2:
        return tr("Eingriffe in Tragwerke");
    case 3:
        return tr("Prüfungen / Messungen");
    case 4:
        return tr("Sonstige Notizen");
    default:
        return QString();
    }
}

QString KAVRichTextEditDialog::enlarged(QString html)
{
    return html.replace(StoredSize, ShownSize);
}

QString KAVRichTextEditDialog::reduced(QString html)
{
    return html.replace(ShownSize, StoredSize);
}

void KAVRichTextEditDialog::slotAccepted()
{
    KAVSpellCheckerCompleterTextEdit *edit = m_richTextEdit->editor();
    // The mapper reads the html property from the edit itself, so the smaller size has to be in
    // the edit before submit().
    edit->setHtml(reduced(edit->toHtml()));
    edit->repaint();
    m_mapper->submit();
    accept();
}

void KAVRichTextEditDialog::slotRejected()
{
    // There is nothing to take back, since the model is written only by submit().
    reject();
}
