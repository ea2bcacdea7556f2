#pragma once
// The cell editor of every diary grid with its real editors: the editor kind of a column (set by
// the table model) picks the editor, how the value goes into it and back (the rules of
// KavCellRules), how the cell is painted and how large the editor opens. Installed as the maker
// of KAVItemDelegate by the report editor. A read-only delegate (finished report) opens only
// document fields, read-only; no other cell of its grid takes an edit.
// Topics: kavcelleditordelegate.cpp (editors, editor data, geometry, event filter),
// kavcelleditordelegate_write.cpp (writing back), kavcelleditordelegate_paint.cpp (painting).
#include "kavfilefield.h"
#include "kavitemdelegate.h"

#include <QPersistentModelIndex>
#include <QPointer>

class COvxCompanyComboBox;
class KAVDocument;
class KAVSqlTableModel;
class KAVTextEditComboBox;
class QLineEdit;
class QTextEdit;

class KAVCellEditorDelegate : public KAVItemDelegate
{
    Q_OBJECT
public:
    // The document cells open the fields of fileFields (none: they open nothing).
    KAVCellEditorDelegate(int tabNumber, KAVFileField::Maker fileFields, QObject *parent);

    // The table model behind a model: the model itself or the source of a proxy; else null.
    static KAVSqlTableModel *sourceTableModel(const QAbstractItemModel *model);
    // The source row of an index of the view's model.
    static int sourceRow(const QModelIndex &index);

    // What a cell shows as text: the own drawing of dates (German, Spanish), durations and
    // midnight; the base's display text for every other cell. placeholder: the grey "hh:mm" of
    // an empty duration.
    struct CellText {
        QString text;
        bool placeholder = false;
    };
    CellText cellText(const QModelIndex &index) const;

    // Item 0 "Neu..." (data -1), then the live rows of the kind's company lists in their model
    // order: persons (kind 1), persons then companies (17), companies (the others); rows that
    // show no text are left out.
    static void fillCompanyChooser(KAVDocument *document, COvxCompanyComboBox *chooser, int kind);
    // The non-empty descriptions of the defects of the report whose defect photos the main
    // window shows, with their ids.
    static void fillDefectChooser(KAVDocument *document, KAVTextEditComboBox *chooser);

    // A duplicate defect description was refused and its editor is open again on that cell.
    bool refusalPending() const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Doubles with two decimals in the default locale.
    QString displayText(const QVariant &value, const QLocale &locale) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    KAVFileField::Maker m_fileFields;

    // The kind of the index's column; 0 without one.
    int kindOf(const QModelIndex &index) const;
    QWidget *createKindEditor(int kind, QWidget *parent, const QStyleOptionViewItem &option,
                              const QModelIndex &index, KAVSqlTableModel *table) const;
    QWidget *createCompleterLineEdit(QWidget *parent, const QModelIndex &index, KAVSqlTableModel *table) const;
    QWidget *createCompleterTextEdit(QWidget *parent, const QModelIndex &index, KAVSqlTableModel *table) const;
    QWidget *createFileField(QWidget *parent, bool readOnly, const QModelIndex &index,
                             KAVSqlTableModel *table) const;
    // The base's editor, with a word list of the table and column when it is a line edit.
    QWidget *createDefaultEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index,
                                 KAVSqlTableModel *table) const;

    // Writing back, by kind (kavcelleditordelegate_write.cpp).
    void writeDecimal(QLineEdit *edit, QAbstractItemModel *model, const QModelIndex &index, bool hours) const;
    void writeBreaks(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;
    void writeTimeRecordingTime(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;
    void writeEquipmentTime(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index,
                            bool entryTime) const;
    void writeHoursMinutes(QLineEdit *edit, QAbstractItemModel *model, const QModelIndex &index,
                           bool operatingTime) const;
    void writeDate(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index, int kind) const;
    void writeCompany(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index, int kind) const;
    void writeDefectDescription(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;
    void writePhotoDefect(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;
    void writeFileField(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;
    void writeText(QTextEdit *edit, QAbstractItemModel *model, const QModelIndex &index) const;
    // The breaks of a time-recording row may not exceed its working time; false (after the
    // warning) when the values would.
    bool breaksFit(QWidget *editor, const QTime &from, const QTime &to, int breaks) const;
    bool downtimeFits(QWidget *editor, int operatingMinutes, int downtimeMinutes) const;

    // Painting (kavcelleditordelegate_paint.cpp).
    void paintText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                   const QString &text, Qt::Alignment alignment, const QColor *colour = nullptr) const;
    void fillReadOnly(QPainter *painter, const QStyleOptionViewItem &option) const;

    // A refused duplicate description: the cell, its model and the text typed, shown again when
    // the editor reopens on that cell.
    struct Refusal {
        QPointer<QAbstractItemModel> model;
        QPersistentModelIndex index;
        QString text;
    };
    bool isRefusedCell(const QModelIndex &index) const;
    void clearRefusal() const;
    mutable Refusal m_refusal;
    // A time editor whose digits are no time while the cell refuses them (its message box takes
    // the focus meanwhile).
    QPointer<QWidget> m_refusingTime;
};
