#pragma once
// The choices the list printouts' dialog and the CSV export dialog share: the firm list's group,
// the row of the date range, the first state of the choices, and the sort order and date range
// kept in the settings, each dialog under its own group and key names.
#include <QList>
#include <QString>

class COvxSettings;
class KAVDateEdit;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QRadioButton;

struct COvxListChoices {
    QRadioButton *currentReport = nullptr;
    QRadioButton *firstKey = nullptr;
    // Null where the list has no second date.
    QRadioButton *secondKey = nullptr;
    QRadioButton *companyKey = nullptr;
    QRadioButton *ascending = nullptr;
    QRadioButton *descending = nullptr;
    QCheckBox *dateFilter = nullptr;
    KAVDateEdit *fromDate = nullptr;
    KAVDateEdit *toDate = nullptr;

    // The names of the sort keys in the settings; the date range is "dateFilter", "fromDate" and
    // "toDate" in both dialogs.
    struct Keys {
        QString sortCriteria;
        QString sortByDate;
        QString sortAscending;
    };

    // The current report, the first key and ascending chosen; the firm list and its buttons
    // disabled; both dates today, disabled.
    void setFirstState(QListWidget *firms, const QList<QPushButton *> &firmButtons) const;
    // The date edits follow the date filter box.
    void enableDates(bool on) const;
    // Reads, respectively writes, the sort order (the key as a number 0 to 2 where the list has a
    // second date, else whether by date) and the date range under the group.
    void loadSortAndDates(COvxSettings &settings, const QString &group, const Keys &keys, bool withSecondKey) const;
    void saveSortAndDates(COvxSettings &settings, const QString &group, const Keys &keys, bool withSecondKey) const;
};

// The row of the date range: the label from, its edit, a stretch, the label to and its edit; the
// edits at least 75 pixels wide.
QHBoxLayout *dateRangeRow(const QString &from, KAVDateEdit *fromEdit, const QString &to, KAVDateEdit *toEdit);
// The group of the firm list with its buttons centred in a row below it.
QGroupBox *firmListGroup(const QString &title, QListWidget *list, const QList<QPushButton *> &buttons);
