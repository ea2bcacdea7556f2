#pragma once
// The cell editor of a grid: which editor each column gets (the editor kind), the tab that
// holds the grid, and the signals of edited hours and times. The table model builds it
// (KAVSqlTableModel::createItemDelegate); the report editor supplies the editors themselves
// by installing a factory that makes its subclass.
#include <QAbstractItemView>
#include <QMap>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class KAVSqlTableModel;

class KAVItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Editor kinds: the number stored for a column. Kinds without an editor of their own
    // (0, 5, 8-11, 26-28, 30, 33, 34, 45, 46, 56) get a line edit with the word list of the
    // table and column.
    enum EditorKind {
        LineEdit = 0,
        PersonChooser = 1,                 // company list 1
        CompanyChooser = 2,                // company list 2
        CompanyChooserFormat2 = 3,
        CheckBox = 4,                      // no editor, the check state
        TimeRecordingPersonType = 5,
        MeasureText = 6,                   // text editor with the column's word list
        MaterialText = 7,
        MaterialProcess = 8,
        MaterialNote = 9,
        MaterialConditions = 10,
        MaterialWorkflow = 11,
        DescriptionText = 12,
        DateEdit = 13,
        TimeEdit = 14,
        SpinBox = 15,
        NoEditor = 16,                     // read-only cell
        PersonOrCompanyChooser = 17,       // both lists
        ObstructionText = 18,
        DefectText = 19,
        DelayText = 20,
        AcceptanceText = 21,
        AuxiliaryServiceText = 22,
        DirectiveText = 23,
        AttendeeCommentText = 24,
        WorkforceCommentText = 25,
        DeliveryNumber = 26,
        DeliveryIndex = 27,
        DeliveryComment = 28,
        PhotoComment = 30,
        DocumentFile = 31,                 // attached document; mode from the read-only state
        DocumentFileReadOnly = 32,
        MeasureLocation = 33,
        MeasureNote = 34,
        ProgressDateEdit = 35,
        TelephoneNoticeText = 36,
        ConcernText = 37,
        ReadOnlyLine = 38,
        DecimalLine = 39,                  // 0 or more, two decimals
        OtherTimeEdit = 40,
        DecimalReadOnly = 41,              // read-only, right-aligned
        BreakMinutes = 42,                 // spin box in steps of 5, suffix " min"
        HoursLine = 43,                    // decimal like 39
        TimeRecordingTime = 44,
        MaterialUnit = 45,
        EquipmentText = 46,
        EquipmentEntryTime = 47,
        EquipmentExitTime = 48,
        OperatingTime = 49,                // hours:minutes, "(?:[0-9]+:[0-5][0-9])?"
        Downtime = 50,
        ImageCount = 51,                   // no editor
        DefectOfPhoto = 52,
        DefectPhotoCompanyChooser = 53,    // company list 2
        DefectDescription = 54,            // large editor
        DefectCompanyChooser = 55,         // company list 2
        CompanyField = 56,
    };

    // Builds the delegate on the parent (the table model); starts with no editor kinds and
    // with editing allowed, and clears the values that all cell editors share.
    KAVItemDelegate(int tabNumber, QObject *parent);

    // The grid the delegate serves; set by its creator right after construction.
    QAbstractItemView *view() const { return m_view; }
    void setView(QAbstractItemView *view) { m_view = view; }
    int tabNumber() const { return m_tabNumber; }
    // Read-only (a finished report): no cell of the grid takes an edit. Subclasses that make
    // editors of their own ask isReadOnly before they make one.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // While read-only: no editor, and no check box changes its state.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Stores the editor kind of a column, replacing an earlier one.
    void setColumnEditor(int column, int editorKind);
    // The same for the model's column of the field (-1 for an unknown field, no cell).
    void setColumnEditorByName(KAVSqlTableModel *model, const QString &fieldName, int editorKind);
    // The kind of a column, 0 when none was set; the whole map.
    int columnEditor(int column) const { return m_columnEditors.value(column); }
    const QMap<int, int> &columnEditors() const { return m_columnEditors; }

    // Values that all cell editors share (a text and an object); cleared by every new delegate.
    static QString sharedText();
    static void setSharedText(const QString &text);
    static QObject *sharedObject();
    static void setSharedObject(QObject *object);

    // The maker of cell editors: the report editor installs one that builds its subclass;
    // without one, create builds this class.
    using Factory = std::function<KAVItemDelegate *(int tabNumber, QObject *parent)>;
    static void setFactory(Factory factory);
    static KAVItemDelegate *create(int tabNumber, QObject *parent);

signals:
    void hoursChangedByUser(const QModelIndex &index);
    void timeRecordingTimeChangedByUser(const QModelIndex &index, bool isTime);

private:
    int m_tabNumber;
    QPointer<QAbstractItemView> m_view;
    QMap<int, int> m_columnEditors;
    bool m_readOnly = false;
};
