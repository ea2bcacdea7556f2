/*
 * Turns the outcome of handing a mail to the mail program into a yes or no for the caller, and
 * tells the user about failures on the way. True means that there is nothing to report; false
 * comes only after a message has been shown, so the caller need not add one.
 */
#include "kavmailhandoffresult.h"

#include <QCoreApplication>

bool kavReportMailHandOff(ovx::UserPort &port, ovx::MailHandOff::Result result)
{
    switch (result) {
    case ovx::MailHandOff::HandedOver:
    // Stopping was the user's own decision, so it gets no message and counts as no failure.
    case ovx::MailHandOff::UserAbort:
        return true;
    case ovx::MailHandOff::NoMailProgram:
        ovx::critical(port, QCoreApplication::translate("KAVMailHandOff", "Fehler"),
                      QCoreApplication::translate("KAVMailHandOff",
                                                  "Das Programm xdg-email konnte nicht gefunden werden. Bitte "
                                                  "installieren Sie es (Paket xdg-utils), da ein E-Mail-Versand "
                                                  "ansonsten nicht möglich ist!"));
        return false;
    // Kept apart from the case above because the remedy differs: here a mail client must be set
    // up, there a package installed.
    case ovx::MailHandOff::NoMailClient:
        ovx::critical(port, QCoreApplication::translate("KAVMailHandOff", "Fehler"),
                      QCoreApplication::translate("KAVMailHandOff",
                                                  "Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, an das die "
                                                  "Mail übergeben werden kann.\nBitte richten Sie ein "
                                                  "Standard-E-Mail-Programm ein."));
        return false;
    case ovx::MailHandOff::Failed:
        // Leaves the switch for the general message below, the only path that reaches it for the
        // listed results.
        break;
    }
    ovx::critical(port, QCoreApplication::translate("KAVMailHandOff", "Fehler"),
                  QCoreApplication::translate("KAVMailHandOff",
                                              "Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein "
                                              "Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account "
                                              "eingerichtet haben!"));
    return false;
}
