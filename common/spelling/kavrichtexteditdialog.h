#pragma once
// The enlarged editor of one formatted report text: shows the cell's text at 10.25 pt in its
// own KAVRichTextEdit and writes it back into the model row, at the stored 8.25 pt, on OK only.
#include <QDialog>

class KAVRichTextEdit;
class QDataWidgetMapper;
class QDialogButtonBox;
class QModelIndex;
class QSqlTableModel;

class KAVRichTextEditDialog : public QDialog
{
    Q_OBJECT
public:
    // titleKind 0 to 4 names the text ("Leistungsstand" ...); any other gives no title. The
    // size is 0.75 of the main window's (of the parent's while there is no main window).
    KAVRichTextEditDialog(QSqlTableModel *model, const QString &fieldName, const QModelIndex &index, int titleKind,
                          QWidget *parent);
    ~KAVRichTextEditDialog() override;

    KAVRichTextEdit *richTextEdit() const { return m_richTextEdit; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

    // The window title of a title kind.
    static QString titleFor(int titleKind);
    // The stored HTML at the enlarged size and back: every "font-size:8.25pt;" becomes
    // "font-size:10.25pt;" and the other way round.
    static QString enlarged(QString html);
    static QString reduced(QString html);

protected slots:
    void slotAccepted();
    void slotRejected();

private:
    KAVRichTextEdit *m_richTextEdit;
    QDialogButtonBox *m_buttonBox;
    QDataWidgetMapper *m_mapper;
};
