#pragma once
// Binds ordinary widgets to the columns of one row of a table model, as QDataWidgetMapper does:
// fills them from the row, writes changed contents back into the model (never into the
// database), follows the model's changes and, in automatic mode, writes the widgets back when
// one loses the focus. Only a widget whose value differs from what it was filled with is
// written, so a value the widget cannot show exactly (an HTML text in the widget's own markup,
// an empty time) stays as stored until the user changes it. HTML text fields keep their cursor
// and scroll position when written back, and an HTML text without visible characters is
// stored as "".
#include <QByteArray>
#include <QDataWidgetMapper>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

#include "kavsqltablemodel.h"

class QTextEdit;

class KAVDataWidgetMapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow)
    Q_PROPERTY(QDataWidgetMapper::SubmitPolicy submitPolicy READ submitPolicy WRITE setSubmitPolicy)

public:
    explicit KAVDataWidgetMapper(QObject *parent = nullptr);

    // Drops the mappings of an earlier model; the current row stays and nothing is refreshed.
    void setModel(KAVSqlTableModel *model);
    KAVSqlTableModel *model() const { return m_model; }

    // Property names of their own: "html" (a text edit whose html property holds the text) and
    // "richtext" (a rich-text widget whose inner editor's html property holds it); any other
    // name is a plain property of the widget. A later mapping of the column replaces it.
    void addMapping(QWidget *widget, int column, const QByteArray &propertyName);
    void clearMapping();

    // The current row, or -1 when there is none or the model no longer has it.
    int currentRow();
    // Fills the widgets from the row; a row the model lacks empties them and gives false.
    bool setCurrentRow(int row);
    // The record shown stands in another row now (the model was sorted or read anew): the
    // widgets stay bound to it, as they are, without being filled again.
    void followRow(int row) { m_currentRow = row; }
    // Writes the changed widgets of the current row into the model.
    bool submit();

    QDataWidgetMapper::SubmitPolicy submitPolicy() const { return m_submitPolicy; }
    void setSubmitPolicy(QDataWidgetMapper::SubmitPolicy policy) { m_submitPolicy = policy; }

    // How the inner editor of a "richtext" widget is found: the installed lookup when it gives
    // one, else the first QTextEdit among the widget's children.
    using EditorLookup = std::function<QTextEdit *(QWidget *widget)>;
    static void setRichTextEditorLookup(EditorLookup lookup);

signals:
    void currentRowChanged(int row);

protected slots:
    void slot_model_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool readRow(int row, int firstColumn, int lastColumn);
    bool writeRow(int row);
    void clearWidgets();
    // A null value of the type the widget's property holds.
    QVariant emptyValue(QWidget *widget, const QByteArray &propertyName) const;
    // The value of a mapping as the widget holds it; for "richtext" its inner editor holds it.
    QVariant widgetValue(QWidget *widget, const QByteArray &propertyName) const;
    void setWidgetValue(QWidget *widget, const QByteArray &propertyName, const QVariant &value);

    QPointer<KAVSqlTableModel> m_model;
    QMap<int, QPointer<QWidget>> m_widgets;
    QMap<int, QByteArray> m_propertyNames;
    // Per column, the value its widget held right after it was last filled from the model.
    QMap<int, QVariant> m_filledValues;
    QDataWidgetMapper::SubmitPolicy m_submitPolicy = QDataWidgetMapper::ManualSubmit;
    int m_currentRow = -1;
};
