#pragma once
// The cell editor of the document column of the material and delivery rows: shows the name of
// the document attached to the row and offers to attach a file, open the attached one (as a
// copy in the process's private temporary folder) and remove it. The file lives as a BLOB in the
// attached-documents database beside the diary (".qkb"), whose rows follow save and discard of
// the diary through their status.
#include "kavfilefield.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class KAVDocument;
class QToolButton;

class KAVFileLineEdit : public QLineEdit, public KAVFileField
{
    Q_OBJECT
public:
    // Documents above this size (in megabytes of 1,024,000 bytes) are refused.
    static constexpr qint64 MaxDocumentMegabytes = 50;

    // readOnly gives only the open button.
    KAVFileLineEdit(QWidget *parent, bool readOnly);

    void setRecord(KAVDocument *owner, int entryId, const QString &tableName, int recordId);

    // KAVFileField
    bool isBusy() const override { return m_busy; }
    int changeState() const override { return m_changeState; }
    void resetChangeState() override { m_changeState = Unchanged; }
    QString fileName() const override { return text(); }

    QToolButton *chooseButton() const { return m_chooseButton; }
    QToolButton *openButton() const { return m_openButton; }
    QToolButton *removeButton() const { return m_removeButton; }

    // The name itself when it is not taken, else "<base>_<n>.<suffix>" for the first free n.
    static QString uniqueDocumentName(const QString &name, const QStringList &taken);
    // A stored name made a plain file name: no folders, separators or control characters, no
    // leading dots; "Dokument" when nothing is left.
    static QString safeFileName(const QString &name);
    // Programs, scripts and launchers that the desktop might run instead of show.
    static bool isExecutableType(const QString &name);

public slots:
    void completer_clicked();
    void opener_clicked();
    void remover_clicked();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *makeButton(const QString &icon, const QString &toolTip);
    void updateButtons();
    void placeButtons();
    // Focus back to the field, busy flag off.
    void finish();
    bool hasDiary() const;
    QString documentsDatabasePath() const;
    // Attach steps 5 to 11 for the chosen file's bytes; false when nothing was attached.
    bool storeDocument(const QString &chosenPath, const QByteArray &content);
    // The live row's bytes, through the boxes of a failure; false after one.
    bool readDocument(QByteArray *content);

    QToolButton *m_chooseButton = nullptr;
    QToolButton *m_openButton = nullptr;
    QToolButton *m_removeButton = nullptr;
    QPointer<KAVDocument> m_owner;
    int m_entryId = 0;
    QString m_tableName;
    int m_recordId = -1;
    int m_changeState = Unchanged;
    bool m_busy = false;
    bool m_readOnly;
};
