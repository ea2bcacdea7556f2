/*
 * Keeps the program's help texts in one numbered table and brings them to widgets as tool tips,
 * under one switch for all of them. The first call of WOXTooltips::instance() translates the whole
 * table; after that texts are fetched by number. From there two ways lead to the screen:
 * setHelpToolTips stores texts in widgets ahead of time, while showHelpToolTipOnce answers a
 * single tool tip event. The first looks at the switch only while it runs, the second at each tool
 * tip event. A translator has to be installed before that first call of instance() to show in the
 * texts.
 */
#include "woxtooltips.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {
// Starts as on, so help shows until setHelpToolTipsActive(false) is called. The unnamed namespace
// hides it from other files, which go through the two functions below; nothing here keeps the
// value beyond the program's run.
bool g_helpToolTipsActive = true;

// A text's number is its position, and callers hold the bare number: the text dialog asks for 137
// to get "Text eingeben". A new text therefore goes at the end, next as 245; inserting or removing
// one further up shifts all later numbers and gives widgets the wrong help. The numbers in the
// trailing comments are for the reader, the compiler does not check them. QT_TRANSLATE_NOOP leaves
// just the literal, so a forgotten comma would join two neighbours into one text and shift the
// rest as well. Equal texts, such as 105 to 109, still need their own entries.
const char *const Texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Erstellt ein neues, leeres Projekt."), // 0
        QT_TRANSLATE_NOOP("QObject", "Öffnet ein vorhandenes Projekt."), // 1
        QT_TRANSLATE_NOOP("QObject", "Öffnet ein zuletzt geöffnetes Projekt."), // 2
        QT_TRANSLATE_NOOP("QObject", "Speichert das Projekt."), // 3
        QT_TRANSLATE_NOOP("QObject", "Speichert das Projekt unter einem neuen Namen."), // 4
        QT_TRANSLATE_NOOP("QObject", "Bereinigt die Datenbank und verringert die Dateigröße. Sinnvoll nach dem Löschen von Fotos."), // 5
        QT_TRANSLATE_NOOP("QObject", "Importiert Mängel mit allen Daten aus einem Ostrand."), // 6
        QT_TRANSLATE_NOOP("QObject", "Aktualisiert aus einem Ostrand importierte und dort geänderte Mängel und importiert neue Mängel."), // 7
        QT_TRANSLATE_NOOP("QObject", "Importiert beim Öffnen alle neuen Mängel des verknüpften Ostrand automatisch, ohne importierte Mängel zu aktualisieren."), // 8
        QT_TRANSLATE_NOOP("QObject", "Importiert beim Öffnen alle neuen Mängel des verknüpften Ostrand automatisch und aktualisiert die bereits importierten."), // 9
        QT_TRANSLATE_NOOP("QObject", "Importiert Mängel und Firmen aus der Tarvelo App."), // 10
        QT_TRANSLATE_NOOP("QObject", "Importiert Firmen aus einer anderen Fendrix-Datei."), // 11
        QT_TRANSLATE_NOOP("QObject", "Importiert Firmen aus einem Ostrand."), // 12
        QT_TRANSLATE_NOOP("QObject", "Importiert Firmen aus einer externen Adress-Datei."), // 13
        QT_TRANSLATE_NOOP("QObject", "Druckt die kompakte Mängelliste."), // 14
        QT_TRANSLATE_NOOP("QObject", "Druckt die detaillierte Mängelliste."), // 15
        QT_TRANSLATE_NOOP("QObject", "Öffnet die Druckvorschau der Mängelliste."), // 16
        QT_TRANSLATE_NOOP("QObject", "Fügt einen neuen Mangel hinzu."), // 17
        QT_TRANSLATE_NOOP("QObject", "Öffnet die Planverwaltung."), // 18
        QT_TRANSLATE_NOOP("QObject", "Öffnet die Statusverwaltung."), // 19
        QT_TRANSLATE_NOOP("QObject", "Bearbeitet die Projektdaten."), // 20
        QT_TRANSLATE_NOOP("QObject", "Bearbeitet die Firmenliste."), // 21
        QT_TRANSLATE_NOOP("QObject", "Fügt Logos für den Ausdruck hinzu oder bearbeitet sie."), // 22
        QT_TRANSLATE_NOOP("QObject", "Legt Typ und Farbe neuer Marker fest."), // 23
        QT_TRANSLATE_NOOP("QObject", "Legt das Format der Mängeltexte im Plan fest."), // 24
        QT_TRANSLATE_NOOP("QObject", "Legt fest, in welchem Format Firmendaten ausgegeben werden."), // 25
        QT_TRANSLATE_NOOP("QObject", "Wählt die Sprache des Programms."), // 26
        QT_TRANSLATE_NOOP("QObject", "Bearbeitet die Texte der Eingabehilfe."), // 27
        QT_TRANSLATE_NOOP("QObject", "Legt die maximale Größe der Pläne fest."), // 28
        QT_TRANSLATE_NOOP("QObject", "Legt die maximale Größe der Fotos fest."), // 29
        QT_TRANSLATE_NOOP("QObject", "Schaltet die Rechtschreibprüfung ein oder aus."), // 30
        QT_TRANSLATE_NOOP("QObject", "Hilfetexte einschalten"), // 31
        QT_TRANSLATE_NOOP("QObject", "Hilfetexte ausschalten"), // 32
        QT_TRANSLATE_NOOP("QObject", "Zeigt Informationen über Fendrix."), // 33
        QT_TRANSLATE_NOOP("QObject", "Zeigt den Projektnamen."), // 34
        QT_TRANSLATE_NOOP("QObject", "Prüft, ob Updates vorhanden sind."), // 35
        QT_TRANSLATE_NOOP("QObject", "In dieser Tabelle werden die Mängel erfasst. Ein Klick auf das Sternchen rechts oben\nerzeugt einen neuen Eintrag und öffnet den Editor. Diese Tabelle gibt es als reduzierte\nAnsicht mit den wichtigsten Spalten, und als Vollansicht mit sämtlichen Informationen."), // 36
        QT_TRANSLATE_NOOP("QObject", "Hier werden die Pläne zu dem in der Liste gewählten Mangel angezeigt. Mit dem Mausrad wird gezoomt."), // 37
        QT_TRANSLATE_NOOP("QObject", "Schaltet die Tabelle zwischen der reduzierten Ansicht und der Vollansicht um."), // 38
        QT_TRANSLATE_NOOP("QObject", "Passt den Plan an die Fenstergröße an."), // 39
        QT_TRANSLATE_NOOP("QObject", "Mit dem Mausrad wird der Plan vergrößert und verkleinert. Mit gedrückter Maustaste wird der Ausschnitt verschoben."), // 40
        QT_TRANSLATE_NOOP("QObject", "Eintrag hinzufügen"), // 41
        QT_TRANSLATE_NOOP("QObject", "Eintrag entfernen"), // 42
        QT_TRANSLATE_NOOP("QObject", "Eintrag kopieren"), // 43
        QT_TRANSLATE_NOOP("QObject", "Beschreibung des Mangels."), // 44
        QT_TRANSLATE_NOOP("QObject", "Firma, die für den Mangel verantwortlich ist."), // 45
        QT_TRANSLATE_NOOP("QObject", "Rechtliche Einordnung des Mangels. Die Typen haben unterschiedliche rechtliche Folgen."), // 46
        QT_TRANSLATE_NOOP("QObject", "Geben Sie hier bitte die Initialen der Person ein, die den Mangel erstmals erfasst hat (2 Buchstaben)."), // 47
        QT_TRANSLATE_NOOP("QObject", "Datum der ersten Erfassung."), // 48
        QT_TRANSLATE_NOOP("QObject", "Jeder Mangel erhält bei der Erfassung eine unveränderliche Nummer."), // 49
        QT_TRANSLATE_NOOP("QObject", "Eindeutiger Name des Raums oder Ortes des Mangels."), // 50
        QT_TRANSLATE_NOOP("QObject", "Raumbuch-Nummer des Raums."), // 51
        QT_TRANSLATE_NOOP("QObject", "Plan, in dem der Mangel verortet ist."), // 52
        QT_TRANSLATE_NOOP("QObject", "Verortet den Mangel im Plan."), // 53
        QT_TRANSLATE_NOOP("QObject", "Fotos zum Mangel."), // 54
        QT_TRANSLATE_NOOP("QObject", "Fügt Fotos zum Mangel hinzu."), // 55
        QT_TRANSLATE_NOOP("QObject", "Anweisung zur Beseitigung des Mangels."), // 56
        QT_TRANSLATE_NOOP("QObject", "Priorität des Mangels."), // 57
        QT_TRANSLATE_NOOP("QObject", "Frist zur Beseitigung des Mangels."), // 58
        QT_TRANSLATE_NOOP("QObject", "Erste Nachfrist."), // 59
        QT_TRANSLATE_NOOP("QObject", "Zweite Nachfrist."), // 60
        QT_TRANSLATE_NOOP("QObject", "Status des Mangels."), // 61
        QT_TRANSLATE_NOOP("QObject", "Minderung wegen des Mangels."), // 62
        QT_TRANSLATE_NOOP("QObject", "Speichert den Mangel und schließt den Editor."), // 63
        QT_TRANSLATE_NOOP("QObject", "Verwirft die Änderungen und schließt den Editor."), // 64
        QT_TRANSLATE_NOOP("QObject", "Wechselt zum nächsten Mangel."), // 65
        QT_TRANSLATE_NOOP("QObject", "Daten zum Plan eingeben."), // 66
        QT_TRANSLATE_NOOP("QObject", "Gewerk / Baufirma anlegen."), // 67
        QT_TRANSLATE_NOOP("QObject", "Liste aller Pläne des Projekts."), // 68
        QT_TRANSLATE_NOOP("QObject", "Der gerade gewählte Plan."), // 69
        QT_TRANSLATE_NOOP("QObject", "Öffnet den Dialog zur Auswahl neuer Pläne."), // 70
        QT_TRANSLATE_NOOP("QObject", "Entfernt den gewählten Plan. Zugeordnete Mängel verlieren ihre Zuordnung."), // 71
        QT_TRANSLATE_NOOP("QObject", "Tauscht den gewählten Plan aus. Die Positionen der Marker müssen danach geprüft werden."), // 72
        QT_TRANSLATE_NOOP("QObject", "Legt die maximale Größe der Pläne fest."), // 73
        QT_TRANSLATE_NOOP("QObject", "Ordnet den markierten Plan dem gewählten Mangel zu; danach folgt der Dialog zur Verortung."), // 74
        QT_TRANSLATE_NOOP("QObject", "Schließt die Planverwaltung."), // 75
        QT_TRANSLATE_NOOP("QObject", "Plan und Marker zur Verortung."), // 76
        QT_TRANSLATE_NOOP("QObject", "Ändert die Farbe des gewählten Markers."), // 77
        QT_TRANSLATE_NOOP("QObject", "Dreht den gewählten Marker nach rechts."), // 78
        QT_TRANSLATE_NOOP("QObject", "Dreht den gewählten Marker nach links."), // 79
        QT_TRANSLATE_NOOP("QObject", "Vergrößert den gewählten Marker."), // 80
        QT_TRANSLATE_NOOP("QObject", "Verkleinert den gewählten Marker."), // 81
        QT_TRANSLATE_NOOP("QObject", "Ändert den Markertypen des gewählen Markers."), // 82
        QT_TRANSLATE_NOOP("QObject", "Ändert den Markertypen des gewählen Markers."), // 83
        QT_TRANSLATE_NOOP("QObject", "Passt den Plan an die Fenstergröße an."), // 84
        QT_TRANSLATE_NOOP("QObject", "OK"), // 85
        QT_TRANSLATE_NOOP("QObject", "Abbrechen"), // 86
        QT_TRANSLATE_NOOP("QObject", "Tabelle aller hinzugefügten Fotos. Ein Klick zeigt das Foto."), // 87
        QT_TRANSLATE_NOOP("QObject", "Das in der Tabelle gewählte Foto."), // 88
        QT_TRANSLATE_NOOP("QObject", "Öffnet den Dialog zur Auswahl von Fotos."), // 89
        QT_TRANSLATE_NOOP("QObject", "Löscht die markierten Fotos."), // 90
        QT_TRANSLATE_NOOP("QObject", "Öffnet den Bearbeitungsdialog mit Werkzeugen, die das Foto verändern."), // 91
        QT_TRANSLATE_NOOP("QObject", "Legt die maximale Größe der Fotos fest."), // 92
        QT_TRANSLATE_NOOP("QObject", "Schließt dieses Fenster."), // 93
        QT_TRANSLATE_NOOP("QObject", "Das zur Bearbeitung gewählte Foto."), // 94
        QT_TRANSLATE_NOOP("QObject", "Dreht den Hintergrund nach links."), // 95
        QT_TRANSLATE_NOOP("QObject", "Dreht den Hintergrund nach rechts."), // 96
        QT_TRANSLATE_NOOP("QObject", "Freihand zeichnen."), // 97
        QT_TRANSLATE_NOOP("QObject", "Fügt eine Linie ein."), // 98
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Linienzug ein."), // 99
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Text ein."), // 100
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Kreis ein."), // 101
        QT_TRANSLATE_NOOP("QObject", "Fügt eine Ellipse ein."), // 102
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Quadrat ein."), // 103
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Rechteck ein."), // 104
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Pfeil ein."), // 105
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Pfeil ein."), // 106
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Pfeil ein."), // 107
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Pfeil ein."), // 108
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Pfeil ein."), // 109
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Doppelpfeil ein."), // 110
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Dreieck ein."), // 111
        QT_TRANSLATE_NOOP("QObject", "Fügt einen Pfeil ein."), // 112
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Symbol ein."), // 113
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Symbol ein."), // 114
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Symbol ein."), // 115
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Symbol ein."), // 116
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Symbol ein."), // 117
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Symbol ein."), // 118
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Symbol ein."), // 119
        QT_TRANSLATE_NOOP("QObject", "Fügt ein Symbol ein."), // 120
        QT_TRANSLATE_NOOP("QObject", "Fügt eine Nummer ein."), // 121
        QT_TRANSLATE_NOOP("QObject", "Wählt die Linienfarbe."), // 122
        QT_TRANSLATE_NOOP("QObject", "Wählt die Füllfarbe."), // 123
        QT_TRANSLATE_NOOP("QObject", "Wählt die Linienstärke."), // 124
        QT_TRANSLATE_NOOP("QObject", "Löscht das gewählte Element."), // 125
        QT_TRANSLATE_NOOP("QObject", "Macht den letzten Schritt rückgängig."), // 126
        QT_TRANSLATE_NOOP("QObject", "Wiederholt den letzten Schritt."), // 127
        QT_TRANSLATE_NOOP("QObject", "Speichert das Foto."), // 128
        QT_TRANSLATE_NOOP("QObject", "Verwirft die Änderungen."), // 129
        QT_TRANSLATE_NOOP("QObject", "Schließt den Editor."), // 130
        QT_TRANSLATE_NOOP("QObject", "Schrift wählen"), // 131
        QT_TRANSLATE_NOOP("QObject", "Schriftgröße wählen"), // 132
        QT_TRANSLATE_NOOP("QObject", "Text fett"), // 133
        QT_TRANSLATE_NOOP("QObject", "Text kursiv"), // 134
        QT_TRANSLATE_NOOP("QObject", "Text unterstrichen"), // 135
        QT_TRANSLATE_NOOP("QObject", "Textfarbe wählen"), // 136
        QT_TRANSLATE_NOOP("QObject", "Text eingeben"), // 137
        QT_TRANSLATE_NOOP("QObject", "Voreinstellung"), // 138
        QT_TRANSLATE_NOOP("QObject", "OK"), // 139
        QT_TRANSLATE_NOOP("QObject", "Abbrechen"), // 140
        QT_TRANSLATE_NOOP("QObject", "Name des Projekts."), // 141
        QT_TRANSLATE_NOOP("QObject", "Nummer des Projekts."), // 142
        QT_TRANSLATE_NOOP("QObject", "Kopfzeile links, auf jeder gedruckten Seite."), // 143
        QT_TRANSLATE_NOOP("QObject", "Kopfzeile Mitte, auf jeder gedruckten Seite."), // 144
        QT_TRANSLATE_NOOP("QObject", "Kopfzeile rechts, auf jeder gedruckten Seite."), // 145
        QT_TRANSLATE_NOOP("QObject", "Fußzeile links, auf jeder gedruckten Seite."), // 146
        QT_TRANSLATE_NOOP("QObject", "Fußzeile Mitte, auf jeder gedruckten Seite."), // 147
        QT_TRANSLATE_NOOP("QObject", "Fußzeile rechts, auf jeder gedruckten Seite."), // 148
        QT_TRANSLATE_NOOP("QObject", "Tabelle der Firmendaten. Ein Klick auf das Sternchen rechts oben fügt einen Eintrag hinzu."), // 149
        QT_TRANSLATE_NOOP("QObject", "Format, in dem Firmendaten angezeigt werden."), // 150
        QT_TRANSLATE_NOOP("QObject", "Feld 1 des Ausgabeformats; \"- leer -\" lässt das Feld weg."), // 151
        QT_TRANSLATE_NOOP("QObject", "Feld 2 des Ausgabeformats; \"- leer -\" lässt das Feld weg."), // 152
        QT_TRANSLATE_NOOP("QObject", "Feld 3 des Ausgabeformats; \"- leer -\" lässt das Feld weg."), // 153
        QT_TRANSLATE_NOOP("QObject", "Setzt Text 2 in Klammern."), // 154
        QT_TRANSLATE_NOOP("QObject", "Setzt Text 3 in Klammern."), // 155
        QT_TRANSLATE_NOOP("QObject", "Beispiel des Ausgabeformats."), // 156
        QT_TRANSLATE_NOOP("QObject", "Importiert Firmen."), // 157
        QT_TRANSLATE_NOOP("QObject", "Speichert die Stammdaten."), // 158
        QT_TRANSLATE_NOOP("QObject", "Verwirft die Änderungen."), // 159
        QT_TRANSLATE_NOOP("QObject", "Schließt den Dialog."), // 160
        QT_TRANSLATE_NOOP("QObject", "In dieser Tabelle können die Status geändert und weitere hinzugefügt werden. Ein Klick auf das Sternchen rechts oben\nerzeugt einen neuen Eintrag. Dieser kann durch Anklicken bearbeitet werden."), // 161
        QT_TRANSLATE_NOOP("QObject", "Setzt die Einstellungen auf die Standardeinstellungen zurück."), // 162
        QT_TRANSLATE_NOOP("QObject", "Es werden alle Benutzerstatus gelöscht. Verknüpfungen zu Mängeln gehen verloren."), // 163
        QT_TRANSLATE_NOOP("QObject", "Schließen"), // 164
        QT_TRANSLATE_NOOP("QObject", "Druckt nur Mängel im gewählten Zeitraum."), // 165
        QT_TRANSLATE_NOOP("QObject", "Ab diesem Datum."), // 166
        QT_TRANSLATE_NOOP("QObject", "Bis zu diesem Datum."), // 167
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel, deren Frist am gewählten Datum oder davor endet."), // 168
        QT_TRANSLATE_NOOP("QObject", "Datum für diesen Fristfilter."), // 169
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel der gewählten Firmen."), // 170
        QT_TRANSLATE_NOOP("QObject", "Auch Mängel ohne Firma."), // 171
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel der gewählten rechtlichen Einordnung."), // 172
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel der gewählten Räume."), // 173
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel der gewählten Raumbuch-Nummern."), // 174
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel der gewählten Prioritäten."), // 175
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel der gewählten Status."), // 176
        QT_TRANSLATE_NOOP("QObject", "Filtert nach Minderung."), // 177
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel mit Minderung."), // 178
        QT_TRANSLATE_NOOP("QObject", "Nur Mängel ohne Minderung."), // 179
        QT_TRANSLATE_NOOP("QObject", "Liste der Elemente des gewählten Filters."), // 180
        QT_TRANSLATE_NOOP("QObject", "Sortiert nach Erfassungsdatum."), // 181
        QT_TRANSLATE_NOOP("QObject", "Sortiert nach Frist."), // 182
        QT_TRANSLATE_NOOP("QObject", "Sortiert nach Firma."), // 183
        QT_TRANSLATE_NOOP("QObject", "Aufsteigend sortieren."), // 184
        QT_TRANSLATE_NOOP("QObject", "Absteigend sortieren."), // 185
        QT_TRANSLATE_NOOP("QObject", "Druckt die Fotos in der Liste."), // 186
        QT_TRANSLATE_NOOP("QObject", "Druckt die Fotos als Anhang."), // 187
        QT_TRANSLATE_NOOP("QObject", "Druckt die Pläne als Anhang."), // 188
        QT_TRANSLATE_NOOP("QObject", "Wählt alle Elemente."), // 189
        QT_TRANSLATE_NOOP("QObject", "Wählt kein Element."), // 190
        QT_TRANSLATE_NOOP("QObject", "Öffnet die Druckvorschau."), // 191
        QT_TRANSLATE_NOOP("QObject", "Druckt die Liste."), // 192
        QT_TRANSLATE_NOOP("QObject", "Speichert die Liste als PDF-Datei."), // 193
        QT_TRANSLATE_NOOP("QObject", "Kompakte Mängelliste."), // 194
        QT_TRANSLATE_NOOP("QObject", "Detaillierte Mängelliste."), // 195
        QT_TRANSLATE_NOOP("QObject", "Setzt alle Filter zurück."), // 196
        QT_TRANSLATE_NOOP("QObject", "Schließt den Dialog."), // 197
        QT_TRANSLATE_NOOP("QObject", "Vorschau des Logos."), // 198
        QT_TRANSLATE_NOOP("QObject", "Öffnet den Dialog zur Auswahl eines Logos."), // 199
        QT_TRANSLATE_NOOP("QObject", "Entfernt das aktuelle Logo."), // 200
        QT_TRANSLATE_NOOP("QObject", "Logo links ausrichten."), // 201
        QT_TRANSLATE_NOOP("QObject", "Logo zentriert ausrichten."), // 202
        QT_TRANSLATE_NOOP("QObject", "Logo rechts ausrichten."), // 203
        QT_TRANSLATE_NOOP("QObject", "Größe des Logos im Ausdruck."), // 204
        QT_TRANSLATE_NOOP("QObject", "Logo unterhalb der Kopfzeile."), // 205
        QT_TRANSLATE_NOOP("QObject", "Logo oberhalb der Kopfzeile."), // 206
        QT_TRANSLATE_NOOP("QObject", "Logo neben der Kopfzeile."), // 207
        QT_TRANSLATE_NOOP("QObject", "Wählt alle Elemente der Liste (aktiv)."), // 208
        QT_TRANSLATE_NOOP("QObject", "Wählt kein Element der Liste (inaktiv)."), // 209
        QT_TRANSLATE_NOOP("QObject", "Zeigt alle Textbausteine und schaltet sie ein und aus."), // 210
        QT_TRANSLATE_NOOP("QObject", "Legt einen neuen Textbaustein an."), // 211
        QT_TRANSLATE_NOOP("QObject", "Entfernt den gewählten Textbaustein."), // 212
        QT_TRANSLATE_NOOP("QObject", "Löscht alle Textbausteine."), // 213
        QT_TRANSLATE_NOOP("QObject", "Setzt alle Textbausteine auf die Voreinstellung zurück."), // 214
        QT_TRANSLATE_NOOP("QObject", "Textbausteine der in der Tabelle gewählten Kategorie."), // 215
        QT_TRANSLATE_NOOP("QObject", "Textbausteine der in der Tabelle gewählten Kategorie."), // 216
        QT_TRANSLATE_NOOP("QObject", "Textbausteine der in der Tabelle gewählten Kategorie."), // 217
        QT_TRANSLATE_NOOP("QObject", "Wählt das Trennzeichen der Adress-Datei."), // 218
        QT_TRANSLATE_NOOP("QObject", "Trennzeichen eingeben."), // 219
        QT_TRANSLATE_NOOP("QObject", "Felder durch Kommas getrennt."), // 220
        QT_TRANSLATE_NOOP("QObject", "Anderes Trennzeichen wählen."), // 221
        QT_TRANSLATE_NOOP("QObject", "Felder durch Semikolons getrennt."), // 222
        QT_TRANSLATE_NOOP("QObject", "Felder durch Tabulatoren getrennt."), // 223
        QT_TRANSLATE_NOOP("QObject", "Wählt die Kodierung der Adress-Datei."), // 224
        QT_TRANSLATE_NOOP("QObject", "Vorschau der Adressdaten mit dem gewählten Trennzeichen."), // 225
        QT_TRANSLATE_NOOP("QObject", "Bricht den Import ab."), // 226
        QT_TRANSLATE_NOOP("QObject", "Ordnet die Felder der Adress-Datei der Firmenliste zu."), // 227
        QT_TRANSLATE_NOOP("QObject", "Wählt alle Firmen der Liste."), // 228
        QT_TRANSLATE_NOOP("QObject", "Wählt keine Firma."), // 229
        QT_TRANSLATE_NOOP("QObject", "Haken Sie die zu importierenden Firmen an."), // 230
        QT_TRANSLATE_NOOP("QObject", "Bricht den Import ab."), // 231
        QT_TRANSLATE_NOOP("QObject", "Startet den Import."), // 232
        QT_TRANSLATE_NOOP("QObject", "Zeigt den ersten Datensatz."), // 233
        QT_TRANSLATE_NOOP("QObject", "Nächsten Datensatzin der Tabelle anzeigen"), // 234
        QT_TRANSLATE_NOOP("QObject", "Vorherigen Datensatzin der Tabelle anzeigen"), // 235
        QT_TRANSLATE_NOOP("QObject", "Ordnen Sie die einzelnen Felder der Adressen den Feldern der Firmenliste zu.\nBereits zugeordnete Felder sind in der Auswahlliste blau markiert.\nNicht zugeordnete Felder werden nicht importiert."), // 236
        QT_TRANSLATE_NOOP("QObject", "Bricht den Import ab."), // 237
        QT_TRANSLATE_NOOP("QObject", "Startet den Import."), // 238
        QT_TRANSLATE_NOOP("QObject", "Importiert Firmendaten aus einer externen Adress-Datei, zum Beispiel aus einem Mail-Programm exportiert."), // 239
        QT_TRANSLATE_NOOP("QObject", "Importiert Firmendaten aus einem Ostrand."), // 240
        QT_TRANSLATE_NOOP("QObject", "Importiert Firmendaten aus einem anderen Projekt."), // 241
        QT_TRANSLATE_NOOP("QObject", "Öffnet die Druckvorschau für die kompakte Mängelliste."), // 242
        QT_TRANSLATE_NOOP("QObject", "Öffnet die Druckvorschau für die detaillierte Mängelliste."), // 243
        QT_TRANSLATE_NOOP("QObject", "Vorschau aktualisieren"), // 244
};
} // namespace

// The switch as it stands now. Callers that keep the answer, as setHelpToolTips does for the
// length of its loop, do not notice a later change.
bool helpToolTipsActive()
{
    return g_helpToolTipsActive;
}

// Changes the flag and touches no widget. Tips already stored by setHelpToolTips stay as they are,
// so after switching, that function has to run again for the widgets concerned: after switching
// off to empty their tips, after switching on to fill them. showHelpToolTipOnce needs no such
// step, since it asks for the flag at each tool tip event.
void setHelpToolTipsActive(bool active)
{
    g_helpToolTipsActive = active;
}

// The shared table of translated texts, built when it is first asked for. The language of the
// texts is settled at that moment: a translator installed later changes nothing in them, as the
// constructor is the place where they are translated.
WOXTooltips *WOXTooltips::instance()
{
    // A static local is initialised once, on the first pass through this line, and later calls get
    // the same pointer. The object is created with new and not deleted here, so it does not depend
    // on the order in which static objects are destroyed at program end. Callers must not delete
    // it either, as the pointer would go on being handed out.
    static WOXTooltips *tooltips = new WOXTooltips;
    return tooltips;
}

// Fills m_texts in the order of Texts, which is what makes a position in the table valid as an
// index for text(). Where no translation is found for an entry, translate() returns the source
// text, so the German wording appears and no entry is left out.
WOXTooltips::WOXTooltips()
{
    // The loop takes its length from the array, so a text added at the end needs no change here.
    // The context "QObject" must be the same as in the QT_TRANSLATE_NOOP marks of the table: the
    // translation files store each text under its context, and with a different one the lookup
    // would find nothing and leave the text in German.
    for (const char *text : Texts)
        m_texts << QCoreApplication::translate("QObject", text);
}

// The translated text with that number, the first being 0. A number outside the table is no error
// but gives an empty string: text(244) is "Vorschau aktualisieren", while text(245) and text(-1)
// are empty.
QString WOXTooltips::text(int index) const
{
    // value() checks the range and falls back to an empty QString; operator[] or at() would
    // require a valid index from the caller.
    return m_texts.value(index);
}

// One more than the highest valid number: with the table ending at 244 this is 245. A loop over
// all texts runs from 0 to below count().
int WOXTooltips::count() const
{
    return m_texts.size();
}

// Shows a help text for the first tool tip event and suppresses the tip for the following ones.
// The memory of that lies in shown, which belongs to the caller and must outlive the single event;
// started as false, it gives the tip on the first event, and the second and third only hide it.
// Nothing here sets it back, so the caller decides when the text may appear again by setting it to
// false. The result says whether the event was dealt with, not whether a tip became visible.
bool showHelpToolTipOnce(QEvent *event, int textIndex, bool &shown)
{
    // Any other event, and a tool tip event while help is off, goes back to the caller as not
    // handled, with shown and the event unchanged. Help switched off thus does not use up the one
    // showing: the text still appears at the first tool tip event after help is switched on. The
    // type test also has to come before the cast below, which is valid only for tool tip events.
    if (event->type() != QEvent::ToolTip || !helpToolTipsActive())
        return false;
    if (!shown) {
        // Qt delivers QEvent::ToolTip as a QHelpEvent, so the static cast holds after the type
        // test. showText expects screen coordinates, hence globalPos() and not pos(), which is
        // relative to the widget. A textIndex outside the table yields an empty text, for which
        // QToolTip shows no tip.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), WOXTooltips::instance()->text(textIndex));
        // Set without regard to what was displayed, so an empty text counts as the one showing
        // too.
        shown = true;
    } else {
        // Takes away a tip that may still be on the screen, be it this one or that of another
        // widget, since QToolTip shows one tip for the whole application.
        QToolTip::hideText();
        // Marks the event as not accepted, as Qt expects from a handler that has no tip to show.
        // This is separate from the return value, which stays true here.
        event->ignore();
    }
    // True for the suppressed case as well. With false the caller would take the event for
    // unhandled, and default handling could then bring up the widget's own tool tip in place of
    // the hidden one.
    return true;
}

// Gives each widget the text with the number next to it, or empties its tip while help is off.
// Calling it again with the same list is harmless and is the way to bring widgets in line after
// the switch was changed. It replaces whatever tip a widget had, so a tip set elsewhere is lost
// for widgets in the list, also when help is off. If a widget occurs twice, its last entry counts.
void setHelpToolTips(const QList<QPair<QWidget *, int>> &widgets)
{
    // Read once before the loop, so all widgets of one call are treated alike.
    const bool on = helpToolTipsActive();
    // Null widgets are skipped, so a list may contain entries for widgets that do not exist. While
    // help is off, the conditional does not evaluate instance(), so such a call does not build the
    // table and does not yet settle its language. The empty QString removes a tip set earlier,
    // because Qt shows none for a widget whose tool tip is empty. A number outside the table has
    // the same effect while help is on.
    for (const auto &entry : widgets)
        if (entry.first)
            entry.first->setToolTip(on ? WOXTooltips::instance()->text(entry.second) : QString());
}
