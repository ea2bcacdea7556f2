#pragma once
// A defect of the diary that the update import could not pair with a defect of the project
// after the report's import version changed; the defect assign dialog shows it and the
// candidate project defects.
#include <QDate>
#include <QList>
#include <QString>

struct OstrelDefectRecord {
    QString reportNumber;
    int ostrelId = -1;
    QString description;
    QString companyText;
    QString roomName;
    QString roombookNumber;
    QDate deadline;
    int photoCount = 0;
    QList<int> candidateDefectIds;
};
