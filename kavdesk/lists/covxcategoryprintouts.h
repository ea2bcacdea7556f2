#pragma once
// The seven category lists of the reports: obstructions, delays, directives, auxiliary
// services, materials, important construction measures, and plans and documents. Each only
// reads its rows; the table printout lays them out.
#include "covxtableprintout.h"

#include <QDate>

// What a category list reads: its statements and how a record becomes a row.
class COvxCategoryPrintout : public COvxTablePrintout
{
    Q_OBJECT
public:
    bool read_data(const QBitArray &flags, bool useDateRange, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds);
    // The label and the date with its weekday; empty without a date.
    static QString dateCellText(const QString &label, const QString &isoDate);

protected:
    COvxCategoryPrintout(QObject *parent, const QSqlDatabase &db, int entryId, int titleText, const char *className);
    // Statement A (with firm) or B (without), without the appended conditions.
    virtual QString statement(bool withFirm) const = 0;
    virtual QString table() const = 0;
    virtual Row makeRow(const QSqlQuery &query, bool withFirm) const = 0;
    static QString isoDate(const QSqlQuery &query, const char *column);
    static QString textOf(const QSqlQuery &query, const char *column);

private:
    bool runStatement(bool withFirm, const QBitArray &flags, bool useDateRange, const QDate &fromDate,
                      const QDate &toDate, const QList<int> &companyIds);
    QString m_className;
};

class COvxPrintoutObstructions : public COvxCategoryPrintout
{
    Q_OBJECT
public:
    COvxPrintoutObstructions(QObject *parent, const QSqlDatabase &db, int entryId);

protected:
    COvxPrintoutObstructions(QObject *parent, const QSqlDatabase &db, int entryId, int titleText, const char *className,
                             int type);
    QString statement(bool withFirm) const override;
    QString table() const override { return QStringLiteral("entry_progress"); }
    Row makeRow(const QSqlQuery &query, bool withFirm) const override;
    virtual QString deadlineLabel() const { return tr("Beseitigung bis: "); }
    int m_type = 2;
};

class COvxPrintoutDelays : public COvxPrintoutObstructions
{
    Q_OBJECT
public:
    COvxPrintoutDelays(QObject *parent, const QSqlDatabase &db, int entryId);

protected:
    QString deadlineLabel() const override { return tr("Aufarbeitung bis: "); }
};

class COvxPrintoutDirectives : public COvxCategoryPrintout
{
    Q_OBJECT
public:
    COvxPrintoutDirectives(QObject *parent, const QSqlDatabase &db, int entryId);

protected:
    COvxPrintoutDirectives(QObject *parent, const QSqlDatabase &db, int entryId, int titleText, const char *className,
                           int type);
    QString statement(bool withFirm) const override;
    QString table() const override { return QStringLiteral("entry_task"); }
    Row makeRow(const QSqlQuery &query, bool withFirm) const override;
    int m_type = 1;
};

class COvxPrintoutAuxiliaryServices : public COvxPrintoutDirectives
{
    Q_OBJECT
public:
    COvxPrintoutAuxiliaryServices(QObject *parent, const QSqlDatabase &db, int entryId);
};

class COvxPrintoutMaterials : public COvxCategoryPrintout
{
    Q_OBJECT
public:
    COvxPrintoutMaterials(QObject *parent, const QSqlDatabase &db, int entryId);
    // The material cell: material, quantity and unit, process, firm, temperature, conditions,
    // workflow, note and document.
    static QString materialText(const QSqlQuery &query, const QString &company, bool withFirm);

protected:
    QString statement(bool withFirm) const override;
    QString table() const override { return QStringLiteral("entry_constructionmaterial"); }
    Row makeRow(const QSqlQuery &query, bool withFirm) const override;
};

class COvxPrintoutMeasures : public COvxCategoryPrintout
{
    Q_OBJECT
public:
    COvxPrintoutMeasures(QObject *parent, const QSqlDatabase &db, int entryId);
    // "07:30 - 16:00 Uhr"; midnight and unreadable times count as none.
    static QString timeText(const QString &from, const QString &to);

protected:
    QString statement(bool withFirm) const override;
    QString table() const override { return QStringLiteral("entry_constructionmeasure"); }
    Row makeRow(const QSqlQuery &query, bool withFirm) const override;
};

class COvxPrintoutDeliveries : public COvxCategoryPrintout
{
    Q_OBJECT
public:
    COvxPrintoutDeliveries(QObject *parent, const QSqlDatabase &db, int entryId);

protected:
    QString statement(bool withFirm) const override;
    QString table() const override { return QStringLiteral("entry_scheduleddelivery"); }
    Row makeRow(const QSqlQuery &query, bool withFirm) const override;
};
