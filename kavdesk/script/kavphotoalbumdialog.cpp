/*
 * Lets the user pick an album layout and runs the script for it on the open document. The
 * constructor builds the widgets and connects the buttons; ok_clicked() passes the position in the
 * combo box to a script environment that exists for that one run. Errors the script reports
 * meanwhile come back through scriptErrorOccurred().
 */
#include "kavphotoalbumdialog.h"

#include "windowport.h"
#include "kavdocument.h"
#include "kavscriptenv.h"
#include "ovxhelpers.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Qt keeps override cursors on a stack, so this push must be matched by the one pop in the
// destructor. The shape has to be a Qt::CursorShape value.
ScopedOverrideCursor::ScopedOverrideCursor(int shape)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::CursorShape(shape)));
}

ScopedOverrideCursor::~ScopedOverrideCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

// The document is not owned and may be null; ok_clicked() checks it.
KAVPhotoAlbumDialog::KAVPhotoAlbumDialog(QWidget *parent, KAVDocument *document)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_document(document)
{
    setWindowTitle(tr("Fotoalbum öffnen"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/7 Ansicht/05-ansicht-fotoalbum.ico")));

    m_layout = new QComboBox(this);
    m_layout->setSizePolicy(QSizePolicy::Expanding, m_layout->sizePolicy().verticalPolicy());
    // The position of an item is the number ok_clicked() hands to runPhotoAlbumScript(), so
    // changing the order changes which layout is built.
    m_layout->addItems({tr("Foto-Tabelle mit Texten"), tr("Foto-Spalte mit Texten"),
                        tr("Foto-Spalte nur mit Foto-Kommentaren"), tr("Eigenes Layout wählen")});
    m_layout->setCurrentIndex(0);

    auto *choiceRow = new QHBoxLayout;
    choiceRow->setContentsMargins(4, 20, 4, 10);
    choiceRow->addWidget(new QLabel(tr("Fotoalbum-Layout:"), this));
    choiceRow->addWidget(m_layout);
    choiceRow->addStretch();

    auto *textColumn = new QVBoxLayout;
    textColumn->addWidget(new QLabel(QString(), this));
    textColumn->addWidget(new QLabel(tr("Wählen Sie das Layout des Fotoalbums:"), this));
    textColumn->addLayout(choiceRow);
    textColumn->addStretch();
    auto *textBox = new QHBoxLayout;
    textBox->addLayout(textColumn);

    m_ok = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                               tr("Abbrechen"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textBox);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &KAVPhotoAlbumDialog::ok_clicked);
}

void KAVPhotoAlbumDialog::ok_clicked()
{
    // Without a valid document nothing is built, yet the dialog still closes as accepted.
    if (m_document && m_document->isValid()) {
        const int layout = m_layout->currentIndex();
        KAVScriptEnv env;
        // Connected before the run so that errors raised during it are shown. The connection ends
        // with env at the end of the block.
        connect(&env, &KAVScriptEnv::scriptErrorOccurred, this, &KAVPhotoAlbumDialog::scriptErrorOccurred);
        setWaitCursor();
        env.runPhotoAlbumScript(m_document, layout);
        restoreCursor();
    }
    accept();
}

void KAVPhotoAlbumDialog::scriptErrorOccurred(const QString &file, int linenumber, const QString &message)
{
    // One arg() call with three texts replaces them in a single pass, so a "%1" inside the message
    // is left as it is.
    ovx::critical(this, tr("Fehler"),
                  tr("Fehler in Datei %1 Zeile %2!\n\nNachricht:\n%3").arg(file, QString::number(linenumber), message),
                  ovx::BoxButton::Ok);
}
