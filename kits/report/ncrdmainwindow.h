#pragma once
// The report kit's template editor: the XML of a report template in a text editor, opened from
// and saved to template files, checked and shown in a preview window through the report object
// it is given.
#include <QMainWindow>
#include <QPointer>

class NCReport;
class QAction;
class QLabel;
class QPlainTextEdit;

class NCRDMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit NCRDMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~NCRDMainWindow() override;

    // The report object the checks and previews run on (not owned).
    void setReport(NCReport *report);
    NCReport *report() const { return m_report; }
    // The folder in which the open and save dialogs start while no file is open.
    void setTemplateFolder(const QString &folder) { m_folder = folder; }

    QString fileName() const { return m_fileName; }
    QPlainTextEdit *editor() const { return m_editor; }
    // The text of a new template.
    static QString newTemplateText();

    // Each returns true when done (false when cancelled or failed; a failure is told).
    bool openFile(const QString &path);
    bool save();
    bool saveAs();
    // Asks whether to save a changed template; false when the user cancels.
    bool maybeSave();

    QAction *newAction = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *checkAction = nullptr;
    QAction *previewAction = nullptr;
    QAction *closeAction = nullptr;

public slots:
    void newTemplate();
    void openTemplate();
    // Reads the template and its data; true when both are sound.
    bool checkTemplate();
    void previewTemplate();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool writeFile(const QString &path);
    // Loads the editor's text into the report; false (told) when there is no report.
    bool runTemplate(bool preview);
    void showError();
    void updateStatus();

    QPointer<NCReport> m_report;
    QPlainTextEdit *m_editor = nullptr;
    QLabel *m_status = nullptr;
    QString m_fileName;
    QString m_folder;
};
