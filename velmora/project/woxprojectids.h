#pragma once
// Row ids of the project's tables from the id generator: a model that draws ids gets the next
// one of its table when a row is inserted.
#include <QObject>
#include <QSqlRecord>
#include <QString>

class WOXProject;

class WOXProjectIds : public QObject
{
    Q_OBJECT
public:
    explicit WOXProjectIds(WOXProject &project) : m_project(project) {}

    // Sets the counter of the table (the last id drawn); false when it could not be written.
    bool setIdCounter(int counter, const QString &table);

public slots:
    // Connected to primeInsert of the models that draw ids.
    void sqlTableIdGenerator(int row, QSqlRecord &record);

private:
    WOXProject &m_project;
};
