#pragma once
// Fixed values that several parts of Velmora share: the standard status colours, the keys of
// the stored filter state and a few literals.
#include <QColor>
#include <QString>
#include <QStringList>

namespace WoxConst {

// The colours of the standard statuses 1 to 8, in that order.
QStringList defaultStatusColors();
// The text of standard status 1 to 8 in the user-interface language (context "DefaultStatus").
QString defaultStatusText(int id);
// Whether a defect in standard status 1 to 8 may carry a reduction, as the status editor
// restores it (1) or not (0).
int defaultStatusReductionOption(int id);
// The colour of a status that cannot be found.
inline const QString UnknownStatusColor = QStringLiteral("#859FAF");

// Filter-state rows (table filter_state): the flag value and the keys.
inline const QString flagValueChecked = QStringLiteral("checked");
inline const QString CreationDateFilter = QStringLiteral("CreationDateFilter");
inline const QString CreationDateFrom = QStringLiteral("CreationDateFrom");
inline const QString CreationDateTo = QStringLiteral("CreationDateTo");
inline const QString DeadlineFilter = QStringLiteral("DeadlineFilter");
inline const QString DeadlineDate = QStringLiteral("DeadlineDate");
inline const QString CompanyFilter = QStringLiteral("CompanyFilter");
inline const QString CompanyList = QStringLiteral("CompanyList");
// Spelled as stored in project files.
inline const QString DefectsWithoutCompanyFilter = QStringLiteral("DefectsWithouCompanyFilter");
inline const QString TypeFilter = QStringLiteral("TypeFilter");
inline const QString TypeList = QStringLiteral("TypeList");
inline const QString RoomnameFilter = QStringLiteral("RoomnameFilter");
inline const QString RoomnameList = QStringLiteral("RoomnameList");
inline const QString RoombookNoFilter = QStringLiteral("RoombookNoFilter");
inline const QString RoombookNoList = QStringLiteral("RoombookNoList");
inline const QString PriorityFilter = QStringLiteral("PriorityFilter");
inline const QString PriorityList = QStringLiteral("PriorityList");
inline const QString StatusFilter = QStringLiteral("StatusFilter");
inline const QString StatusList = QStringLiteral("StatusList");
inline const QString ReductionKey = QStringLiteral("ReductionKey");
inline const QString WithReductionKey = QStringLiteral("WithReductionKey");
inline const QString WithoutReductionKey = QStringLiteral("WithoutReductionKey");
inline const QString SortByCreationDate = QStringLiteral("SortByCreationDate");
inline const QString SortByDeadline = QStringLiteral("SortByDeadline");
inline const QString SortByCompany = QStringLiteral("SortByCompany");
inline const QString SortAsc = QStringLiteral("SortAsc");
inline const QString SortDesc = QStringLiteral("SortDesc");
inline const QString PrintPhotosInList = QStringLiteral("PrintPhotosInList");
inline const QString PrintPhotosAsAnnex = QStringLiteral("PrintPhotosAsAnnex");
inline const QString PrintPlansAsAnnex = QStringLiteral("PrintPlansAsAnnex");

// Literals of the printout and the image-size dialog.
inline const QString lineHeightSample = QStringLiteral("Xy");
inline const QString sampleImagePath = QStringLiteral(":/WOXMainWindow/Resources/splash.png");
inline const QString emptyFieldName = QStringLiteral("empty");

// The one black of the marker drawing.
const QColor &black();

} // namespace WoxConst
