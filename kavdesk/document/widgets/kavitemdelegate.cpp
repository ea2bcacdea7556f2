/*
 * Serves as the base cell delegate of the grids: it stores an editor kind per column, which a
 * subclass turns into editors, and blocks editing while read-only. createFor builds a delegate
 * through create, which asks the installed factory first, then binds it to the view and to the
 * model's hours and times slots and copies the model's kinds into it. The shared text, the shared
 * object and the factory exist once per process, not per delegate.
 */
#include "kavitemdelegate.h"

#include "kavsqltablemodel.h"

namespace {
// A static inside a function is built on the first call, so the value exists whenever it is first
// needed, even while other statics are being set up.
QString &sharedTextValue()
{
    static QString text;
    return text;
}

// A QPointer, so that sharedObject gives null once the object has been deleted elsewhere; nothing
// here owns it.
QPointer<QObject> &sharedObjectValue()
{
    static QPointer<QObject> object;
    return object;
}

KAVItemDelegate::Factory &factory()
{
    static KAVItemDelegate::Factory maker;
    return maker;
}
} // namespace

KAVItemDelegate::KAVItemDelegate(int tabNumber, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_tabNumber(tabNumber)
{
    sharedTextValue().clear();
    sharedObjectValue().clear();
}

QWidget *KAVItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    if (m_readOnly)
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

bool KAVItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    if (m_readOnly)
        return false;
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void KAVItemDelegate::setColumnEditor(int column, int editorKind)
{
    m_columnEditors.insert(column, editorKind);
}

void KAVItemDelegate::setColumnEditorByName(KAVSqlTableModel *model, const QString &fieldName, int editorKind)
{
    setColumnEditor(model ? model->fieldIndex(fieldName) : -1, editorKind);
}

QString KAVItemDelegate::sharedText()
{
    return sharedTextValue();
}

void KAVItemDelegate::setSharedText(const QString &text)
{
    sharedTextValue() = text;
}

QObject *KAVItemDelegate::sharedObject()
{
    return sharedObjectValue();
}

void KAVItemDelegate::setSharedObject(QObject *object)
{
    sharedObjectValue() = object;
}

void KAVItemDelegate::setFactory(Factory maker)
{
    factory() = std::move(maker);
}

KAVItemDelegate *KAVItemDelegate::createFor(KAVSqlTableModel *model, QAbstractItemView *view, int tabNumber,
                                            bool readOnly)
{
    // The model is used below without a test, so it must not be null. readOnly only influences
    // which kinds the model hands out; the delegate's own read-only flag is not set here.
    KAVItemDelegate *delegate = create(tabNumber, model);
    delegate->setView(view);
    connect(delegate, &KAVItemDelegate::hoursChangedByUser, model, &KAVSqlTableModel::slotHoursChangedByUser);
    connect(delegate, &KAVItemDelegate::timeRecordingTimeChangedByUser, model,
            &KAVSqlTableModel::slotTimeRecordingTimeChangedByUser);
    const QMap<int, int> kinds = model->cellEditorKinds(readOnly);
    for (auto it = kinds.constBegin(); it != kinds.constEnd(); ++it)
        delegate->setColumnEditor(it.key(), it.value());
    return delegate;
}

KAVItemDelegate *KAVItemDelegate::create(int tabNumber, QObject *parent)
{
    if (factory()) {
        // A factory that gives null falls through to the plain delegate.
        if (KAVItemDelegate *delegate = factory()(tabNumber, parent))
            return delegate;
    }
    return new KAVItemDelegate(tabNumber, parent);
}
