/*
 * Asks about one word per checkWord call: the call fills the widgets, runs the dialog and returns
 * m_result. The action buttons end in finish, which stores their choice and accepts; Cancel only
 * rejects, leaving the preset AbortCheck. Replacing changes no text here, so the caller has to act
 * on the returned value and fetch the new word from replacementText.
 */
#include "kavspellcheckerdialog.h"

#include "dialogrunner.h"
#include "ovxstorednumber.h"
#include "kavspellchecker.h"
#include "ui_kavspellcheckerdialog.h"

#include <QPointer>
#include <QSettings>

// The key names have to equal those in SpellCheckerProfile::kavdesk(), since setupSpellChecker
// resets the position under them; the Velmora constructor below pairs with velmora() in the same
// way.
KAVSpellCheckerDialog::KAVSpellCheckerDialog(KAVSpellChecker *spellChecker, QWidget *parent)
    : KAVSpellCheckerDialog(spellChecker, parent, QStringLiteral("spellCheckerDialogX"),
                            QStringLiteral("spellCheckerDialogY"))
{
}

KAVSpellCheckerDialog::KAVSpellCheckerDialog(KAVSpellChecker *spellChecker, QWidget *parent,
                                             const QString &positionKeyX, const QString &positionKeyY)
    : QDialog(parent)
    , ui(new Ui::KAVSpellCheckerDialogClass)
    , m_spellChecker(spellChecker)
    , m_keyX(positionKeyX)
    , m_keyY(positionKeyY)
{
    ui->setupUi(this);
    connect(ui->listWidget, &QListWidget::currentTextChanged, ui->ledtReplaceWith, &QLineEdit::setText);
    connect(ui->btnAdd2Dictionary, &QPushButton::clicked, this, &KAVSpellCheckerDialog::add2Dictionary);
    connect(ui->btnReplaceOnce, &QPushButton::clicked, this, &KAVSpellCheckerDialog::replaceOnce);
    connect(ui->btnReplaceAll, &QPushButton::clicked, this, &KAVSpellCheckerDialog::replaceAll);
    connect(ui->btnIgnoreOnce, &QPushButton::clicked, this, &KAVSpellCheckerDialog::ignoreOnce);
    connect(ui->btnIgnoreAll, &QPushButton::clicked, this, &KAVSpellCheckerDialog::ignoreAll);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

KAVSpellCheckerDialog::~KAVSpellCheckerDialog() = default;

QString KAVSpellCheckerDialog::replacementText() const
{
    return ui->ledtReplaceWith->text();
}

KAVSpellCheckerDialog::SpellCheckAction KAVSpellCheckerDialog::checkWord(const QString &word)
{
    m_unknownWord = word;
    ui->lblUnknownWord->setText(QStringLiteral("<b>%1</b>").arg(word.toHtmlEscaped()));
    ui->ledtReplaceWith->clear();
    ui->listWidget->clear();
    if (m_spellChecker)
        ui->listWidget->addItems(m_spellChecker->suggest(word));
    if (ui->listWidget->count() > 0) {
        // Making the first row current fires currentTextChanged, which copies the top suggestion
        // into the replacement line; without suggestions that line stays empty.
        ui->listWidget->setCurrentRow(0);
        ui->listWidget->item(0)->setSelected(true);
    }
    // Reset for each word, because otherwise cancelling would return the choice made for the
    // previous one.
    m_result = AbortCheck;

    QSettings settings;
    // Not beyond any desktop.
    move(ovx::storedNumber(settings, m_keyX, {-10000, 10000}, 200), ovx::storedNumber(settings, m_keyY, {-10000, 10000}, 0));
    const QPointer<KAVSpellCheckerDialog> alive(this);
    ovx::execDialog(this);
    if (!alive) // destroyed with the field under check while it was open
        return AbortCheck;
    // Saved after a cancel too, so the dialog for the next rejected word opens where the user left
    // this one.
    settings.setValue(m_keyX, pos().x());
    settings.setValue(m_keyY, pos().y());
    return m_result;
}

void KAVSpellCheckerDialog::finish(SpellCheckAction action)
{
    m_result = action;
    accept();
}

void KAVSpellCheckerDialog::ignoreOnce()
{
    finish(IgnoreOnce);
}

void KAVSpellCheckerDialog::ignoreAll()
{
    // The engine accepts the word from now on, so later checks against it pass in other fields as
    // well. Without an engine the choice is still returned.
    if (m_spellChecker)
        m_spellChecker->addWord(m_unknownWord);
    finish(IgnoreAll);
}

void KAVSpellCheckerDialog::replaceOnce()
{
    finish(ReplaceOnce);
}

void KAVSpellCheckerDialog::replaceAll()
{
    finish(ReplaceAll);
}

void KAVSpellCheckerDialog::add2Dictionary()
{
    if (m_spellChecker)
        m_spellChecker->addToUserWordlist(m_unknownWord);
    finish(AddToDictionary);
}

WOXSpellCheckerDialog::WOXSpellCheckerDialog(KAVSpellChecker *spellChecker, QWidget *parent)
    : KAVSpellCheckerDialog(spellChecker, parent, QStringLiteral("SpellCheckerDialogX"),
                            QStringLiteral("SpellCheckerDialogY"))
{
}
