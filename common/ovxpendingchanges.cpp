/*
 * Builds a German yes/no question worded for an import or a printout, shows it over the dialog and
 * turns the answer into a bool; nothing is written here.
 */
#include "ovxpendingchanges.h"

#include "windowport.h"

bool OvxPendingChanges::agreeToWrite(QWidget *dialog, Use use)
{
    const bool import = use == Use::Import;
    const QString title = import ? tr("Firmen importieren") : tr("Drucken");
    const QString first = import ? tr("Vor dem Import werden die Änderungen in diesem Fenster übernommen, auch "
                                      "entfernte Firmen.")
                                 : tr("Vor dem Drucken werden die Änderungen in diesem Fenster übernommen, auch "
                                      "entfernte Firmen.");
    const QString text = first + QLatin1Char(' ')
                         + tr("„Abbrechen“ kann sie danach nicht mehr verwerfen.\n\nSollen die Änderungen jetzt "
                              "übernommen werden?");
    // Testing for Yes, instead of excluding No, makes a result other than these two count as
    // refusal too.
    return ovx::question(dialog, title, text, ovx::BoxButton::Yes | ovx::BoxButton::No, ovx::BoxButton::No)
           == ovx::BoxButton::Yes;
}
