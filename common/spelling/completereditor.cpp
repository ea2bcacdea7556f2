#include "completereditor.h"

#include "asker.h"
#include "completereditormodels.h"
#include "completerlists.h"
#include "dialogrunner.h"
#include "kavcompleter.h"
#include "kavcompleterlineedit.h"
#include "ovxstate.h"
#include "ui_completereditor.h"

#include <QDateTime>
#include <QHeaderView>
#include <QSettings>
#include <QSortFilterProxyModel>

namespace {
const QString GeometryGroup = QStringLiteral("Geometries/CompleterEditor");
}

CompleterEditor::CompleterEditor(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CompleterEditorClass)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->tvFields->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tvFields->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tb_addItem->setEnabled(false);
    ui->tb_deleteItem->setEnabled(false);
    ui->tb_deleteAllItems->setEnabled(false);
    connect(ui->tb_addItem, &QToolButton::clicked, this, &CompleterEditor::sl_addItem);
    connect(ui->tb_deleteItem, &QToolButton::clicked, this, &CompleterEditor::sl_deleteItem);
    connect(ui->tb_deleteAllItems, &QToolButton::clicked, this, &CompleterEditor::sl_deleteAllItems);
    connect(ui->tb_resetDefaults, &QToolButton::clicked, this, &CompleterEditor::sl_resetToDefaults);
    connect(ui->tb_allCompletersOn, &QToolButton::clicked, this, &CompleterEditor::sl_toggleAll);
    connect(ui->tb_allCompletersOff, &QToolButton::clicked, this, &CompleterEditor::sl_toggleAll);

    QSettings settings;
    settings.beginGroup(GeometryGroup);
    const bool restore = settings.value(QStringLiteral("Version"), -1).toInt() == 3;
    if (restore)
        restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());

    m_model = new CompleterModel(this);
    load();
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(CompleterModel::RegIdxRole);
    ui->tvFields->setModel(m_proxy);
    m_proxy->sort(0, Qt::AscendingOrder);
    ui->tvFields->resizeColumnToContents(1);
    ui->tvFields->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tvFields->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->tvFields->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (restore)
        ui->tvFields->verticalHeader()->restoreState(settings.value(QStringLiteral("HeaderFieldsV")).toByteArray());
    connect(ui->tvFields->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CompleterEditor::sl_activateFieldsForTable);

    ui->lvValues->setItemDelegate(new CompleterDelegate(ui->lvValues));
    ui->lvValues->setResizeMode(QListView::Adjust);
}

CompleterEditor::~CompleterEditor()
{
    QSettings settings;
    settings.beginGroup(GeometryGroup);
    settings.setValue(QStringLiteral("Version"), 3);
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("HeaderFieldsV"), ui->tvFields->verticalHeader()->saveState());
}

void CompleterEditor::load()
{
    runCompleterFieldsSetup();
    ui->lvValues->setModel(nullptr);
    m_words = nullptr;
    QList<CompleterInfo *> infos;
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    const QStringList tables = settings.childGroups();
    for (const QString &table : tables) {
        settings.beginGroup(table);
        const QStringList columns = settings.childGroups();
        for (const QString &column : columns) {
            settings.beginGroup(column);
            infos << new CompleterInfo(settings.value(QStringLiteral("regIdx"), 0).toInt(), table, column,
                                       settings.value(QStringLiteral("enabled"), true).toBool(),
                                       readCompleterValues(settings), m_model);
            settings.endGroup();
        }
        settings.endGroup();
    }
    m_model->setInfos(infos);
}

bool CompleterEditor::hasChanges() const
{
    const QList<CompleterInfo *> infos = m_model->infos();
    for (const CompleterInfo *info : infos) {
        if (info->changed || (info->wordModel && info->wordModel->changed))
            return true;
    }
    return false;
}

void CompleterEditor::sl_activateFieldsForTable(const QModelIndex &idx)
{
    CompleterInfo *info = m_model->info(m_proxy->mapToSource(idx).row());
    if (!info)
        return;
    if (!info->wordModel)
        info->wordModel = new CompleterStringListModel(info->values, m_model);
    QItemSelectionModel *previous = ui->lvValues->selectionModel();
    ui->lvValues->setModel(info->wordModel);
    delete previous;
    m_words = info->wordModel;
    connect(ui->lvValues->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CompleterEditor::sl_updateButtons);
    sl_updateButtons();
}

void CompleterEditor::sl_updateButtons()
{
    const bool current = m_words && ui->lvValues->currentIndex().isValid();
    ui->tb_addItem->setEnabled(m_words);
    ui->tb_deleteItem->setEnabled(current);
    ui->tb_deleteAllItems->setEnabled(current);
}

void CompleterEditor::sl_addItem()
{
    if (!m_words)
        return;
    const QModelIndex current = ui->lvValues->currentIndex();
    const int row = current.isValid() ? current.row() + 1 : m_words->rowCount();
    m_words->insertRow(row);
    const QModelIndex added = m_words->index(row);
    m_words->setData(added, tr("<Neuer Eintrag>"));
    ui->lvValues->setCurrentIndex(added);
    ui->lvValues->edit(added);
    m_words->changed = true;
}

void CompleterEditor::sl_deleteItem()
{
    const QModelIndex current = ui->lvValues->currentIndex();
    if (!m_words || !current.isValid())
        return;
    m_words->removeRow(current.row());
    m_words->changed = true;
    sl_updateButtons();
}

void CompleterEditor::sl_deleteAllItems()
{
    if (!m_words)
        return;
    m_words->removeRows(0, m_words->rowCount());
    m_words->changed = true;
    sl_updateButtons();
}

void CompleterEditor::sl_toggleAll()
{
    const bool on = sender() == ui->tb_allCompletersOn;
    const QList<CompleterInfo *> infos = m_model->infos();
    for (int row = 0; row < infos.size(); ++row) {
        CompleterInfo *info = infos.at(row);
        if (info->enabled == on)
            continue;
        info->enabled = on;
        info->changed = true;
        m_model->refreshEnabled(row);
    }
}

void CompleterEditor::sl_resetToDefaults()
{
    const QMessageBox::StandardButton answer =
        ovx::question(this, tr("Alle Completer zurücksetzen"),
                      tr("Alle Completer werden auf den Auslieferungszustand zurückgesetzt.\nAlle eingegebenen "
                         "Textvorschläge werden dabei gelöscht!"),
                      QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    initDefaultCompleterLists(false);
    load();
    sl_updateButtons();
}

void CompleterEditor::on_pushButtonOk_clicked()
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    const QList<CompleterInfo *> infos = m_model->infos();
    for (CompleterInfo *info : infos) {
        const bool wordsChanged = info->wordModel && info->wordModel->changed;
        if (!info->changed && !wordsChanged)
            continue;
        settings.beginGroup(info->tableGroup);
        settings.beginGroup(info->columnGroup);
        settings.setValue(QStringLiteral("updateTime"), QDateTime::currentDateTime().toString(Qt::TextDate));
        if (info->changed)
            settings.setValue(QStringLiteral("enabled"), info->enabled);
        if (wordsChanged) {
            info->values = info->wordModel->stringList();
            writeCompleterValues(settings, info->values);
        }
        settings.endGroup();
        settings.endGroup();
        setCompleterTextsChanged(true);
    }
    settings.sync();
    runCompleterFieldsSetup();
    accept();
}

void CompleterEditor::on_pushButtonCancel_clicked()
{
    reject();
}

void CompleterEditor::reject()
{
    if (hasChanges()
        && ovx::question(this, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                         QMessageBox::Ok | QMessageBox::Abort)
               != QMessageBox::Ok)
        return;
    QDialog::reject();
}

void openWordListEditor()
{
    QWidget *host = ovxMainWindow();
    if (host) {
        const QList<KAVCompleter *> completers = host->findChildren<KAVCompleter *>();
        for (KAVCompleter *c : completers)
            c->writeSettings(true);
    }
    CompleterEditor editor(host);
    if (ovx::execDialog(&editor) == QDialog::Accepted && host) {
        const QList<KAVCompleterLineEdit *> fields = host->findChildren<KAVCompleterLineEdit *>();
        for (KAVCompleterLineEdit *field : fields)
            field->createCompleter();
        const QList<KAVCompleter *> completers = host->findChildren<KAVCompleter *>();
        for (KAVCompleter *c : completers)
            c->refreshModel();
    }
}
