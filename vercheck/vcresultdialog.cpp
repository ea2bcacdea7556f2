/*
 * Gives the three result dialogs their texts and carries out what their buttons do. A ticked check
 * box in a silent check leaves a file in the data folder, and later silent runs of
 * run_update_check read these files to decide what they still show. The dialog keeps only a
 * reference to the RunState, so the state must outlive it.
 */
#include "vcresultdialog.h"

#include "windowport.h"
#include "opener.h"
#include "vcfiles.h"

#include <QFile>
#include <QTextCodec>
#include <cerrno>

namespace vercheck {

namespace {
// says_no_messages looks for exactly this text, so both must change together.
const QByteArray noMessages = QByteArrayLiteral("no messages");
}

QString known_versions_path(const RunState &state)
{
    return state.dataFolder + QStringLiteral("/versions_known.txt");
}

QString error_messages_path(const RunState &state)
{
    return state.dataFolder + QStringLiteral("/msg1.txt");
}

QString uptodate_messages_path(const RunState &state)
{
    return state.dataFolder + QStringLiteral("/msg2.txt");
}

ResultDialogPresenter::~ResultDialogPresenter() = default;

ResultDialog::ResultDialog(Id id, const RunState &state) : m_id(id), m_state(state) {}

QString ResultDialog::title()
{
    return QStringLiteral("Tarvelo Update");
}

QString ResultDialog::listText() const
{
    if (m_id == Updates)
        return QTextCodec::codecForName("Windows-1252")->toUnicode(m_state.updateList);
    if (m_id == Errors)
        return m_state.errorText;
    return QString();
}

QString ResultDialog::headingText() const
{
    if (m_id == Errors)
        return m_state.errorText.isEmpty() ? QString() : error_heading(m_state.language);
    if (m_id == UpToDate)
        return uptodate_message(m_state.language, m_state.velmoraMode);
    return QString();
}

QString ResultDialog::checkBoxText() const
{
    return check_box_text(m_state.language);
}

bool ResultDialog::checkBoxVisible() const
{
    return m_state.silent;
}

QString ResultDialog::downloadMessage() const
{
    return download_message(m_state.language, m_state.velmoraMode);
}

int ResultDialog::press(Button button, bool checked)
{
    // A hidden check box cannot be ticked.
    checked = checked && checkBoxVisible();
    if (m_id == Updates) {
        // The server's text is stored before the download opens and also on Cancel: a ticked box
        // counts whichever button is pressed.
        if (checked)
            write_data_file(known_versions_path(m_state), m_state.serverText);
        if (button == MainButton)
            openDownload();
        return 1;
    }
    // An unticked box removes the file, which ends an earlier choice to hide this result.
    if (m_state.silent) {
        const QString path = m_id == Errors ? error_messages_path(m_state) : uptodate_messages_path(m_state);
        if (checked)
            write_data_file(path, noMessages);
        else
            QFile::remove(path);
    }
    return 1;
}

int ResultDialog::closeBox()
{
    // Unlike Cancel, which goes through press, closing the window ignores a ticked box.
    return 0;
}

void ResultDialog::openDownload()
{
    ovx::information(nullptr, QStringLiteral("Update"), downloadMessage());
    ovx::Opener *opener = ovx::Opener::instance();
    // errno is cleared so that an old value is not reported as the cause; when it stays 0, the
    // warning names the fallback address instead.
    errno = 0;
    if (opener->openUrl(setup_address(m_state.language)))
        return;
    const QUrl fallback = fallback_address(m_state.language);
    if (opener->openUrl(fallback))
        return;
    const QString systemText = qt_error_string(errno);
    ovx::warning(nullptr, QString(), systemText.isEmpty() ? fallback.toString() : systemText);
}

} // namespace vercheck
