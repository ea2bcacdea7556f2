#pragma once
// The pixel size of new sketches ("sketch/width", "sketch/height"); sketches already drawn keep
// theirs.
#include <QDialog>

class QSpinBox;

class KAVSketchSizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVSketchSizeDialog(QWidget *parent = nullptr);

    QSpinBox *widthField() const { return m_width; }
    QSpinBox *heightField() const { return m_height; }

protected:
    // Every showing starts from the stored size.
    void showEvent(QShowEvent *event) override;

private slots:
    void slotDefaultClicked();
    void slotSaveClicked();

private:
    QSpinBox *m_width;
    QSpinBox *m_height;
};
