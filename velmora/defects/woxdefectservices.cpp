/*
 * Supplies the built-in callbacks for the company dialog, picture dates, the plan data dialog and
 * the defect printout. The two dialog callbacks write their out parameter only after acceptance,
 * so a cancelled dialog leaves the caller's data as it was. woxDefectServices() builds the set on
 * its first call and returns a reference to that one object, so a callback replaced there is
 * replaced for all later callers.
 */
#include "woxdefectservices.h"

#include "dialogrunner.h"
#include "ovxexif.h"
#include "woxcompanydialog.h"
#include "woxplaninfoeditor.h"
#include "woxprintdefects.h"

#include <QFile>

WOXDefectServices woxBuiltInDefectServices()
{
    WOXDefectServices services;
    services.companyDialog = [](QWidget *parent, WOXNewCompany *company) {
        WOXCompanyDialog dialog(parent);
        if (ovx::execDialog(&dialog) != QDialog::Accepted)
            return false;
        *company = {dialog.company(), dialog.lastname(), dialog.firstname(), dialog.type()};
        return true;
    };
    services.captureDate = [](const QString &path) {
        QFile file(path);
        // A file that cannot be opened is no error here: captureDate then gets empty data together
        // with the path.
        return OvxExif::captureDate(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), path);
    };
    services.planDataDialog = [](QWidget *parent, const QString &name, const QDate &date, WOXPlanData *data) {
        WOXPlanInfoEditor dialog(parent);
        dialog.setPlanName(name);
        dialog.setDate(date);
        if (ovx::execDialog(&dialog) != QDialog::Accepted)
            return false;
        *data = {dialog.planName(), dialog.planIndex(), dialog.date()};
        return true;
    };
    services.printDefects = [](const WOXDefectPrintJob &job) {
        WOXPrintDefects printout(job.project, job.parent);
        printout.print(job.outputMode, job.records, job.listMode, job.photosInList, job.photosAsAnnex,
                       job.plansAsAnnex);
    };
    return services;
}

WOXDefectServices &woxDefectServices()
{
    static WOXDefectServices services = woxBuiltInDefectServices();
    return services;
}
