#pragma once
// Multi-line, spell-checked text field with a drop-down list of stock texts, each carrying an id:
// the cell editor that links a photo to one of the report's defects. Picking a stock text, or
// typing one exactly, makes its id current; other typing keeps the id and changes the text, and
// the owner decides what that means. A frameless tool window of its own over the grid cell: the
// owner positions it in the anchor's coordinates, the first show maps that onto the screen, and
// TextComboPlacement keeps the text part and the open list inside the screen.
#include "kavspellcheckertextedit.h"
#include "textcomboplacement.h"

#include <QCompleter>
#include <QListView>
#include <QPointer>
#include <QString>
#include <QStringList>

class KAVDocument;
class KAVIntModel;
class KAVTextEditComboBoxListView;
class KAVTextEditComboBoxTextEdit;
class QToolButton;

class KAVTextEditComboBox : public QWidget
{
    Q_OBJECT
public:
    // withHelpTooltip gives the text part the help text on linking photos to defects.
    KAVTextEditComboBox(QWidget *parent, bool withHelpTooltip);
    ~KAVTextEditComboBox() override;

    // Appends a stock text unless it is empty or blanks only (it is kept untrimmed).
    void addItem(const QString &text, int id);
    QStringList texts() const;
    // Makes the stock text of that id current and shows it; an unknown id clears the current id
    // (-1) and leaves the text.
    bool setCurrentId(int id);
    // Makes the stock text that equals text exactly current; otherwise changes nothing.
    bool selectByText(const QString &text);
    int currentId() const { return m_currentId; }
    QString text() const;

    void resizeTextPart(int width, int height);
    void resizeList(int width, int height);

    // Kept for the cell delegate; the field does not use it.
    void setDocument(KAVDocument *document) { m_document = document; }
    KAVDocument *document() const { return m_document; }

    KAVIntModel *model() const { return m_model; }
    KAVTextEditComboBoxTextEdit *textPart() const { return m_textPart; }
    KAVTextEditComboBoxListView *listView() const { return m_list; }
    const TextComboPlacement &placement() const { return m_placement; }

    // The screen area the window is kept in: the primary screen's available area.
    static QRect screenArea();

public slots:
    void slot_tbOpenBoxClicked();
    void slot_itemClicked(const QModelIndex &index);
    void slot_checkModifiedText(const QString &newText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class KAVTextEditComboBoxTextEdit;
    friend class KAVTextEditComboBoxListView;

    // Once: the position the owner gave in the anchor's coordinates becomes a screen position.
    void mapGeometry();
    void textPartShown();
    void textPartHidden();
    void listShown();
    void listHidden();

    KAVDocument *m_document = nullptr;
    KAVIntModel *m_model = nullptr;
    KAVTextEditComboBoxTextEdit *m_textPart = nullptr;
    KAVTextEditComboBoxListView *m_list = nullptr;
    QWidget *m_anchor = nullptr;
    bool m_geometryMapped = false;
    int m_currentId = -1;
    TextComboPlacement m_placement;
};

// The text part: spell checking, completion over the stock texts and the button that opens the
// list. Tells the combo when the user changed the text.
class KAVTextEditComboBoxTextEdit : public KAVSpellCheckerTextEdit
{
    Q_OBJECT
public:
    explicit KAVTextEditComboBoxTextEdit(KAVTextEditComboBox *combo);

    // Takes the completion popup over the stock texts; the previous completer is disconnected.
    void setCompleter(QCompleter *completer);
    QCompleter *completer() const { return m_completer; }
    QToolButton *openButton() const { return m_openButton; }

    bool tooltipOnce() const { return m_tooltipOnce; }
    void setTooltipOnce(bool once) { m_tooltipOnce = once; }

signals:
    void textModifiedByUser(const QString &newText);

protected slots:
    void slot_insertCompletion(const QString &completion);
    void slot_checkCursorPosition();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Puts the open button into the top-right corner, scrollGap further left.
    void placeOpenButton(int scrollGap);
    // The vertical scroll bar's width plus gap while it is visible, else 0.
    int scrollBarWidth(int gap) const;

    KAVTextEditComboBox *m_combo;
    QString m_textAtFocusIn;
    QPointer<QCompleter> m_completer;
    bool m_tooltipOnce = false;
    QToolButton *m_openButton;
};

// The drop-down list of stock texts; while open it covers the window.
class KAVTextEditComboBoxListView : public QListView
{
public:
    explicit KAVTextEditComboBoxListView(KAVTextEditComboBox *combo);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    KAVTextEditComboBox *m_combo;
};
