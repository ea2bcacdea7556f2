#pragma once
// The two dialogs of the print configuration: the printout fonts with a sample line each
// (COvxConfigDialog) and the page margins (COvxPrintoutSettings). Only OK stores.
#include <QDialog>
#include <QLineEdit>

#include <functional>

class QSpinBox;

// A read-only sample line showing one font; it keeps no selection and takes no focus.
class COvxTextDemo : public QLineEdit
{
    Q_OBJECT
public:
    explicit COvxTextDemo(const QString &text, const QFont &font, QWidget *parent = nullptr);

public slots:
    void clear_selection();
};

class COvxConfigDialog : public QDialog
{
    Q_OBJECT
public:
    explicit COvxConfigDialog(QWidget *parent = nullptr);

    COvxTextDemo *sample(int index) const { return m_samples[index]; }

    // The font chooser of a font button: (current font, parent, title, ok out) -> font. The
    // standard font dialog unless a test replaced it.
    using FontChooser = std::function<QFont(const QFont &, QWidget *, const QString &, bool *)>;
    static void setFontChooser(FontChooser chooser);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void accept_clicked();
    void default_clicked();
    void header_clicked();
    void title_clicked();
    void contents_clicked();
    void footer_clicked();

private:
    void chooseFont(int index, const QString &title);

    COvxTextDemo *m_samples[4] = {};
};

class COvxPrintoutSettings : public QDialog
{
    Q_OBJECT
public:
    explicit COvxPrintoutSettings(QWidget *parent = nullptr);

    QSpinBox *marginBox(int index) const { return m_margins[index]; }

private slots:
    void save_clicked();
    void default_clicked();

private:
    QSpinBox *m_margins[4] = {};
};
