#pragma once
// "Diktat erstellen": a report without a dictation gets one here, as an mp3 file recorded with
// the mobile app or with the user's own recorder program, which the dialog can start.
#include <QDialog>
#include <QPointer>

class KAVDocument;
class QLabel;

class KAVAudioRecordDialog : public QDialog
{
    Q_OBJECT
public:
    // row: the report's row in the document's model of all reports.
    KAVAudioRecordDialog(KAVDocument *document, int row, QWidget *parent = nullptr);

    // A dictation was attached (set once slotAddAudioRecord succeeded).
    bool isAttached() const { return m_attached; }
    QLabel *recorderLabel() const { return m_recorderLabel; }

public slots:
    void slotSetAudioRecordApp();
    void slotStartAudioRecordApp();
    void slotAddAudioRecord();
    void slotOpenAppUrl();
    void slotOk();
    void resizeMe();

private:
    void setupUi();
    // Starts the stored recorder program; false when none is stored.
    bool startRecorder();

    QPointer<KAVDocument> m_document;
    int m_row;
    bool m_attached = false;
    QLabel *m_recorderLabel = nullptr;
};
