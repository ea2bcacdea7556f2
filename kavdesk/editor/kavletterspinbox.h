#pragma once
// The index-letter box of the report number dialogs: a spin box whose values 1 to 26 show as
// the letters a to z and whose 0 shows as nothing (no letter).
#include <QSpinBox>

class KAVLetterSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit KAVLetterSpinBox(QWidget *parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
};
