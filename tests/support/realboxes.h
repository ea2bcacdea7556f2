#pragma once
// Real message boxes for a test, answered as a user answers them: the port that shows real
// boxes is installed as the process-wide port while the object lives, and every box that comes up is closed by Escape,
// by its close box, or by clicking the button with a given text, in the order given. What each
// box showed is recorded first: its title, text, details, buttons, whether it laid out a text as
// HTML and whether it fitted its screen.
#include "messageboxport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace ovxtest {

// A label that lays its text out as HTML: in rich text, or in Qt's automatic format with a text
// that reads as HTML.
inline bool laysOutHtml(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

class RealBoxes
{
public:
    // ClickUnticked: the box's check box unticked first, then the button clicked.
    enum Action { Escape, CloseBox, Click, ClickUnticked };
    struct Step {
        Action action;
        QString button; // for Click and ClickUnticked
    };

    explicit RealBoxes(QList<Step> steps)
        : m_steps(std::move(steps))
        , m_previous(ovx::UserPort::instance())
    {
        ovx::UserPort::setInstance(&m_real);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerOpenBox(); });
        m_timer.start(20);
    }
    ~RealBoxes() { ovx::UserPort::setInstance(m_previous); }
    RealBoxes(const RealBoxes &) = delete;
    RealBoxes &operator=(const RealBoxes &) = delete;

    QStringList titles;
    // The title as the window shows it (Qt reads a "[*]" in a title as the mark of unsaved changes).
    QStringList shownTitles;
    QStringList texts;
    QStringList informativeTexts;
    // Whether each box laid out its text or its informative text as HTML.
    QList<bool> html;
    // The button texts of each box, in the box's order.
    QList<QStringList> buttons;
    // The text of each box's scrollable details area (empty for a box without one).
    QStringList detailedTexts;
    // Whether each box, every button of it included, lay within the free area of its screen.
    QList<bool> onScreen;
    // Called with each box as it comes up, before it is answered: what the test looks at while
    // the box is shown.
    std::function<void(QMessageBox *box)> whenShown;

    // The box's text or informative text laid out as HTML.
    static bool laidOutAsHtml(const QMessageBox *box)
    {
        for (const QLabel *label : box->findChildren<QLabel *>())
            if ((label->objectName() == QLatin1String("qt_msgbox_label")
                 || label->objectName() == QLatin1String("qt_msgbox_informativelabel"))
                && laysOutHtml(label))
                return true;
        return false;
    }

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        titles << box->windowTitle();
        shownTitles << (box->windowHandle() ? box->windowHandle()->title() : QString());
        texts << box->text();
        informativeTexts << box->informativeText();
        html << laidOutAsHtml(box);
        QStringList shown;
        for (QAbstractButton *button : box->buttons())
            shown << button->text();
        buttons << shown;
        detailedTexts << box->detailedText();
        const QRect room = box->screen()->availableGeometry();
        bool inside = room.contains(box->frameGeometry());
        for (QAbstractButton *button : box->buttons())
            inside = inside && room.contains(QRect(button->mapToGlobal(QPoint()), button->size()));
        onScreen << inside;
        if (whenShown)
            whenShown(box);
        const Step step = m_steps.isEmpty() ? Step{Escape, QString()} : m_steps.takeFirst();
        switch (step.action) {
        case Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case CloseBox:
            box->close();
            break;
        case ClickUnticked:
            if (QCheckBox *tick = box->checkBox())
                QTest::mouseClick(tick, Qt::LeftButton);
            Q_FALLTHROUGH();
        case Click:
            for (QAbstractButton *button : box->buttons())
                if (button->text() == step.button) {
                    button->click();
                    return;
                }
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        }
    }

    QList<Step> m_steps;
    ovx::MessageBoxPort m_real;
    ovx::UserPort *m_previous;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

} // namespace ovxtest
