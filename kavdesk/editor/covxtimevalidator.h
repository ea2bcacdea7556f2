#pragma once
// Checks the text of a time of day: an hour 0-23, optionally followed by ":" and a minute 0-59,
// or up to four digits without a separator read as hours and minutes ("7" and "15" are hours,
// "730" is 07:30, "0730" and "1545" are 07:30 and 15:45) are Acceptable. Every other text of
// digits with at most one ":" after the first digit ("73" on the way to "730", but also "2400",
// "12:60" or "07301") is Intermediate: a typed digit is never refused, so that the digits before
// it cannot stand for another time; the field shows such a text as no time. Any other text (a
// letter, a blank, a second ":" or a leading one) is Invalid.
#include <QTime>
#include <QValidator>

class COvxTimeValidator : public QValidator
{
    Q_OBJECT
public:
    explicit COvxTimeValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    // The time an Acceptable, non-empty text stands for; an invalid time for any other text.
    static QTime timeOf(const QString &input);
};
