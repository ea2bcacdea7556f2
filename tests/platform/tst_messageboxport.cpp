// The desktop port shows what it is given as text: a name with a picture tag in a question, its
// informative text, a notice or a progress label is shown as typed and opens nothing it names;
// a title keeps a "[*]" of its own. Checked through the real boxes and by what the process opened.
#include "messageboxport.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "resourcetraps.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QWindow>

using ovxtest::ResourceTraps;

namespace {
// The visible top-level widget of type W, or null.
template <typename W> W *shownWindow()
{
    // Hidden widgets are in this list too, hence the visibility check. The list has no defined
    // order, so a caller should have just one visible W at a time.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<W *>(widget))
            if (found->isVisible())
                return found;
    return nullptr;
}
} // namespace

class TestMessageBoxTexts : public QObject
{
    Q_OBJECT
private slots:
    void questionShowsItsTextsAsText_data() { ResourceTraps::addRows(); }
    void questionShowsItsTextsAsText()
    {
        QFETCH(int, trap);
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        // The ampersand in the suffix is significant in markup, so the name has a second character
        // that must come through unchanged.
        const QString name = traps.tagNaming(ResourceTraps::Trap(trap), "Firma ", " & Söhne");
        ovx::Message message;
        message.icon = ovx::BoxIcon::Question;
        // Qt takes "[*]" in a window title as the place of the modified marker and drops it from
        // what is shown, so the port has to protect it for the title comparison below to hold.
        message.title = name + " [*]";
        message.text = name + "\nSoll die Firma entfernt werden?";
        message.informativeText = name;
        message.detailedText = name;
        message.buttons = ovx::BoxButton::Yes | ovx::BoxButton::No;
        // Has to exist before ask(), which comes back only with an answer: the scripted click on
        // "&No" supplies it.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "&No"}});
        // Painted while the box is still up, because rich text may load its pictures only when it
        // is laid out.
        boxes.whenShown = [](QMessageBox *box) { box->grab(); };
        const ovx::Reply reply = ovx::UserPort::instance()->ask(message);
        QCOMPARE(reply.button, ovx::BoxButton::No);
        // A list of one entry also proves that just one box came up.
        QCOMPARE(boxes.texts, QStringList{message.text});
        QCOMPARE(boxes.informativeTexts, QStringList{name});
        QCOMPARE(boxes.detailedTexts, QStringList{name});
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
        QCOMPARE(boxes.html, QList<bool>{false});
        QCOMPARE(boxes.shownTitles, QStringList{message.title});
    }

    void noticeShowsItsTextAsText_data() { ResourceTraps::addRows(); }
    void noticeShowsItsTextAsText()
    {
        QFETCH(int, trap);
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        ovx::MessageBoxPort port;
        ovx::Message message;
        message.text = traps.tagNaming(ResourceTraps::Trap(trap), "Die Datei ", " wird gelesen...");
        port.showNotice(message);
        // Showing a notice does not wait for an answer, so the test looks up the box itself.
        auto *notice = shownWindow<QMessageBox>();
        QVERIFY(notice);
        notice->grab();
        // Text and layout are read before closeNotice(), after which the box may be gone. The
        // checks follow the closing because a failed one returns at once and would leave the
        // notice open.
        const bool html = ovxtest::RealBoxes::laidOutAsHtml(notice);
        const QString shown = notice->text();
        port.closeNotice();
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
        QCOMPARE(shown, message.text);
        QVERIFY(!html);
    }

    void progressShowsItsLabelAsText_data() { ResourceTraps::addRows(); }
    void progressShowsItsLabelAsText()
    {
        QFETCH(int, trap);
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        ovx::MessageBoxPort port;
        ovx::ProgressRequest request;
        request.label = traps.tagNaming(ResourceTraps::Trap(trap), "Plan ", " wird importiert");
        std::unique_ptr<ovx::Progress> progress = port.startProgress(request);
        progress->show();
        // The replacement names the trap as well, so a label changed later must stay plain just
        // like the first one.
        progress->setLabelText(traps.tagNaming(ResourceTraps::Trap(trap), "Foto ", " wird importiert"));
        auto *dialog = shownWindow<QProgressDialog>();
        QVERIFY(dialog);
        dialog->grab();
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        // A single label makes sure that first() below is the one with the progress text.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), traps.tagNaming(ResourceTraps::Trap(trap), "Foto ", " wird importiert"));
        // QLabel's default format guesses from the text whether it is markup, and a tag could tip
        // that guess, so the format has to be set explicitly.
        QCOMPARE(labels.first()->textFormat(), Qt::PlainText);
        progress.reset();
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
    }
};

OVX_TEST_CLASS(TestMessageBoxTexts)
#include "tst_messageboxport.moc"
