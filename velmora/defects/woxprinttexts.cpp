/*
 * Holds the labels in one list whose positions are the numbers callers ask by. The list is filled
 * when instance() is first called and only read afterwards.
 */
#include "woxprinttexts.h"

WOXPrintTexts *WOXPrintTexts::instance()
{
    // Created on the first call and never deleted. A translator installed later doesn't change the
    // texts already taken.
    static WOXPrintTexts *texts = new WOXPrintTexts;
    return texts;
}

// The order is the numbering: text(4) is "Mangel" and text(16) is "Mängelliste". An entry added in
// the middle would shift the number of each one after it.
WOXPrintTexts::WOXPrintTexts()
{
    // Context "QObject", so that one translation serves every caller; texts 5 and 15 are one
    // German text that the lists and the photo annex may translate apart.
    m_texts = QStringList{
        QObject::tr("Erstellt mit Fendrix"),
        QObject::tr("Seite ${page.cur}/${page.count}"),
        QObject::tr(" ..."),
        QObject::tr(" - "),
        QObject::tr("Mangel"),
        QObject::tr("Firma: "),
        QObject::tr("Raum: "),
        QObject::tr("Status: "),
        QObject::tr("Priorität: "),
        QObject::tr("Frist: "),
        QObject::tr("1. Nachfrist: "),
        QObject::tr("2. Nachfrist: "),
        QObject::tr("Foto %1 von %2 zu Mangel %3:"),
        QObject::tr("Datum: %1"),
        QObject::tr("Fototitel: "),
        QObject::tr("Firma: ", "photo annex"),
        QObject::tr("Mängelliste"),
        QObject::tr("Mängelliste - Anhang Fotos"),
        QObject::tr("Mängelliste - Anhang Pläne"),
        QObject::tr("Plan: "),
        QObject::tr("Index: "),
        QObject::tr("Datum: "),
        QObject::tr("Beseitigungsanweisung: "),
        QObject::tr("Typ: "),
        QObject::tr("Erfasst von: "),
        QObject::tr("Erfasst am: "),
        QObject::tr("Raumbuch-Nr: "),
        QObject::tr("Index "),
        QObject::tr("Beschreibung: "),
    };
}

QString WOXPrintTexts::text(int n) const
{
    return m_texts.value(n);
}
