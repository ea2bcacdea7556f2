/*
 * Checks two layers of an editable combo box: the pure position arithmetic, and the real widget
 * driven by simulated keys, clicks and focus changes. The placement class works on plain points
 * and rectangles, so its figures hold on any machine. The widget class builds a fresh fixture
 * inside the test functions that need a shown combo, and expects a text to be matched to its id
 * when the field loses focus, not while typing. A message handler installed for the widget class
 * filters two known platform warnings and passes the rest on.
 */
#include "kavintmodel.h"
#include "kavresources.h"
#include "kavtexteditcombobox.h"
#include "ovxtest.h"
#include "textcomboplacement.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

// Screen arithmetic without any window. Both axes are checked together, but they follow different
// rules: horizontally the window is pushed back just far enough, vertically it jumps up by its own
// height.
class TestTextComboPlacement : public QObject
{
    Q_OBJECT
private slots:
    // Rows for fit(), which Qt Test runs once per row. The rectangles start at (0, 0) or at (100,
    // 40), so arithmetic that forgets the area's origin fails in the panel rows.
    void fit_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<bool>("moved");
        const QRect full(0, 0, 1920, 1080);
        const QRect panels(100, 40, 1000, 700); // available area beside a side and a top panel
        const QSize field(300, 60);
        QTest::newRow("inside") << full << QPoint(500, 400) << field << QPoint(500, 400) << false;
        // 1020 + 60 = 1080 touches the bottom edge exactly and still counts as inside, so nothing
        // moves.
        QTest::newRow("ends on the bottom edge") << full << QPoint(500, 1020) << field << QPoint(500, 1020) << false;
        // 1021 + 60 = 1081 is one pixel too low. The result is 1021 - 60 = 961, not the 1020 that
        // plain clamping would give: the window flips above its starting point.
        QTest::newRow("one pixel below") << full << QPoint(500, 1021) << field << QPoint(500, 961) << true;
        QTest::newRow("left of the screen") << full << QPoint(-40, 400) << field << QPoint(0, 400) << true;
        QTest::newRow("ends on the right edge") << full << QPoint(1620, 400) << field << QPoint(1620, 400) << false;
        // The right side clamps: 1920 - 300 = 1620, however far beyond the edge the start lies.
        QTest::newRow("beyond the right edge") << full << QPoint(1700, 400) << field << QPoint(1620, 400) << true;
        QTest::newRow("bottom right corner") << full << QPoint(1800, 1050) << field << QPoint(1620, 990) << true;
        // When both sides overflow, the right edge wins: 1920 - 2000 = -80, so the left part is
        // cut off. Applying the left rule last would give 0 and fail this row.
        QTest::newRow("wider than the screen ends at the right edge")
            << full << QPoint(-10, 0) << QSize(2000, 60) << QPoint(-80, 0) << true;
        QTest::newRow("panel: left of the area") << panels << QPoint(60, 300) << field << QPoint(100, 300) << true;
        // The area ends at 100 + 1000 = 1100, so the window goes to 1100 - 300 = 800.
        QTest::newRow("panel: beyond the area's right") << panels << QPoint(900, 300) << field << QPoint(800, 300)
                                                        << true;
        // The area ends at 40 + 700 = 740 and 700 + 60 = 760 lies below it, so the window flips to
        // 700 - 60 = 640.
        QTest::newRow("panel: below the area") << panels << QPoint(200, 700) << field << QPoint(200, 640) << true;
        QTest::newRow("panel: inside") << panels << QPoint(100, 40) << field << QPoint(100, 40) << false;
    }
    void fit()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QFETCH(bool, moved);
        const ScreenFit fit = fitIntoScreen(position, size, screen);
        QCOMPARE(fit.position, expected);
        QCOMPARE(fit.moved, moved);
    }

    // Text part shown, list opened, list closed: the window's position after each step.
    void openAndClose_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QPoint>("textPart");
        QTest::addColumn<QPoint>("list");
        QTest::addColumn<QPoint>("closed");
        // Screen 1920 x 1080, text part 300 x 60, list 600 x 120.
        QTest::newRow("room for both") << QPoint(400, 300) << QPoint(400, 300) << QPoint(400, 300) << QPoint(400, 300);
        // The text part ends at 1060 and fits, while the list would end at 1120. Only the list
        // flips, to 1000 - 120 = 880, and closing goes back to 1000.
        QTest::newRow("only the list reaches below")
            << QPoint(400, 1000) << QPoint(400, 1000) << QPoint(400, 880) << QPoint(400, 1000);
        // The list is placed from the cell, not from the text part that already moved: 1040 - 120
        // = 920. Starting from 980 would give 860 and leave a gap to the cell.
        QTest::newRow("bottom edge opens upwards")
            << QPoint(400, 1040) << QPoint(400, 980) << QPoint(400, 920) << QPoint(400, 980);
        QTest::newRow("right edge pulled left")
            << QPoint(1700, 300) << QPoint(1620, 300) << QPoint(1320, 300) << QPoint(1620, 300);
        QTest::newRow("only the list reaches right")
            << QPoint(1500, 300) << QPoint(1500, 300) << QPoint(1320, 300) << QPoint(1500, 300);
        QTest::newRow("left of the screen") << QPoint(-30, 300) << QPoint(0, 300) << QPoint(0, 300) << QPoint(0, 300);
        // Both axes at once, each taken from the cell: the text part goes to 1920 - 300 = 1620 and
        // 1050 - 60 = 990, the list to 1920 - 600 = 1320 and 1050 - 120 = 930.
        QTest::newRow("bottom right corner")
            << QPoint(1800, 1050) << QPoint(1620, 990) << QPoint(1320, 930) << QPoint(1620, 990);
    }
    // Walks one placement object through show, open, close and a second round. The object carries
    // state between the calls, so the order matters: the text part must be placed first for the
    // list to know the cell's position.
    void openAndClose()
    {
        QFETCH(QPoint, cell);
        QFETCH(QPoint, textPart);
        QFETCH(QPoint, list);
        QFETCH(QPoint, closed);
        const QRect screen(0, 0, 1920, 1080);
        TextComboPlacement placement;
        const QPoint shown = placement.textPartShown(cell, QSize(300, 60), screen);
        QCOMPARE(shown, textPart);
        // The flag must agree with the outcome: it is set exactly when the returned position
        // differs from the requested one.
        QCOMPARE(placement.positionAdjusted(), textPart != cell);
        const QPoint open = placement.listShown(shown, QSize(600, 120), screen);
        QCOMPARE(open, list);
        QCOMPARE(placement.listHidden(open), closed);
        // Opening the list a second time gives the same positions.
        QCOMPARE(placement.listShown(closed, QSize(600, 120), screen), list);
        QCOMPARE(placement.listHidden(list), closed);
    }
    // Hiding the text part must drop the remembered cell position. Otherwise a window the owner
    // has since put elsewhere would open its list at the old place.
    void hiddenTextPartForgetsItsMove()
    {
        const QRect screen(0, 0, 1920, 1080);
        TextComboPlacement placement;
        // Forces a move first (1040 + 60 exceeds 1080, so 980), because without one there would be
        // nothing to forget.
        QCOMPARE(placement.textPartShown(QPoint(400, 1040), QSize(300, 60), screen), QPoint(400, 980));
        placement.textPartHidden();
        QVERIFY(!placement.positionAdjusted());
        // The list now starts where the window is, not where the owner first put it.
        QCOMPARE(placement.listShown(QPoint(400, 500), QSize(600, 120), screen), QPoint(400, 500));
        QVERIFY(!placement.listMoved());
        QCOMPARE(placement.listHidden(QPoint(400, 500)), QPoint(400, 500));
    }
};

namespace {
// The offscreen platform can neither raise the tool window nor let the completion popup grab
// the keyboard, and says so on every show; those two notes are dropped.
QtMessageHandler testLogHandler = nullptr;
// Matches the type and the complete text, so any other warning still reaches the previous handler.
// That handler must be stored before a message gets here, as the pointer is called without a
// check.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message == QLatin1String("This plugin does not support raise()")
            || message == QLatin1String("This plugin does not support grabbing the keyboard")))
        return;
    testLogHandler(type, context, message);
}

// A shown combo over an anchor window, with three stock texts and its sizes as a cell editor.
struct ComboFixture {
    QWidget anchor;
    KAVTextEditComboBox *combo;
    // The cell is given in the anchor's coordinates; the combo turns it into a screen position
    // when shown. The text part is 200 x 40 and the list 400 x 80, and the window takes on
    // whichever of the two is showing.
    explicit ComboFixture(const QPoint &cell = QPoint(20, 20), bool help = true)
    {
        anchor.setGeometry(0, 0, 400, 300);
        anchor.show();
        combo = new KAVTextEditComboBox(&anchor, help);
        combo->addItem(QStringLiteral("Riss in der Wand"), 11);
        combo->addItem(QStringLiteral("Riss im Putz"), 12);
        combo->addItem(QStringLiteral("Fenster undicht"), 13);
        combo->move(cell);
        combo->resize(200, 40);
        combo->resizeTextPart(200, 40);
        combo->resizeList(400, 80);
    }
    // Shows the combo and puts the focus into its text part. A widget only gets the focus while
    // its window is active, hence the wait before setFocus(). It returns a bool because QVERIFY in
    // a helper would leave only the helper and let the test run on; callers wrap it in QVERIFY
    // themselves.
    bool show()
    {
        combo->show();
        combo->activateWindow();
        if (!QTest::qWaitFor([this] { return combo->isActiveWindow(); }))
            return false;
        combo->textPart()->setFocus();
        return combo->textPart()->hasFocus();
    }
    // Asks for the completer on each call instead of keeping the popup, since showing the text
    // part again creates a new completer.
    QAbstractItemView *popup() const { return combo->textPart()->completer()->popup(); }
};

// Counts the focus-out events the owner of the combo would see.
class FocusOutCounter : public QObject
{
public:
    int count = 0;
    // Returns false so that the event still reaches the watched widget; the counter observes and
    // changes nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ++count;
        return false;
    }
};

// Sends a tool tip request straight to the widget and tells whether its own text appeared, so a
// tip belonging to some other widget does not count.
bool tooltipShows(QWidget *widget)
{
    QToolTip::hideText();
    // QToolTip hides with a delay. Without this wait a tip left from the previous call would still
    // be visible and pass for a new one.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return false;
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() && QToolTip::text() == widget->toolTip();
}
} // namespace

class TestTextEditComboBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kavInitResources();
        // qInstallMessageHandler() returns the handler it replaces; it is kept both for forwarding
        // messages and for putting it back in cleanupTestCase().
        testLogHandler = qInstallMessageHandler(dropPlatformNotes);
    }
    void cleanupTestCase() { qInstallMessageHandler(testLogHandler); }

    // The ids need not be unique and the texts may differ only in case: id 5 is used twice and
    // both \"Riss\" and \"riss\" are present. Lookups must stay definite all the same, returning
    // the first match or nothing.
    void modelRolesAndLookups()
    {
        KAVIntModel model;
        model.appendItem(5, QStringLiteral("Riss"));
        model.appendItem(7, QStringLiteral("riss"));
        model.appendItem(5, QStringLiteral("Doppelt"));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("riss"));
        QCOMPARE(model.data(model.index(1, 0), Qt::EditRole).toString(), QStringLiteral("riss"));
        QCOMPARE(model.data(model.index(1, 0), Qt::UserRole).toInt(), 7);
        QVERIFY(!model.data(model.index(1, 0), Qt::ToolTipRole).isValid());
        // Row 3 is one past the end of three rows; the model answers with an invalid QVariant.
        QVERIFY(!model.data(model.index(3, 0), Qt::DisplayRole).isValid());
        QCOMPARE(model.idOfText(QStringLiteral("riss")), 7);       // letter case counts
        QCOMPARE(model.idOfText(QStringLiteral("Riss ")), -1);     // exact text only
        QCOMPARE(model.indexOfId(5).row(), 0);                     // the first item with the id
        QVERIFY(!model.indexOfId(6).isValid());
    }
    // Null, spaces only, and tab with newline all count as blank. A text with real content keeps
    // its outer spaces, as the exact comparison in the model depends on the stored form.
    void blankTextsAreNotAdded()
    {
        QWidget anchor;
        KAVTextEditComboBox combo(&anchor, false);
        combo.addItem(QString(), 1);
        combo.addItem(QStringLiteral("   "), 2);
        combo.addItem(QStringLiteral("\t\n"), 3);
        combo.addItem(QStringLiteral(" Riss "), 4);
        QCOMPARE(combo.texts(), QStringList{QStringLiteral(" Riss ")});
        QCOMPARE(combo.model()->rowCount(), 1);
    }
    // Adding items selects nothing, so the id starts at -1. Setting a known id changes the id, the
    // text and the list's current row together.
    void currentIdFromOwner()
    {
        ComboFixture f;
        QCOMPARE(f.combo->currentId(), -1);
        QVERIFY(f.combo->setCurrentId(12));
        QCOMPARE(f.combo->currentId(), 12);
        QCOMPARE(f.combo->text(), QStringLiteral("Riss im Putz"));
        QCOMPARE(f.combo->listView()->currentIndex().row(), 1);
        // An unknown id means no stock text; the text stays.
        QVERIFY(!f.combo->setCurrentId(99));
        QCOMPARE(f.combo->currentId(), -1);
        QCOMPARE(f.combo->text(), QStringLiteral("Riss im Putz"));
    }
    // Follows one pick from the button to the closed list. The text part and the list take turns
    // in the same window, so its size switches between 200 x 40 and 400 x 80.
    void openAndPick()
    {
        ComboFixture f;
        QCOMPARE(f.combo->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(f.combo->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(f.show());
        QToolButton *button = f.combo->textPart()->openButton();
        QVERIFY(button->isVisible());
        QCOMPARE(button->size(), QSize(16, 14));
        QCOMPARE(button->toolTip(), QStringLiteral("Mängel-Auswahlliste öffnen"));
        // Noted before opening, because the window may be moved to make room for the list and has
        // to come back here.
        const QPoint textPartPosition = f.combo->pos();

        button->click();
        QAbstractItemView *list = f.combo->listView();
        QVERIFY(list->isVisible());
        QVERIFY(list->hasFocus());
        QCOMPARE(list->pos(), QPoint(0, 0));
        QCOMPARE(f.combo->size(), QSize(400, 80));

        const QModelIndex fenster = f.combo->model()->index(2, 0);
        // Views receive mouse events on their viewport, and visualRect() is in viewport
        // coordinates, so the click goes there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(fenster).center());
        QVERIFY(list->isHidden());
        QCOMPARE(f.combo->currentId(), 13);
        QCOMPARE(f.combo->text(), QStringLiteral("Fenster undicht"));
        QVERIFY(f.combo->textPart()->hasFocus());
        QVERIFY(f.combo->textPart()->textCursor().atEnd());
        QCOMPARE(f.combo->size(), QSize(200, 40));
        QCOMPARE(f.combo->pos(), textPartPosition);
    }
    // The only item is blank and therefore rejected, which leaves the list empty. The open request
    // must then change neither the visibility nor the window size.
    void emptyListDoesNotOpen()
    {
        QWidget anchor;
        anchor.show();
        KAVTextEditComboBox combo(&anchor, false);
        combo.addItem(QStringLiteral("  "), 1);
        combo.resize(200, 40);
        combo.resizeList(400, 80);
        combo.show();
        combo.slot_tbOpenBoxClicked();
        QVERIFY(combo.listView()->isHidden());
        QCOMPARE(combo.size(), QSize(200, 40));
    }
    void escapeLeavesTextAndId()
    {
        ComboFixture f;
        f.combo->setCurrentId(11);
        QVERIFY(f.show());
        f.combo->slot_tbOpenBoxClicked();
        QAbstractItemView *list = f.combo->listView();
        // Moves the list's current row from 0 to 1, that is from id 11 to id 12, without choosing
        // it. Escape has to discard this move, so the id checked below is still 11.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(list->isHidden());
        QVERIFY(f.combo->textPart()->hasFocus());
        QCOMPARE(f.combo->currentId(), 11);
        QCOMPARE(f.combo->text(), QStringLiteral("Riss in der Wand"));
        QVERIFY(f.combo->isVisible()); // the owner's editor stays open
    }
    // Each row starts from id 11. Only an exact stock text switches the id; other input, including
    // an empty field, is treated as an edited version of the text already chosen.
    void typedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("id");
        QTest::newRow("exact stock text") << "Riss im Putz" << 12;
        QTest::newRow("one letter changed keeps the id") << "Riss im Putt" << 11;
        QTest::newRow("other letter case keeps the id") << "riss im putz" << 11;
        QTest::newRow("cleared keeps the id") << "" << 11;
    }
    void typedText()
    {
        QFETCH(QString, typed);
        QFETCH(int, id);
        ComboFixture f;
        f.combo->setCurrentId(11);
        QVERIFY(f.show());
        KAVTextEditComboBoxTextEdit *text = f.combo->textPart();
        // The completion popup comes and goes while typing; only leaving the field counts.
        QSignalSpy modified(text, &KAVTextEditComboBoxTextEdit::textModifiedByUser);
        text->selectAll();
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClicks(text, typed);
        // The whole text is in the field, yet the id is unchanged: it is looked up when the field
        // is left, so half-typed texts never alter it.
        QCOMPARE(f.combo->currentId(), 11);
        FocusOutCounter owner;
        // Installed on the combo, not on the text part, and only after the typing. The count of 1
        // thus proves that the combo itself gets one focus-out when its inner field loses the
        // focus.
        f.combo->installEventFilter(&owner);
        text->clearFocus();
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().first().toString(), typed);
        QCOMPARE(f.combo->currentId(), id);
        QCOMPARE(f.combo->text(), typed);
        QVERIFY(text->openButton()->isHidden());
        QCOMPARE(owner.count, 1); // the owner sees its editor lose the focus
    }
    // A text put in by setCurrentId() is not an edit by the user, so leaving the field must stay
    // silent.
    void unchangedTextIsNotReported()
    {
        ComboFixture f;
        f.combo->setCurrentId(12);
        QVERIFY(f.show());
        QSignalSpy modified(f.combo->textPart(), &KAVTextEditComboBoxTextEdit::textModifiedByUser);
        f.combo->textPart()->clearFocus();
        QCOMPARE(modified.count(), 0);
        QCOMPARE(f.combo->currentId(), 12);
    }
    void comboPassesFocusToText()
    {
        ComboFixture f;
        f.combo->setCurrentId(11);
        QVERIFY(f.show());
        // Moves the cursor away from the end, so that the check below shows that focusing the
        // combo put it back there.
        f.combo->textPart()->moveCursor(QTextCursor::Start);
        f.combo->setFocus();
        QVERIFY(f.combo->textPart()->hasFocus());
        QVERIFY(f.combo->textPart()->textCursor().atEnd());
    }
    // The text part's help appears for the first request only. Two further requests are made to
    // show that it stays away and does not merely alternate.
    void helpTooltipShowsOnce()
    {
        ComboFixture f;
        QVERIFY(f.show());
        KAVTextEditComboBoxTextEdit *text = f.combo->textPart();
        QVERIFY(text->toolTip().contains(QStringLiteral("Ein Foto einem vorhandenen Mangel zuordnen:")));
        QVERIFY(tooltipShows(text));
        QVERIFY(!tooltipShows(text));
        QVERIFY(!tooltipShows(text));
        // The list's tool tip shows every time.
        f.combo->slot_tbOpenBoxClicked();
        QVERIFY(tooltipShows(f.combo->listView()));
        QVERIFY(tooltipShows(f.combo->listView()));
        QToolTip::hideText();
    }
    void withoutHelpNoTooltip()
    {
        ComboFixture f(QPoint(20, 20), false);
        QVERIFY(f.combo->textPart()->toolTip().isEmpty());
    }
    // The completions column is compared only where the popup is open; in the other rows its 0
    // goes unchecked.
    void completion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("popupOpen");
        QTest::addColumn<int>("completions");
        QTest::newRow("prefix") << "Ri" << true << 2;
        // A trailing blank belongs to the prefix, and both \"Riss in der Wand\" and \"Riss im
        // Putz\" continue with it.
        QTest::newRow("blank after a word") << "Riss " << true << 2;
        QTest::newRow("full stop") << "Riss." << false << 0;
        QTest::newRow("comma") << "Riss," << false << 0;
        QTest::newRow("hyphen") << "Riss-" << false << 0;
        // Nothing is left to complete once the text equals a stock text, so the popup closes
        // although that text would still match.
        QTest::newRow("whole stock text") << "Fenster undicht" << false << 0;
        QTest::newRow("leading blank only") << " " << false << 0;
    }
    void completion()
    {
        QFETCH(QString, typed);
        QFETCH(bool, popupOpen);
        QFETCH(int, completions);
        ComboFixture f;
        QVERIFY(f.show());
        QTest::keyClicks(f.combo->textPart(), typed);
        QCOMPARE(f.combo->text(), typed);
        QCOMPARE(f.popup()->isVisible(), popupOpen);
        if (popupOpen) {
            QCOMPARE(f.combo->textPart()->completer()->completionCount(), completions);
            // The first match is already current when the popup opens, which is what
            // takingACompletion() relies on for its single Down key.
            QCOMPARE(f.popup()->currentIndex().row(), 0);
        }
    }
    void takingACompletion()
    {
        ComboFixture f;
        QVERIFY(f.show());
        KAVTextEditComboBoxTextEdit *text = f.combo->textPart();
        // This prefix fits ids 11 and 12. Row 0 is \"Riss in der Wand\", so one Down leads to
        // \"Riss im Putz\".
        QTest::keyClicks(text, "Riss i");
        QVERIFY(f.popup()->isVisible());
        QTest::keyClick(f.popup(), Qt::Key_Down);
        QTest::keyClick(f.popup(), Qt::Key_Return);
        QVERIFY(!f.popup()->isVisible());
        QCOMPARE(f.combo->text(), QStringLiteral("Riss im Putz"));
        QVERIFY(text->textCursor().atEnd());
        // Taking a completion only fills in the text; the id follows when the field is left, just
        // as for typed text.
        text->clearFocus();
        QCOMPARE(f.combo->currentId(), 12);
    }
    void shortcutOpensPopup()
    {
        ComboFixture f;
        QVERIFY(f.show());
        QTest::keyClicks(f.combo->textPart(), "Fe");
        // Closes the popup that typing has opened, so that only the shortcut can be what opens it
        // again.
        f.popup()->hide();
        QTest::keyClick(f.combo->textPart(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(f.popup()->isVisible());
        // The key combination must not leave an \"e\" behind in the text.
        QCOMPARE(f.combo->text(), QStringLiteral("Fe"));
    }
    // The item is added while the text part is hidden, and showing it again must pick it up:
    // \"Ri\" then matches the two Riss texts and \"Rinne verstopft\", three in all.
    void eachShowBuildsTheCompleterAfresh()
    {
        ComboFixture f;
        QVERIFY(f.show());
        QCompleter *first = f.combo->textPart()->completer();
        f.combo->textPart()->hide();
        f.combo->addItem(QStringLiteral("Rinne verstopft"), 14);
        f.combo->textPart()->show();
        QCompleter *second = f.combo->textPart()->completer();
        QVERIFY(second != first);
        second->setCompletionPrefix(QStringLiteral("Ri"));
        QCOMPARE(second->completionCount(), 3);
        QCOMPARE(second->widget(), f.combo->textPart());
        QCOMPARE(second->completionMode(), QCompleter::PopupCompletion);
    }
    // On the real (offscreen) screen: the cell's position is mapped onto the screen once, the
    // window is kept inside the available area and closing the list puts it back.
    void placementOnTheScreen()
    {
        const QRect area = KAVTextEditComboBox::screenArea();
        // Used only to learn where an anchor lands on the screen, so the wanted global position
        // can be converted into the anchor coordinates the fixture expects.
        ComboFixture probe;
        const QPoint anchorOrigin = probe.anchor.mapToGlobal(QPoint(0, 0));
        // A cell whose editor would reach 10 pixels below the screen and 30 beyond its right.
        const QPoint cell = QPoint(area.right() + 1 - 170, area.bottom() + 1 - 30) - anchorOrigin;
        ComboFixture f(cell);
        QVERIFY(f.show());
        // Horizontally the editor is pushed back until its 200 pixels fit; vertically it goes up
        // by its height of 40 from the cell's own y, which is 30 above the edge.
        const QPoint textPart(area.right() + 1 - 200, area.bottom() + 1 - 30 - 40);
        QCOMPARE(f.combo->pos(), textPart);
        QVERIFY(f.combo->placement().positionAdjusted());
        f.combo->slot_tbOpenBoxClicked();
        // The list's y is again counted from the cell: 30 + 80 pixels above the edge. Counted from
        // the moved text part it would be 30 + 40 + 80.
        QCOMPARE(f.combo->geometry(), QRect(QPoint(area.right() + 1 - 400, area.bottom() + 1 - 30 - 80), QSize(400, 80)));
        QTest::keyClick(f.combo->listView(), Qt::Key_Escape);
        QCOMPARE(f.combo->geometry(), QRect(textPart, QSize(200, 40)));
    }
    // With enough room, the window's top left corner stays on the cell and opening the list only
    // makes it grow to the right and downwards.
    void placementInsideTheScreenStays()
    {
        ComboFixture f(QPoint(30, 50));
        const QPoint global = f.anchor.mapToGlobal(QPoint(30, 50));
        QVERIFY(f.show());
        QCOMPARE(f.combo->pos(), global);
        f.combo->slot_tbOpenBoxClicked();
        QCOMPARE(f.combo->geometry(), QRect(global, QSize(400, 80)));
    }
};

OVX_TEST_CLASS(TestTextComboPlacement)
OVX_TEST_CLASS(TestTextEditComboBox)
#include "tst_textcombo.moc"
