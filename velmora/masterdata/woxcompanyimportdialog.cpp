/*
 * Fits the shared address-file dialog out with Velmora's icons and help texts and passes the
 * records it has read on to the field assignment.
 */
#include "woxcompanyimportdialog.h"

#include "dialogrunner.h"
#include "woxcompanyimportfieldassigndialog.h"
#include "woxtooltips.h"

#include <QPushButton>

WOXCompanyImportDialog::WOXCompanyImportDialog(WOXProject *project, const QString &filePath, QWidget *parent)
    : OvxAddressImportDialog(filePath, parent)
    , m_project(project)
{
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-cvs.ico")));
    // The cast is unchecked, so the form must hold a QPushButton under this name.
    static_cast<QPushButton *>(formWidget("pbNext"))->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")));
    static_cast<QPushButton *>(formWidget("pbCancel"))
        ->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")));
    QList<QPair<QWidget *, int>> texts;
    // The names have to match the object names in the shared form, since formWidget looks the
    // widgets up by them.
    for (const auto &entry : QList<QPair<const char *, int>>{{"gbxSeparartor", 218},     {"leSeparator", 219},
                                                              {"rbComma", 220},           {"rbOther", 221},
                                                              {"rbSemicolon", 222},       {"rbTabStop", 223},
                                                              {"cbxCodec", 224},          {"tableWidgetPreview", 225},
                                                              {"pbCancel", 226},          {"pbNext", 227}})
        texts.append({formWidget(entry.first), entry.second});
    setHelpToolTips(texts);
}

// Runs the assignment modally over this dialog and returns its result; step lives on the stack and
// is gone by then.
int WOXCompanyImportDialog::runNextStep(const QList<QStringList> &records, int columnCount, int firstRecord)
{
    WOXCompanyImportFieldAssignDialog step(m_project, records, columnCount, firstRecord, this);
    return ovx::execDialog(&step);
}
