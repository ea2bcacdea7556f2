/*
 * Lets the user edit the printout texts in a table that works directly on the shared model, so
 * edits are in effect there before OK. OK therefore only has to save, while leaving through reject
 * must roll the model back once the user has agreed. The factory reset also changes just the model
 * and flags it as modified, which makes reject ask about it too. Window and header states are
 * restored on opening and stored in the destructor, whichever way the dialog was closed.
 */
#include "kavprinttextseditor.h"

#include "windowport.h"
#include "kavprinttextmodel.h"
#include "ovxwindowstaterestore.h"
#include "ui_kavprinttextseditor.h"

#include <QHeaderView>
#include <QSettings>

namespace {
const QString GeometryKey = QStringLiteral("Geometries/PrintTexts/Geometry");
const QString HeaderHKey = QStringLiteral("Geometries/PrintTexts/HeaderH");
const QString HeaderVKey = QStringLiteral("Geometries/PrintTexts/HeaderV");
} // namespace

KAVPrintTextsEditor::KAVPrintTextsEditor(KAVPrintTextModel *model, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::KAVPrintTextsEditorClass>())
    , m_model(model)
{
    ui->setupUi(this);
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &KAVPrintTextsEditor::saveTexts);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &KAVPrintTextsEditor::reject);
    connect(ui->pb_factoryDefaults, &QPushButton::clicked, this, &KAVPrintTextsEditor::restoreFactoryDefaults);
    ovx::restoreStoredGeometry(this, GeometryKey);
    // Set before the header states are restored, since these describe sections that the headers
    // only have with a model.
    ui->tableView->setModel(m_model);
    ovx::restoreStoredState(ui->tableView->horizontalHeader(), HeaderHKey);
    ovx::restoreStoredState(ui->tableView->verticalHeader(), HeaderVKey);
    ui->tableView->resizeColumnsToContents();
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
}

KAVPrintTextsEditor::~KAVPrintTextsEditor()
{
    // The widgets can still be read here, because ui is destroyed only after the destructor's
    // body.
    QSettings settings;
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(HeaderHKey, ui->tableView->horizontalHeader()->saveState());
    settings.setValue(HeaderVKey, ui->tableView->verticalHeader()->saveState());
}

bool KAVPrintTextsEditor::askDiscard()
{
    if (!m_model || !m_model->isModified())
        return true;
    return ovx::question(nullptr, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                         ovx::BoxButton::Ok | ovx::BoxButton::Abort) == ovx::BoxButton::Ok;
}

void KAVPrintTextsEditor::saveTexts()
{
    if (m_model)
        m_model->save();
    accept();
}

void KAVPrintTextsEditor::reject()
{
    if (!askDiscard())
        return;
    // The model outlives the dialog, so edits left in it would go on to appear in printouts.
    if (m_model)
        m_model->discardChanges();
    QDialog::reject();
}

void KAVPrintTextsEditor::restoreFactoryDefaults()
{
    if (!m_model)
        return;
    if (ovx::question(nullptr, tr("Auf Werkseinstellungen zurücksetzen"),
                      tr("Beim Zurücksetzen gehen alle bisherigen Änderungen an den Standardtexten verloren. Möchten "
                         "Sie wirklich zurücksetzen?"),
                      ovx::BoxButton::Ok | ovx::BoxButton::Abort) != ovx::BoxButton::Ok)
        return;
    // Replaces the rows in memory only; the stored texts stay in the settings, so a later Cancel
    // can bring them back.
    m_model->setDefaults(m_model->defaults());
    // The reset is an edit like any other until OK stores it.
    m_model->setModified(true);
    ui->tableView->setModel(m_model);
}
