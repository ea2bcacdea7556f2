/*
 * Explains the import from the app and, on the import button, runs either the initial or the
 * update import within the click. Which one depends on a key in the project's meta table, read
 * anew at each click. The importer is a local object with this dialog as its parent widget, so the
 * dialog has to outlive the run. Closing as rejected means that no import was started.
 */
#include "woximportfromappdialog.h"

#include "woxostreldataimport.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString AppIcon = QStringLiteral(":/WOXMainWindow/Resources/icon-app-import.ico");
} // namespace

WOXImportFromAppDialog::WOXImportFromAppDialog(WOXProject *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_project(project)
{
    setObjectName(QStringLiteral("WOXImportFromAppDialog"));
    setWindowTitle(tr("Mängel und Firmen aus der Tarvelo App importieren"));
    setWindowIcon(QIcon(AppIcon));
    setStyleSheet(QStringLiteral("background-color:white"));
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::RichText);
    m_label->setText(tr("<p>Mit der Tarvelo App erfasste Mängel, Fotos und Firmen werden in das Projekt "
                        "übernommen.</p><p>Wählen Sie nach einem Klick auf <b>Datei importieren</b> die Datenbank "
                        "der App aus. Beim ersten Import werden alle Daten übernommen, danach nur neue und geänderte "
                        "Daten.</p>"));
    m_label->setWordWrap(true);
    m_import = new QPushButton(QIcon(AppIcon), tr("Datei importieren"), this);
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")),
                               tr("Abbrechen"), this);
    connect(m_import, &QPushButton::clicked, this, &WOXImportFromAppDialog::slotImportClicked);
    connect(m_cancel, &QPushButton::clicked, this, &WOXImportFromAppDialog::slotCancelClicked);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_label);
    layout->addSpacing(10);
    layout->addLayout(buttons);
}

void WOXImportFromAppDialog::slotImportClicked()
{
    bool importedBefore = false;
    if (WOXSqlTableModel *meta = m_project ? m_project->models().metaModel() : nullptr) {
        // An SQL table model loads its rows in portions and rowCount() counts only the loaded
        // ones. Without this the key could be missed in a long table and the initial import would
        // run again.
        fetchAllRows(meta);
        for (int row = 0; row < meta->rowCount() && !importedBefore; ++row)
            importedBefore = meta->fieldData(row, QStringLiteral("key")).toString()
                             == QLatin1String("appImportlDatabasePath");
    }
    // Hidden before the question and the import, so that this window doesn't stand behind theirs.
    hide();
    if (!importedBefore) {
        WOXOstrelDataImport import(m_project, this);
        import.initialImport(WOXOstrelDataImport::AppSource, QString());
    } else {
        bool onlyNew = false;
        // Declining the question ends the dialog as rejected before an importer is created.
        if (!WOXOstrelDataImport::askUpdateImport(this, &onlyNew)) {
            reject();
            return;
        }
        WOXOstrelDataImport import(m_project, this);
        import.updateImport(onlyNew, 1, WOXOstrelDataImport::AppSource);
    }
    // Reached after both kinds of import. Their outcome isn't looked at here, so accepted means
    // that an import was started, not that it succeeded.
    accept();
}

void WOXImportFromAppDialog::slotCancelClicked()
{
    reject();
}
