/*
 * Lets the user switch the word lists stored for the current language on and off and edit their
 * words. load turns the stored groups into CompleterInfo objects; choosing a row in the table
 * leads to activateList, which shows the words of that list through its own word model. Edits stay
 * in these objects, marked by changed flags, until saveAndAccept writes the marked lists. A form
 * has to create its widgets, call setUpWidgets and then connect to the table's selection model, in
 * that order.
 */
#include "completereditor.h"

#include "windowport.h"
#include "completereditormodels.h"
#include "dialogrunner.h"
#include "kavcompleter.h"
#include "kavcompleterprofile.h"
#include "kavcompleterlineedit.h"
#include "ovxwindowstate.h"
#include "ovxwindowstaterestore.h"
#include "ui_completereditor.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QHeaderView>
#include <QListView>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>

// Keeps the address of the profile, not a copy, so the profile must outlive the dialog; even the
// destructor reads it. m_model stays null until setUpWidgets has run.
WordListEditor::WordListEditor(const CompleterProfile &profile, QWidget *parent)
    : QDialog(parent)
    , m_profile(&profile)
{
}

WordListEditor::~WordListEditor()
{
    // Null if setUpWidgets did not run, and then there is no layout to store. Otherwise the table
    // is still alive here, because the dialog's child widgets are deleted later, by QWidget's
    // destructor.
    if (!m_widgets.fields)
        return;
    QSettings settings;
    settings.beginGroup(m_profile->editorGeometryGroup);
    // A negative version means the profile uses none: no Version key is written, and setUpWidgets
    // restores without comparing.
    if (m_profile->editorGeometryVersion >= 0)
        settings.setValue(QStringLiteral("Version"), m_profile->editorGeometryVersion);
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("HeaderFieldsV"), m_widgets.fields->verticalHeader()->saveState());
}

void WordListEditor::setUpWidgets(const Widgets &widgets)
{
    m_widgets = widgets;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_widgets.fields->setSelectionMode(QAbstractItemView::SingleSelection);
    m_widgets.fields->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_widgets.addItem->setEnabled(false);
    m_widgets.deleteItem->setEnabled(false);
    m_widgets.deleteAllItems->setEnabled(false);

    QSettings settings;
    settings.beginGroup(m_profile->editorGeometryGroup);
    // With profile version 3, a stored 3 is restored, while a stored 2 or a missing key, read as
    // -1, leaves the default layout.
    const bool restore = m_profile->editorGeometryVersion < 0
                         || settings.value(QStringLiteral("Version"), -1).toInt() == m_profile->editorGeometryVersion;
    const QString group = m_profile->editorGeometryGroup + QLatin1Char('/');
    if (restore)
        ovx::restoreStoredGeometry(this, group + QStringLiteral("Geometry"));

    // Has to exist before load, which makes it the parent of the infos and hands them over to it.
    m_model = new CompleterModel(*m_profile, this);
    load();
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // Rows are ordered by this role, not by the label. The model answers it in both columns, so
    // sorting on column 0 is enough. View rows can differ from model rows, which is why
    // activateList maps its index.
    m_proxy->setSortRole(CompleterModel::RegIdxRole);
    m_widgets.fields->setModel(m_proxy);
    m_proxy->sort(0, Qt::AscendingOrder);
    m_widgets.fields->resizeColumnToContents(1);
    // Sets the mode of all columns; the next line then overrides column 0, so their order matters.
    // Column 0 must exist by then, hence after setModel.
    m_widgets.fields->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_widgets.fields->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_widgets.fields->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (restore)
        ovx::restoreStoredState(m_widgets.fields->verticalHeader(), group + QStringLiteral("HeaderFieldsV"));

    // The view as parent owns the delegate and also gives updateEditorGeometry the viewport to
    // stay inside.
    m_widgets.words->setItemDelegate(new CompleterDelegate(m_widgets.words));
    m_widgets.words->setResizeMode(QListView::Adjust);
}

// Rebuilds the infos from the settings, at set-up and after a reset. Groups nest as language,
// table, column, for example completer_1/Baustoffe/Einheit. Unsaved edits are lost, because the
// fresh infos start with changed unset.
void WordListEditor::load()
{
    m_profile->setUpFields();
    // Detached first, since setInfos deletes the old word models and the view and m_words may
    // still point to one of them.
    m_widgets.words->setModel(nullptr);
    m_words = nullptr;
    QList<CompleterInfo *> infos;
    QSettings settings;
    settings.beginGroup(completerLanguageGroup(*m_profile));
    const QStringList tables = settings.childGroups();
    for (const QString &table : tables) {
        settings.beginGroup(table);
        const QStringList columns = settings.childGroups();
        for (const QString &column : columns) {
            settings.beginGroup(column);
            // A list without a stored regIdx gets 0, and one without the enabled key counts as
            // switched on.
            const int regIdx = m_profile->registrationIndex ? settings.value(QStringLiteral("regIdx"), 0).toInt() : 0;
            infos << new CompleterInfo(regIdx, table, column, column == m_profile->simpleGroup,
                                       settings.value(m_profile->enabledKey, true).toBool(),
                                       readCompleterValues(settings, *m_profile), m_model);
            settings.endGroup();
        }
        settings.endGroup();
    }
    m_model->setInfos(infos);
}

// Combines two flags: the info's own for the on/off switch and the word model's for its words. A
// list without a word model was not selected, so its words cannot have been edited.
bool WordListEditor::hasChanges() const
{
    const QList<CompleterInfo *> infos = m_model->infos();
    for (const CompleterInfo *info : infos) {
        if (info->changed || (info->wordModel && info->wordModel->changed))
            return true;
    }
    return false;
}

void WordListEditor::activateList(const QModelIndex &proxyIndex)
{
    // When no row is current the index is invalid; its row is -1, for which info() returns null.
    CompleterInfo *info = m_model->info(m_proxy->mapToSource(proxyIndex).row());
    if (!info)
        return;
    // Kept in the info after the first selection, so edits survive a switch to another list and
    // back.
    if (!info->wordModel)
        info->wordModel = new CompleterStringListModel(info->values, m_model);
    // setModel creates a new selection model without deleting the old one, so that is done here
    // once the view has let go of it.
    QItemSelectionModel *previous = m_widgets.words->selectionModel();
    m_widgets.words->setModel(info->wordModel);
    delete previous;
    m_words = info->wordModel;
    // Tied to the selection model just created, so it has to be made again after every switch.
    connect(m_widgets.words->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &WordListEditor::updateButtons);
    updateButtons();
}

// Adding needs a list; both delete buttons also need a current word, so they go off when a list
// becomes empty.
void WordListEditor::updateButtons()
{
    const bool current = m_words && m_widgets.words->currentIndex().isValid();
    m_widgets.addItem->setEnabled(m_words);
    m_widgets.deleteItem->setEnabled(current);
    m_widgets.deleteAllItems->setEnabled(current);
}

void WordListEditor::addItem()
{
    if (!m_words)
        return;
    const QModelIndex current = m_widgets.words->currentIndex();
    // Inserts below the current word: with row 2 current the new row is 3. With no current word, a
    // list of 5 gets it at row 5, the end.
    const int row = current.isValid() ? current.row() + 1 : m_words->rowCount();
    m_words->insertRow(row);
    const QModelIndex added = m_words->index(row);
    m_words->setData(added, QCoreApplication::translate("CompleterEditor", "<Neuer Eintrag>"));
    m_widgets.words->setCurrentIndex(added);
    m_widgets.words->edit(added);
    m_words->changed = true;
}

void WordListEditor::deleteItem()
{
    const QModelIndex current = m_widgets.words->currentIndex();
    if (!m_words || !current.isValid())
        return;
    m_words->removeRow(current.row());
    // Set by hand because removing rows does not emit dataChanged, the signal that otherwise sets
    // this flag.
    m_words->changed = true;
    updateButtons();
}

void WordListEditor::deleteAllItems()
{
    if (!m_words)
        return;
    m_words->removeRows(0, m_words->rowCount());
    m_words->changed = true;
    updateButtons();
}

void WordListEditor::setAllEnabled(bool on)
{
    const QList<CompleterInfo *> infos = m_model->infos();
    for (int row = 0; row < infos.size(); ++row) {
        CompleterInfo *info = infos.at(row);
        // Lists already in the wanted state stay unmarked, so saveAndAccept does not write them
        // for this.
        if (info->enabled == on)
            continue;
        info->enabled = on;
        info->changed = true;
        m_model->refreshEnabled(row);
    }
}

void WordListEditor::resetToDefaults()
{
    const ovx::BoxButton answer = ovx::question(
        nullptr, QCoreApplication::translate("CompleterEditor", "Alle Completer zurücksetzen"),
        QCoreApplication::translate("CompleterEditor", "Alle Completer werden auf den Auslieferungszustand "
                                                       "zurückgesetzt.\nAlle eingegebenen Textvorschläge werden "
                                                       "dabei gelöscht!"),
        ovx::BoxButton::Ok | ovx::BoxButton::Cancel);
    if (answer != ovx::BoxButton::Ok)
        return;
    m_profile->resetToFactoryLists();
    // Replaces all infos, so pending edits and their flags are gone; m_words is null afterwards
    // and updateButtons switches the word buttons off.
    load();
    updateButtons();
}

// Writes the marked lists and closes through accept, not reject, so the flags that are still set
// raise no discard question.
void WordListEditor::saveAndAccept()
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup(*m_profile));
    const QList<CompleterInfo *> infos = m_model->infos();
    for (CompleterInfo *info : infos) {
        const bool wordsChanged = info->wordModel && info->wordModel->changed;
        // Skips before the groups are opened, which keeps beginGroup and endGroup paired.
        if (!info->changed && !wordsChanged)
            continue;
        settings.beginGroup(info->tableGroup);
        settings.beginGroup(info->columnGroup);
        if (m_profile->stampUpdateTime)
            settings.setValue(QStringLiteral("updateTime"), QDateTime::currentDateTime().toString(Qt::TextDate));
        // Switch and words are written separately: toggling a list leaves its stored words alone,
        // and editing words leaves its enabled key alone.
        if (info->changed)
            settings.setValue(m_profile->enabledKey, info->enabled);
        if (wordsChanged) {
            info->values = info->wordModel->stringList();
            writeCompleterValues(settings, info->values, *m_profile);
        }
        settings.endGroup();
        settings.endGroup();
        setCompleterTextsChanged(true);
    }
    settings.sync();
    m_profile->setUpFields();
    accept();
}

bool WordListEditor::confirmDiscard()
{
    return !hasChanges()
           || ovx::question(this, QCoreApplication::translate("CompleterEditor", "Änderungen verwerfen"),
                            QCoreApplication::translate("CompleterEditor", "Sollen die Änderungen verworfen werden?"),
                            ovx::BoxButton::Ok | ovx::BoxButton::Abort)
                  == ovx::BoxButton::Ok;
}

void WordListEditor::reject()
{
    if (confirmDiscard())
        QDialog::reject();
}

CompleterEditor::CompleterEditor(QWidget *parent)
    : WordListEditor(kavCompleterProfile(), parent)
    , ui(new Ui::CompleterEditorClass)
{
    ui->setupUi(this);
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &CompleterEditor::saveAndAccept);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CompleterEditor::reject);
    Widgets w;
    w.fields = ui->tvFields;
    w.words = ui->lvValues;
    w.addItem = ui->tb_addItem;
    w.deleteItem = ui->tb_deleteItem;
    w.deleteAllItems = ui->tb_deleteAllItems;
    w.resetDefaults = ui->tb_resetDefaults;
    w.allOn = ui->tb_allCompletersOn;
    w.allOff = ui->tb_allCompletersOff;
    setUpWidgets(w);
    connect(ui->tb_addItem, &QToolButton::clicked, this, &CompleterEditor::sl_addItem);
    connect(ui->tb_deleteItem, &QToolButton::clicked, this, &CompleterEditor::sl_deleteItem);
    connect(ui->tb_deleteAllItems, &QToolButton::clicked, this, &CompleterEditor::sl_deleteAllItems);
    connect(ui->tb_resetDefaults, &QToolButton::clicked, this, &CompleterEditor::sl_resetToDefaults);
    connect(ui->tb_allCompletersOn, &QToolButton::clicked, this, &CompleterEditor::sl_toggleAll);
    connect(ui->tb_allCompletersOff, &QToolButton::clicked, this, &CompleterEditor::sl_toggleAll);
    // The selection model comes into being when setUpWidgets sets the table's model, so this
    // connection cannot move above that call.
    connect(ui->tvFields->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CompleterEditor::sl_activateFieldsForTable);
}

// Defined here because deleting the form through unique_ptr needs the complete type from
// ui_completereditor.h.
CompleterEditor::~CompleterEditor() = default;

void CompleterEditor::sl_activateFieldsForTable(const QModelIndex &idx)
{
    activateList(idx);
}

void CompleterEditor::sl_updateButtons()
{
    updateButtons();
}

void CompleterEditor::sl_addItem()
{
    addItem();
}

void CompleterEditor::sl_deleteItem()
{
    deleteItem();
}

void CompleterEditor::sl_deleteAllItems()
{
    deleteAllItems();
}

void CompleterEditor::sl_toggleAll()
{
    // Both buttons share this slot; a sender other than the all-on button means off.
    setAllEnabled(sender() == ui->tb_allCompletersOn);
}

void CompleterEditor::sl_resetToDefaults()
{
    resetToDefaults();
}

void openWordListEditor()
{
    QWidget *host = ovxMainWindow();
    if (host) {
        // Has to come before the editor is built, since its constructor reads the lists from the
        // settings.
        const QList<KAVCompleter *> completers = host->findChildren<KAVCompleter *>();
        for (KAVCompleter *c : completers)
            c->writeSettings(true);
    }
    CompleterEditor editor(host);
    if (ovx::execDialog(&editor) == QDialog::Accepted && host) {
        const QList<KAVCompleterLineEdit *> fields = host->findChildren<KAVCompleterLineEdit *>();
        for (KAVCompleterLineEdit *field : fields)
            field->createCompleter();
        // Searched again after createCompleter has run, instead of reusing the pointers collected
        // before the dialog.
        const QList<KAVCompleter *> completers = host->findChildren<KAVCompleter *>();
        for (KAVCompleter *c : completers)
            c->refreshModel();
    }
}
