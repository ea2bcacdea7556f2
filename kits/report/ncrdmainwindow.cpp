/*
 * Edits a report template as plain XML text and runs it through an attached report object. The
 * new, open and close actions first pass through maybeSave(), which can stop them. The file name
 * and the document's modified flag together make up the state that updateStatus() shows. Checking
 * and previewing share runTemplate(), which uses the editor's current text rather than the file on
 * disk, so unsaved changes are included.
 */
#include "ncrdmainwindow.h"

#include "windowport.h"
#include "filechooser.h"
#include "ncreport.h"
#include "ncreportpreviewwindow.h"
#include "regularfile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStatusBar>
#include <QTextBlock>

namespace {
// The largest template opened in the editor; templates hold a few hundred lines.
constexpr qint64 MostTemplateBytes = qint64(16) * 1024 * 1024;
} // namespace

// The order matters: newTemplate() at the end calls updateStatus(), which needs both the editor
// and the status label. The fresh document is unmodified, so maybeSave() asks nothing here.
NCRDMainWindow::NCRDMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    m_editor = new QPlainTextEdit(this);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Measured after setFont(), so that a tab is four characters wide in the fixed font.
    m_editor->setTabStopDistance(4 * m_editor->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    setCentralWidget(m_editor);
    m_status = new QLabel(this);
    // The template's file name, as text.
    m_status->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_status, 1);

    QMenu *file = menuBar()->addMenu(tr("&Datei"));
    newAction = file->addAction(tr("&Neu"), this, &NCRDMainWindow::newTemplate, QKeySequence::New);
    openAction = file->addAction(tr("Ö&ffnen..."), this, &NCRDMainWindow::openTemplate, QKeySequence::Open);
    saveAction = file->addAction(tr("&Speichern"), this, &NCRDMainWindow::save, QKeySequence::Save);
    saveAsAction = file->addAction(tr("Speichern &unter..."), this, &NCRDMainWindow::saveAs, QKeySequence::SaveAs);
    file->addSeparator();
    closeAction = file->addAction(tr("S&chließen"), this, &QWidget::close, QKeySequence::Close);
    QMenu *report = menuBar()->addMenu(tr("&Bericht"));
    checkAction = report->addAction(tr("&Prüfen"), this, &NCRDMainWindow::checkTemplate);
    previewAction = report->addAction(tr("&Vorschau"), this, &NCRDMainWindow::previewTemplate);
    checkAction->setShortcut(Qt::Key_F7);
    previewAction->setShortcut(Qt::Key_F5);

    connect(m_editor->document(), &QTextDocument::modificationChanged, this, &NCRDMainWindow::updateStatus);
    resize(900, 700);
    newTemplate();
}

NCRDMainWindow::~NCRDMainWindow() = default;

QString NCRDMainWindow::newTemplateText()
{
    // Only %1 and %2 are filled in here, %1 in two places: the report's name and its heading. The
    // expressions in braces stay in the text as they are.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<report name=\"%1\" pagesize=\"A4\" orientation=\"portrait\" margins=\"20 15 15 15\"\n"
        "        font=\"Liberation Sans\" fontsize=\"10\" captionwidth=\"45\">\n"
        "  <datasource id=\"project\" connection=\"OVXDOC\">\n"
        "    SELECT name, projectnumber FROM kav WHERE id = 1\n"
        "  </datasource>\n"
        "  <pageheader>\n"
        "    <text size=\"8\" align=\"right\">{project.name}</text>\n"
        "    <line/>\n"
        "  </pageheader>\n"
        "  <body>\n"
        "    <text size=\"14\" bold=\"true\">%1</text>\n"
        "    <field caption=\"%2\" value=\"{project.projectnumber}\"/>\n"
        "  </body>\n"
        "  <pagefooter>\n"
        "    <line/>\n"
        "    <text size=\"8\" align=\"center\">{page} / {pages}</text>\n"
        "  </pagefooter>\n"
        "</report>\n")
        .arg(tr("Neuer Bericht"), tr("Projektnummer"));
}

// The pointer is guarded: if the report is deleted elsewhere it becomes null, and runTemplate()
// then reports that none is assigned.
void NCRDMainWindow::setReport(NCReport *report)
{
    m_report = report;
}

void NCRDMainWindow::updateStatus()
{
    QString text = m_fileName.isEmpty() ? tr("Neue Berichtsvorlage") : QDir::toNativeSeparators(m_fileName);
    if (m_editor->document()->isModified())
        text += tr(" (geändert)");
    m_status->setText(text);
}

void NCRDMainWindow::newTemplate()
{
    if (!maybeSave())
        return;
    m_editor->setPlainText(newTemplateText());
    m_editor->document()->setModified(false);
    m_fileName.clear();
    // Needed although the modified flag has its own signal: that signal comes only when the flag
    // changes, and here it would come before the file name is cleared.
    updateStatus();
}

void NCRDMainWindow::openTemplate()
{
    if (!maybeSave())
        return;
    const QString start = m_fileName.isEmpty() ? m_folder : QFileInfo(m_fileName).absolutePath();
    const QString path =
        ovx::getOpenFileName(this, tr("Berichtsvorlage öffnen"), start, tr("Berichtsvorlage Dateien (*.xml)"));
    if (!path.isEmpty())
        openFile(path);
}

// Replaces the text without asking about unsaved changes, so a caller that wants the question must
// call maybeSave() first, as openTemplate() does. When reading fails, the text and the file name
// stay as they were.
bool NCRDMainWindow::openFile(const QString &path)
{
    // Only a regular file within the bound: a FIFO would hold the editor, a device fill it.
    QByteArray bytes;
    QString reason;
    if (!ovx::readRegularFile(path, &bytes, &reason, ovx::FollowLinks::Yes, MostTemplateBytes)) {
        ovx::critical(this, tr("Fehler"),
                      tr("Die Berichtsvorlage %1 konnte nicht geöffnet werden:\n%2")
                          .arg(QDir::toNativeSeparators(path), tr("Die Datei %1").arg(reason)));
        return false;
    }
    m_editor->setPlainText(QString::fromUtf8(bytes));
    m_editor->document()->setModified(false);
    // Kept as an absolute path, so a later save reaches the same file even if the working
    // directory has changed.
    m_fileName = QFileInfo(path).absoluteFilePath();
    updateStatus();
    return true;
}

bool NCRDMainWindow::save()
{
    return m_fileName.isEmpty() ? saveAs() : writeFile(m_fileName);
}

bool NCRDMainWindow::saveAs()
{
    const QString start = m_fileName.isEmpty() ? m_folder : m_fileName;
    QString path =
        ovx::getSaveFileName(this, tr("Berichtsvorlage speichern"), start, tr("Berichtsvorlage Dateien (*.xml)"));
    if (path.isEmpty())
        return false;
    // The suffix is compared without regard to case and appended, not replaced: "a.XML" stays as
    // it is, "a.txt" becomes "a.txt.xml".
    if (QFileInfo(path).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".xml");
    return writeFile(path);
}

// QSaveFile writes to a temporary file and puts it in place only on commit(), so a failed write
// leaves an existing template intact. The file name and the modified flag change only after
// success; a failed "save as" therefore keeps the old name and the text still counts as changed.
bool NCRDMainWindow::writeFile(const QString &path)
{
    QSaveFile file(path);
    const QByteArray bytes = m_editor->toPlainText().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ovx::critical(this, tr("Fehler"),
                      tr("Die Berichtsvorlage %1 konnte nicht gespeichert werden:\n%2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // Set before the modified flag is cleared, because clearing it can call updateStatus() at
    // once, which reads this name.
    m_fileName = QFileInfo(path).absoluteFilePath();
    m_editor->document()->setModified(false);
    updateStatus();
    return true;
}

bool NCRDMainWindow::maybeSave()
{
    if (!m_editor->document()->isModified())
        return true;
    switch (ovx::question(this, tr("Berichtsvorlage geändert"),
                          tr("Die Berichtsvorlage wurde geändert.\nSollen die Änderungen gespeichert werden?"),
                          ovx::BoxButton::Save | ovx::BoxButton::Discard | ovx::BoxButton::Cancel, ovx::BoxButton::Save)) {
    case ovx::BoxButton::Save:
        // A cancelled file dialog or a failed write also returns false, so the caller stops and
        // the text is not lost.
        return save();
    case ovx::BoxButton::Discard:
        return true;
    default:
        return false;
    }
}

void NCRDMainWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void NCRDMainWindow::showError()
{
    ovx::critical(this, tr("Fehler bei Berichtsvorlage"), m_report->lastErrorMsg());
    const int line = m_report->lastErrorLine();
    if (line > 0) {
        const QTextBlock block = m_editor->document()->findBlockByNumber(line - 1);
        if (block.isValid()) {
            QTextCursor cursor(block);
            cursor.select(QTextCursor::LineUnderCursor);
            m_editor->setTextCursor(cursor);
        }
    }
}

// Checking does the same full run as previewing; the flag only suppresses the success message.
// After a run without errors the result stays in the report, where previewTemplate() fetches it.
bool NCRDMainWindow::runTemplate(bool preview)
{
    if (!m_report) {
        ovx::critical(this, tr("Fehler"), tr("Dem Berichtseditor ist kein Bericht zugeordnet."));
        return false;
    }
    m_report->setReportSource(m_editor->toPlainText().toUtf8());
    m_report->runReportToPreview();
    if (m_report->hasError()) {
        showError();
        return false;
    }
    if (!preview)
        ovx::information(this, tr("Berichtsvorlage prüfen"), tr("Die Berichtsvorlage ist fehlerfrei."));
    return true;
}

bool NCRDMainWindow::checkTemplate()
{
    return runTemplate(false);
}

void NCRDMainWindow::previewTemplate()
{
    // Success also guarantees that m_report is set, which the calls below depend on.
    if (!runTemplate(true))
        return;
    // A window of its own that closes with the editor, whose report it prints.
    auto *window = new NCReportPreviewWindow(this, Qt::Window);
    // Frees each preview when it is closed; otherwise closed windows would pile up as children
    // until the editor itself is destroyed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Vorschau"));
    window->setOutput(m_report->output());
    window->setReport(m_report);
    window->show();
}
