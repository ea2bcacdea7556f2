#pragma once
// What the photo and sketch editor needs of the program that opens it: where pictures are
// stored, the program's modified flag, its text editor for text items and symbols, and its
// help tool tips. kavdesk implements it over the diary, Velmora over its project; the editor
// and its canvas are the same in both programs.
#include "dialogrunner.h"
#include "ovxtexteditorpurpose.h"

#include <QColor>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>

class QPixmap;

// One run of the program's text editor dialog. The dialog's signals are passed on as this
// object's signals, so the canvas connects to them without knowing the dialog's class.
class KAVTextEditorSession : public QObject
{
    Q_OBJECT
public:
    ~KAVTextEditorSession() override;

    virtual void setText(const QString &text) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setItalic(bool italic) = 0;
    virtual void setUnderline(bool underline) = 0;
    virtual void setTextColor(const QColor &colour) = 0;
    virtual void setFontFamily(const QString &family) = 0;
    virtual void setContextValue(double fontScale) = 0;
    virtual void setFontSize(int size) = 0;
    // Runs the dialog modally (through ovx::execDialog); QDialog::Accepted after OK.
    virtual int exec() = 0;

signals:
    void textDocumentChanged(QTextDocument *document);
    void textBold(bool bold);
    void textItalic(bool italic);
    void textUnderline(bool underline);
    void colorChanged(QColor *colour);
    void fontFamilyChanged(const QString &family);
    void fontSizeChanged(int size);
};

// The session over a dialog class with the text editor's constructor, setters and signals.
template <class Editor>
class KAVTextEditorSessionOf final : public KAVTextEditorSession
{
public:
    KAVTextEditorSessionOf(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent)
        : m_editor(new Editor(colour, purpose, parent))
    {
        connect(m_editor.get(), &Editor::textDocumentChanged, this, &KAVTextEditorSession::textDocumentChanged);
        connect(m_editor.get(), &Editor::textBold, this, &KAVTextEditorSession::textBold);
        connect(m_editor.get(), &Editor::textItalic, this, &KAVTextEditorSession::textItalic);
        connect(m_editor.get(), &Editor::textUnderline, this, &KAVTextEditorSession::textUnderline);
        connect(m_editor.get(), &Editor::colorChanged, this, &KAVTextEditorSession::colorChanged);
        connect(m_editor.get(), &Editor::fontFamilyChanged, this, &KAVTextEditorSession::fontFamilyChanged);
        connect(m_editor.get(), &Editor::fontSizeChanged, this, &KAVTextEditorSession::fontSizeChanged);
    }

    void setText(const QString &text) override { m_editor->setText(text); }
    void setBold(bool bold) override { m_editor->setBold(bold); }
    void setItalic(bool italic) override { m_editor->setItalic(italic); }
    void setUnderline(bool underline) override { m_editor->setUnderline(underline); }
    void setTextColor(const QColor &colour) override { m_editor->setTextColor(colour); }
    void setFontFamily(const QString &family) override { m_editor->setFontFamily(family); }
    void setContextValue(double fontScale) override { m_editor->setContextValue(fontScale); }
    void setFontSize(int size) override { m_editor->setFontSize(size); }
    int exec() override { return ovx::execDialog(m_editor.get()); }

private:
    std::unique_ptr<Editor> m_editor;
};

using KAVTextEditorFactory = std::function<std::unique_ptr<KAVTextEditorSession>(const QColor &colour, OvxTextEditorPurpose purpose,
                                                                                 QWidget *parent)>;

class KAVImageEditorPort
{
public:
    virtual ~KAVImageEditorPort();

    // Replaces the picture (and thumbnail) of an existing image, unscaled; false on failure,
    // with a text for the user in error.
    virtual bool storeImage(int imageId, const QPixmap &picture, QString *error) = 0;
    // Stores a new sketch as a new image with a photo row of the report's photo category
    // (captioned "Zeichnung", dated today). The new image id, or -1 with a text for the user in
    // error; after a failure neither the image nor the photo row is left behind.
    virtual int insertSketch(int entryId, int photoCategory, const QPixmap &picture, QString *error) = 0;
    // Marks the open document as changed by the user.
    virtual void setModified() = 0;
    // The program's text editor dialog for a new text, an existing text or a new symbol.
    virtual std::unique_ptr<KAVTextEditorSession> createTextEditor(const QColor &colour, OvxTextEditorPurpose purpose,
                                                                   QWidget *parent) = 0;
    // The tool tip of a control: the editor's own text, or the program's numbered help text.
    virtual QString toolTip(int helpIndex, const QString &ownText) const;
    // Whether the program's help tool tips are on: the picture then explains itself once each
    // time the pointer enters it (help text 94).
    virtual bool helpToolTips() const { return false; }
};
