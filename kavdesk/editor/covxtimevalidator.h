#pragma once
// Lets through only text that can become a time of day: an hour 0-23, optionally followed by
// ":" and a minute 0-59. Every other text is Invalid; Intermediate is never returned.
#include <QValidator>

class COvxTimeValidator : public QValidator
{
    Q_OBJECT
public:
    explicit COvxTimeValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};
