#pragma once
// Velmora's text format dialog as the marker texts (mode 2) and the photo editor open it. The
// dialog registers itself; while none is registered, texts cannot be edited.
#include <QColor>
#include <QObject>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>

class QWidget;

// One run of the dialog; its signals are passed on as this object's signals.
class WOXTextEditorSession : public QObject
{
    Q_OBJECT
public:
    ~WOXTextEditorSession() override;

    virtual void setText(const QString &text) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setItalic(bool italic) = 0;
    virtual void setUnderline(bool underline) = 0;
    virtual void setTextColor(const QColor &colour) = 0;
    virtual void setFontFamily(const QString &family) = 0;
    virtual void setContextValue(double fontScale) = 0;
    virtual void setFontSize(int size) = 0;
    // QDialog::Accepted after OK.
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

using WOXTextEditorFactory =
    std::function<std::unique_ptr<WOXTextEditorSession>(const QColor &colour, int mode, QWidget *parent)>;

void setWoxTextEditorFactory(WOXTextEditorFactory factory);
bool hasWoxTextEditor();
// A run of the dialog in that mode (1 new text, 2 edit a text, 3 new symbol); null while no
// dialog is registered.
std::unique_ptr<WOXTextEditorSession> createWoxTextEditor(const QColor &colour, int mode, QWidget *parent);
