/*
 * Drives a real image editor widget from tests without a user. EditorFixture hands the widget a
 * RecordingPort, so a picture or sketch that the editor stores ends up in the port's fields. The
 * scene helpers turn scene points into mouse events on the view's viewport, and answerTextEditor
 * installs a shared dialog runner that fills in the text editor. That runner, the file chooser,
 * the services and the override cursors outlast a single call, so PhotoTestCase clears them before
 * and after each test.
 */
#include "photofixture.h"

#include "dialogrunner.h"
#include "filechooser.h"
#include "kavimageeditorgraphicsview.h"
#include "kavresources.h"
#include "fakeservices.h"
#include "kavtexteditor.h"
#include "ovxhelpers.h"
#include "ovxtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace phototest {

bool RecordingPort::storeImage(int imageId, const QPixmap &picture, QString *error)
{
    // A told failure leaves storedId and stored as they were, so a test still sees the last
    // successful store. error must point to a string here.
    if (fail) {
        *error = QStringLiteral("disk full");
        return false;
    }
    storedId = imageId;
    stored = picture;
    return true;
}

int RecordingPort::insertSketch(int, int, const QPixmap &picture, QString *error)
{
    if (fail) {
        *error = QStringLiteral("disk full");
        return -1;
    }
    stored = picture;
    // Differs from the fixture's default image id 7, which lets a test tell a new sketch from a
    // stored image.
    storedId = 99;
    return storedId;
}

std::unique_ptr<KAVTextEditorSession> RecordingPort::createTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent)
{
    textEditorPurposes.append(purpose);
    return std::make_unique<KAVTextEditorSessionOf<KAVTextEditor>>(colour, purpose, parent);
}

QString RecordingPort::toolTip(int helpIndex, const QString &ownText) const
{
    return help ? QStringLiteral("Hilfe %1").arg(helpIndex) : ownText;
}

QPixmap plainPicture(int width, int height, const QColor &colour)
{
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

// port is declared before m_editor, so it exists when its address is passed on and is destroyed
// only after the editor.
EditorFixture::EditorFixture(int width, int height, int imageId, int entryId, int category)
    : m_editor(std::make_unique<KAVImageEditorWidget>(&port, imageId, entryId, plainPicture(width, height), category))
{
    m_editor->resize(820, 710);
    m_editor->show();
    QApplication::processEvents();
}

KAVImageEditorGraphicsView *EditorFixture::view() const
{
    return m_editor->view();
}

void EditorFixture::click(const char *objectName)
{
    const QString name = QLatin1String(objectName);
    if (auto *button = m_editor->findChild<QAbstractButton *>(name)) {
        button->click();
        return;
    }
    // QFAIL records the failure and leaves click() only; the calling test goes on to its next
    // statement.
    QFAIL(qPrintable(QStringLiteral("no button ") + name));
}

namespace {
void sendMouse(KAVImageEditorGraphicsView *view, QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const QPoint local = view->mapFromScene(scenePoint);
    QMouseEvent event(type, local, view->viewport()->mapToGlobal(local), button, buttons, modifiers);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(view->viewport(), &event);
}
} // namespace

void clickScene(KAVImageEditorGraphicsView *view, const QPointF &scenePoint, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers)
{
    sendMouse(view, QEvent::MouseButtonPress, scenePoint, button, button, modifiers);
    sendMouse(view, QEvent::MouseButtonRelease, scenePoint, button, Qt::NoButton, modifiers);
}

void moveScene(KAVImageEditorGraphicsView *view, const QPointF &scenePoint)
{
    sendMouse(view, QEvent::MouseMove, scenePoint, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

QPointF clickedPoint(KAVImageEditorGraphicsView *view, const QPointF &scenePoint)
{
    return view->mapToScene(view->mapFromScene(scenePoint));
}

void answerTextEditor(const QString &text, int *runs)
{
    // The runner keeps the runs pointer, so the counter must live as long as the runner can be
    // called.
    ovx::setDialogRunner([text, runs](QDialog *dialog) {
        if (runs)
            ++*runs;
        // Null and empty differ: QString() cancels, while an empty but non-null text goes on to
        // OK.
        if (text.isNull()) {
            dialog->reject();
            return int(QDialog::Rejected);
        }
        auto *edit = dialog->findChild<QPlainTextEdit *>(QStringLiteral("textEdit"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
        if (!edit || !ok)
            return int(QDialog::Rejected);
        edit->selectAll();
        edit->insertPlainText(text);
        ok->click();
        return dialog->result();
    });
}

void PhotoTestCase::initTestCase()
{
    kavInitResources();
}

void PhotoTestCase::init()
{
    ovxtest::clearSettings();
    cleanup();
}

void PhotoTestCase::cleanup()
{
    ovx::setDialogRunner({});
    ovx::setFileChooser({});
    kavServices() = KAVServices();
    // Override cursors form a stack, so a single restore would leave the outer ones in place.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace phototest
