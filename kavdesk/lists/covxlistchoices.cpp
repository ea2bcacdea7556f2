/*
 * Presets, stores and restores the choices that the list dialogs share, working through the widget
 * pointers held in COvxListChoices. A dialog calls setFirstState first; loadSortAndDates then lays
 * the stored values over that state, and saveSortAndDates writes them back under the same group
 * and key names. A value missing from the settings leaves its widget as it stands. The two free
 * functions only arrange widgets and return a row or group box that the caller must place.
 */
#include "covxlistchoices.h"

#include "kavdateedit.h"
#include "kavhelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void COvxListChoices::setFirstState(QListWidget *firms, const QList<QPushButton *> &firmButtons) const
{
    currentReport->setChecked(true);
    firstKey->setChecked(true);
    ascending->setChecked(true);
    firms->setEnabled(false);
    for (QPushButton *button : firmButtons)
        button->setEnabled(false);
    fromDate->setDate(QDate::currentDate());
    toDate->setDate(QDate::currentDate());
    enableDates(false);
}

void COvxListChoices::enableDates(bool on) const
{
    fromDate->setEnabled(on);
    toDate->setEnabled(on);
}

void COvxListChoices::loadSortAndDates(COvxSettings &settings, const QString &group, const Keys &keys,
                                       bool withSecondKey) const
{
    QVariant value;
    // secondKey is touched only when withSecondKey is true, here and in saveSortAndDates, so a
    // caller passing false may leave it null.
    if (withSecondKey) {
        if (settings.readSetting(group + keys.sortCriteria, value)) {
            switch (value.toInt()) {
            case 0:
                firstKey->setChecked(true);
                break;
            case 1:
                secondKey->setChecked(true);
                break;
            case 2:
                companyKey->setChecked(true);
                break;
            // A stored number outside 0 to 2 keeps the key that is already chosen.
            default:
                break;
            }
        }
    } else if (settings.readSetting(group + keys.sortByDate, value)) {
        // The checked radio of an exclusive group cannot be unchecked by setChecked(false), so the
        // partner is set as well. With false stored and firstKey chosen, this line changes nothing
        // and the next one moves the choice to companyKey.
        firstKey->setChecked(value.toBool());
        companyKey->setChecked(!value.toBool());
    }
    if (settings.readSetting(group + keys.sortAscending, value)) {
        ascending->setChecked(value.toBool());
        descending->setChecked(!value.toBool());
    }
    if (settings.readSetting(group + QStringLiteral("dateFilter"), value))
        dateFilter->setChecked(value.toBool());
    if (settings.readSetting(group + QStringLiteral("fromDate"), value))
        fromDate->setDate(value.toDate());
    if (settings.readSetting(group + QStringLiteral("toDate"), value))
        toDate->setDate(value.toDate());
}

void COvxListChoices::saveSortAndDates(COvxSettings &settings, const QString &group, const Keys &keys,
                                       bool withSecondKey) const
{
    // The numbers must match the cases in loadSortAndDates: 0 for firstKey, 1 for secondKey, 2
    // when neither is checked.
    if (withSecondKey)
        settings.writeSetting(group + keys.sortCriteria,
                              firstKey->isChecked() ? 0 : secondKey->isChecked() ? 1 : 2);
    else
        settings.writeSetting(group + keys.sortByDate, firstKey->isChecked());
    settings.writeSetting(group + keys.sortAscending, ascending->isChecked());
    settings.writeSetting(group + QStringLiteral("dateFilter"), dateFilter->isChecked());
    settings.writeSetting(group + QStringLiteral("fromDate"), fromDate->date());
    settings.writeSetting(group + QStringLiteral("toDate"), toDate->date());
}

// The row has no parent yet; its widgets get one when the caller adds it to a layout that belongs
// to a widget.
QHBoxLayout *dateRangeRow(const QString &from, KAVDateEdit *fromEdit, const QString &to, KAVDateEdit *toEdit)
{
    fromEdit->setMinimumWidth(75);
    toEdit->setMinimumWidth(75);
    auto *dates = new QHBoxLayout;
    dates->addWidget(new QLabel(from));
    dates->addWidget(fromEdit);
    dates->addStretch();
    dates->addWidget(new QLabel(to));
    dates->addWidget(toEdit);
    return dates;
}

QGroupBox *firmListGroup(const QString &title, QListWidget *list, const QList<QPushButton *> &buttons)
{
    auto *group = new QGroupBox(title);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(list);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    row->addStretch();
    layout->addLayout(row);
    return group;
}
