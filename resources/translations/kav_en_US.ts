<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>COvxCompanyComboBox</name>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der neue Eintrag konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxConfigDialog</name>
    <message>
        <source>Schriftarten ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintPreview</name>
    <message>
        <source>Druck-Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite 0/0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintout</name>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutDelays</name>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutEquipment</name>
    <message>
        <source>Stunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usw...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/Ostrand.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutSettings</name>
    <message>
        <source>Druckeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxPrintoutTimeRecording</name>
    <message>
        <source>Mannstunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxProjectLogoPanel</name>
    <message>
        <source>Logo auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COvxTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trocken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>windstill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>windig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>böig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Büro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Küche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Ostrand - Das digitale Bautagebuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo - Software, Entwicklung: Team Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Ostrand-App für Mobilgeräte können Sie Texte direkt auf der Baustelle diktieren und später im Büro in den Bautagesbericht übertragen. Zu diesem Feld gibt es noch kein Diktat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutzen Sie die Ostrand-App, um Ihre Diktate vor Ort aufzunehmen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrand-App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken, um die Seite der Ostrand-App im Play Store zu öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Ostrand hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Ostrand starten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Ostrand hinzu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken um dem Ostrand ein Diktat im mp3-Format hizuzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Diktat konnte dem Bericht nicht zugeordnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Ostrand hinzugefügt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm %1 konnte nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVBackupConfigDialog</name>
    <message>
        <source>Datensicherung Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier legen Sie fest, wieviele Backup-Dateien maximal erzeugt werden.
Eine neue Backup-Datei wird immer dann erzeugt, wenn Sie das
Ostrand speichern.
Sie dient der Wiederherstellung vorheriger Versionen durch
Umbenennen der Dateiendung.
Je höher die Anzahl, desto ältere Versionen können
wiederhergestellt werden aber desto größer ist der Speicherbedarf.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVCellEditorDelegate</name>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Pausen dürfen nicht länger als die Arbeitszeit sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.
Bitte ändern Sie die Beschreibung.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVCompanyDialog</name>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVCompanyDialogClass</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVCompanyImportOvxDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ostrand wird gerade von %1 auf %2 bearbeitet. Importiert werden die Adressen, die zuletzt darin gespeichert wurden.
Fortsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVCompanyImportSelectDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ostrand verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import-Ziel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVCompanyListImport</name>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVCompleterTextEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autotexte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld eingetragen wurden.
Für dieses Feld stehen noch keine gespeicherten Eingaben zur Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in diesem Feld zur Auswahl angeboten.

Sie können Ihre Textblöcke auch löschen, ändern, oder manuell neue Texte hinzufügen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autotexte bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>Lang-Format zum Generieren eines Datum-Strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d.M.yy</source>
        <comment>Kurz-Format zum Parsen eines Datum-Strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d.M.yyyy</source>
        <comment>Lang-Format zum Parsen eines Datum-Strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format-Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVDeficiencyAssignDialog</name>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Sie können die importierten Bilder einem Mangel zuordnen.
Wählen Sie dazu einen Mangel aus der Liste und klicken Sie auf &apos;Bilder dem Mangel zuordnen&apos;.
Klicken Sie auf &apos;Abbrechen&apos;, um die importierten Bilder keinem Mangel zuzuordnen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Wählen Sie den Mangel aus, dem die Bilder zugeordnet werden sollen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder dem Mangel zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel im Bericht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Mangel ausgewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Beschreibung:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Raumname: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Raumbuch-Nr.: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Firma: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Frist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Anzahl Bilder: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVDocument</name>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 (Entwurf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht in %2 umbenannt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Backup-Datei %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können jetzt die Dokumente-Datenbank komprimieren, um Speicherplatz zu sparen.
Dadurch werden ca. %1 MB freigegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumente-Datenbank bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumente-Datenbank komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank wird jetzt komprimiert.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 konnte nicht komprimiert werden.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die temporäre Datei konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.tarvelo.de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Büro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Küche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verwendung des Bildes %1 konnte nicht gezählt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild %1 konnte nicht gelöscht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Diktat %1 konnte nicht gelöscht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als JPEG speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dokument-Datei %1 kann aufgrund der Dateigröße (%2 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %3 MB.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die externe Dokumentendatei %1 konnte aufgrund eines Lesefehlers nicht importiert werden.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die nächste Dokumenten-Id konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende externe Dokumente konnten nicht importiert werden, da sie nicht existieren:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende externe Dokumente wurden nicht importiert, da ihr Name oder ihr Ort außerhalb des Ordners %1 liegt:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BCC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umstellung der Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige Berichtsnummern umgestellt.
Dieser Vorgang kann einige Minuten dauern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine gewöhnliche Datei und kann nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.
Der letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion erstellt wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner für die Bilddateien des Dokuments konnte nicht angelegt werden.
Bilder können nicht als Dateien bereitgestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Working Copy der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in
%1
Die Datei wird im zuletzt gespeicherten Stand geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschädigte Datei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschädigte Datenbank-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das neueste unbeschädigte Backup stammt vom %1.
Soll dieses Backup wiederhergestellt werden (empfohlen)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
Ansonsten öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser Datei weiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es existieren keine Backup-Dateien. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Backup-Dateien sind ebenfalls beschädigt. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht wiederhegestellt werden.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.
Die beschädigte Datei wurde umbenannt in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderungen konnten nicht in die Datei geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Schritt der Bearbeitung ist fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zur Bearbeitung eines Bautagebuchs und kann nicht als Ziel zum Speichern gewählt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht überschrieben werden, da sie in Bearbeitung ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Dokumente Datenbank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der User Data Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle %1: Spalte %2 fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-DB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVEntryDateWidgetClass</name>
    <message>
        <source>KAVEntryDateWidget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVEntryInsertDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVEntryListWidgetClass</name>
    <message>
        <source>KAVEntryListWidget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVEntryNumberDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVEntrySelectorWidget4Audio</name>
    <message>
        <source>Diktate verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVEntryWidget</name>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Änderungen konnten nicht in die Datei geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht abgeschlossen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht auf einem mobilen Gerät erstellt wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor des Berichts ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern Sie hier den Autor des Berichts %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors ein. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer-ID ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer-ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Synchronisieren gespeichert!
Synchronisieren fortsetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es liegen keine Importdateien vor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Startet den Tarvelo Fendrix, wo die Mängel in Plänen verortet und mit Status, Fristen, Prioritäten und Fotos versehen werden und verwaltet werden können.&lt;br&gt;Wenn im Fendrix der automatische Import für dieses Ostrand eingeschaltet ist, werden die Mängel automatisch exportiert und aktualisiert.&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo Fendrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export-Dateien (*.qkx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVFileLineEdit</name>
    <message>
        <source>Dokument auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewählte Datei kann aufgrund der Dateigröße (%1 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %2 MB.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Dokument wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dokumentdatei %1 konnte nicht geöffnet werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler Dokumente-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument kann nicht angezeigt werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der temporäre Userordner konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Dateiname fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument enthält keine Daten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die temporäre Dokumentdatei %1 konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibfehler beim Erstellen der temporären Dokumentdatei %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein Programm oder Skript. Beim Öffnen kann es ausgeführt werden und Ihren Computer verändern.

Soll die Datei trotzdem geöffnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Dokument tatsächlich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gelöscht werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVFileSizeConfigDialog</name>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVFotoConfigDialog</name>
    <message>
        <source>Bildgröße Fotos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVImageEditorWidget</name>
    <message>
        <source>Zeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVImageExportSelectorDialog</name>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagged Image File (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder-Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVImageFileFormatDialog</name>
    <message>
        <source>Bilder Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVImageManagerWidget</name>
    <message>
        <source>Die Reihenfolge der Bilder
lässt sich per Drag &amp; Drop ändern,
indem Sie den Eintrag in der Liste
mit der Maus anklicken
 und an die gewünschte Stelle ziehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das gedrehte Bild konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kostenloser Tarvelo Speicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben dem Ostrand bereits %1 Bilder hinzugefügt. Möchten Sie ein Fotoalbum ins Internet hochladen, um Ihr Projekt für andere sichtbar zu machen?
Tarvelo stellt ihnen kostenlosen Speicher zur Verfügung. Sie müssen sich hierzu nicht anmelden, der Upload startet sofort nach Bestätigen des Upload-Dialoges und Sie erhalten anschließend einen Link auf Ihr Fotoalbum.

Hinweis: Ihre Fotos sind dann öffentlich zugänglich, langfristig sollten Sie daher Ihren eigenen Speicher verwenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotoalbum jetzt hochladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotos (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder werden importiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild
%1
konnte nicht gespeichert werden. Der Import wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht als Bild gelesen werden:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis:
Sie können in der Bildertabelle mehrere Bilder auswählen, indem Sie bei gedrückter Strg-/Shift-Taste auf die Zeilen klicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilder konnten nicht entfernt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können die ausgewählten Bilder keinem Mangel zuordnen, da der Bautagesbericht keinen Mangel enthält.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Bilder dem Mangel 
&apos;%1&apos;
 zugeordnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zuordnung konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten nicht alle ausgewählten Bilder dem Mangel zugeordnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVImportSelectDialog</name>
    <message>
        <source>Ostrand-Datei auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelle wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anderes Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVLanguageWidgetClass</name>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprachauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVMainWindow</name>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können kein Ostrand aus Ihrem Cloud-Ordner öffnen.
Um die automatische Synchronisation für die Datei %1 einzuschalten, klicken Sie:
Synchronisation-&gt;Automatisch-&gt;Erst-Import eines Ostrands von anderem Gerät per Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Automatische Synchronisation jetzt starten?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Synchronisation starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Dokument - Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 - Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die die automatische Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist automatische Synchronisation ausgeschaltet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei im Cloud-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dadurch ist ein Konflikt entstanden.Sie haben folgende Möglichkeiten, den Konflikt zu beheben:

1. Das von Ihnen geänderte Dokument wird zur aktuellen Dokument-Version.
  Die Cloud-Version wird dann unter 
  %1
  gesichert.

2. Die Cloud-Version des Dokuments wird zur aktuellen Dokument-Version.
  Ihre Änderungen werden dann unter 
  %2
  gesichert.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Cloud Ordner
%2
kopiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup der Cloud-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von der Cloud-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Backup der Cloud-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht ersetzt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Hilfe-Seite %1 wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Firmenliste.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVMainWindowClass</name>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt ein neues Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Ostrand </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert das aktive Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für geöffnetes Ostrand Cloud-Synchronisation einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für geöffnetes Ostrand Cloud-Synchronisation ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erst-Import eines Ostrands von anderem Gerät per Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Rarovoriv mit einem Mobilgerät?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Rarovoriv mit einem Notebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation per Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation mit SD-Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation über USB-Kabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import aus anderem Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer-ID des aktuellen Autors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startet die Ostrand Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info über Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export des Ostrands </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Listen mit Seitenumbruch trennen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Zurücksetzen gehen alle bisherigen Änderungen an den Standardtexten verloren. Möchten Sie wirklich zurücksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können die standardmäßig im Ausdruck der Berichte verwendeten Texte geändert werden. In der linken Spalte stehen die voreingestellten Texte, in der rechten Spalte können diese geändert, durch eigene Texte ersetzt, oder auch gelöscht werden. Die Platzhalter %1, %2 etc. werden im Ausdruck mit entsprechenden Zählern belegt und sollten nicht verändert werden. Die Liste der Texte ist alphabetisch sortiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVProjectDataWidget</name>
    <message>
        <source>Die Projektdaten wurden nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12345</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k.mustermann@mustermann.example</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVProjectDataWidgetClass</name>
    <message>
        <source>Projektdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;und nicht nur einer Firma zugeordnet wird. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie Feld 1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie Feld 2 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie Feld 3 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie das personenbezogene Format für die Firmendaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVRichTextEditClass</name>
    <message>
        <source>Fett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchgestrichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format übertragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufzählung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabetisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzug verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzug vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVRichTextEditDialog</name>
    <message>
        <source>Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstige Notizen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Skizzengröße konnte nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVSpellChecker</name>
    <message>
        <source>Dateifehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerCompleterTextEdit</name>
    <message>
        <source>Editor vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerDialogClass</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerTextEdit</name>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addressliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Spalte %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Zeile der Tabelle %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die neue Zeile konnte keine Id vergeben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTableViewDialogClass</name>
    <message>
        <source>KAVTableViewDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTextInputDialogClass</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTimePickerWidgetClass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:55</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTimeRecordingWidget</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTimeRecordingWidgetClass</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTipsWidget</name>
    <message>
        <source>&lt;b&gt;Nr. 1:&lt;/b&gt;&lt;br /&gt;Hinweis: Um Hinweise zu dem jeweiligen Eingabefeld zu erhalten, können Sie den Mauszeiger über das entsprechende Element bewegen, es erscheint dann eine kurze Beschreibung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 2:&lt;/b&gt;&lt;br /&gt;Kritik verletzt, auch wenn sie berechtigt ist. Wer kritisiert wird, fühlt sich in seiner Ehre getroffen und verteidigt sich, rechtfertigt sich oder greift an. Rechnen Sie mit dieser Reaktion und nehmen Sie sie nicht persönlich: Sie ist kein Zeichen von Uneinsichtigkeit, sondern der erste Schritt, mit der Kritik fertig zu werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 3:&lt;/b&gt;&lt;br /&gt;Kritisieren Sie unter vier Augen, nie vor der Kolonne oder dem Bauherrn. Sehen Sie Ihrem Gegenüber dabei in die Augen und bleiben Sie bei der Sache: Stellen Sie den Ist-Zustand dem Soll-Zustand gegenüber, statt über die Person zu urteilen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 4:&lt;/b&gt;&lt;br /&gt;Beginnen Sie ein Kritikgespräch mit einer ehrlichen Anerkennung dessen, was gut gelaufen ist. Wer sich zuerst gesehen fühlt, hört danach auch die Kritik an und ist eher bereit, etwas zu ändern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 5:&lt;/b&gt;&lt;br /&gt;Lassen Sie Ihrem Gegenüber in einer Auseinandersetzung einen Ausweg, bei dem es sein Gesicht wahren kann. Wer vor anderen bloßgestellt wird, arbeitet nicht mehr mit Ihnen, sondern gegen Sie – auch wenn Sie in der Sache recht hatten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 6:&lt;/b&gt;&lt;br /&gt;Zeigen Sie einen Fehler nicht sofort selbst auf, sondern fragen Sie so, dass Ihr Gegenüber ihn selbst entdeckt: „Wie haben Sie das Maß genommen?“ Ein selbst gefundener Fehler wird bereitwilliger behoben und seltener wiederholt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 7:&lt;/b&gt;&lt;br /&gt;Anweisungen, die Mehrarbeit verursachen, werden nur befolgt, wenn Ihre Autorität anerkannt ist. Klären Sie vorher, ob Sie weisungsbefugt sind, und treten Sie dann so auf, dass daran kein Zweifel entsteht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 8:&lt;/b&gt;&lt;br /&gt;Halten Sie eine freundliche Distanz zu den Firmen auf der Baustelle. Vermeiden Sie Witze auf Kosten anderer und nehmen Sie keine großzügigen Einladungen an: Wer Ihnen etwas schuldig zu sein glaubt, erwartet später Nachsicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 9:&lt;/b&gt;&lt;br /&gt;Sprechen Sie die Sprache Ihres Zuhörers. Mit dem Polier reden Sie anders als mit dem Architekten oder dem Bauherrn. Fachbegriffe, die der andere nicht kennt, schaffen Abstand und führen zu Missverständnissen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 10:&lt;/b&gt;&lt;br /&gt;Sprechen Sie in kurzen Sätzen und halten Sie Blickkontakt, damit Sie sehen, ob Sie verstanden wurden. Was wichtig ist, halten Sie zusätzlich schriftlich fest – zum Beispiel im Bautagesbericht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 11:&lt;/b&gt;&lt;br /&gt;Vermeiden Sie herabsetzende Wendungen wie „Das kann doch jeder“ oder „Schon wieder Sie“. Solche Sätze bleiben lange im Gedächtnis und verderben die Zusammenarbeit für den Rest der Bauzeit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 12:&lt;/b&gt;&lt;br /&gt;Wenn eine Forderung nicht erfüllt wird, wiederholen Sie sie ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Jede neue Begründung lädt zu einer neuen Diskussion ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 13:&lt;/b&gt;&lt;br /&gt;Geben Sie nicht nach, nur um des lieben Friedens willen. Ein Zugeständnis, das Sie nicht vertreten können, wird zur Regel, auf die sich andere später berufen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 14:&lt;/b&gt;&lt;br /&gt;Bestehen Sie darauf, dass jede Firma auf der Baustelle einen deutschsprachigen Ansprechpartner benennt. Anweisungen, die nicht verstanden werden, können nicht befolgt werden – und Missverständnisse gehen am Ende zu Ihren Lasten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 15:&lt;/b&gt;&lt;br /&gt;Loben Sie konkret und sparsam: Nennen Sie, was genau gut war. Ein Lob für eine bestimmte Leistung wirkt; ein allgemeines „Gut gemacht“ zu jeder Gelegenheit verliert schnell seinen Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 16:&lt;/b&gt;&lt;br /&gt;Regeln stehen auf der Baustelle nicht zur Diskussion. Sicherheit, Ordnung und vereinbarte Abläufe gelten für alle; wer über sie verhandelt, lädt dazu ein, sie zu umgehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 17:&lt;/b&gt;&lt;br /&gt;Korrigieren Sie jede, auch die kleinste Abweichung von einer Regel sofort. Was Sie einmal stillschweigend hinnehmen, gilt von da an als erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 18:&lt;/b&gt;&lt;br /&gt;Erteilen Sie Anweisungen klar und ohne Entschuldigung, und lassen Sie sich nicht auf eine Diskussion darüber ein, ob sie nötig sind. Eine Anweisung mit „Wenn es Ihnen nichts ausmacht“ ist eine Bitte, die abgelehnt werden kann.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 19:&lt;/b&gt;&lt;br /&gt;Bleiben Sie höflich und respektvoll, auch wenn der Ton rauer wird. Wer selbst die Fassung behält, behält auch die Führung des Gesprächs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 20:&lt;/b&gt;&lt;br /&gt;Sympathie entsteht über Gemeinsamkeiten: die Heimatregion, den Sportverein, die gemeinsame Ausbildung. Ein kurzes Gespräch darüber erleichtert später auch schwierige Gespräche über die Arbeit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 21:&lt;/b&gt;&lt;br /&gt;Erfahrene Gegenspieler kennen jede Ausrede. Stellen Sie ihnen gegenüber harte, eindeutige Forderungen mit Frist und halten Sie das Ergebnis schriftlich fest; Entgegenkommen wird hier leicht als Schwäche ausgelegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Willkommen!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt;&lt;br /&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt;&lt;br /&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVTipsWidgetClass</name>
    <message>
        <source>Starthilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipps und Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KAVValueConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KavExportoptionsDialogClass</name>
    <message>
        <source>Firmenliste Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherfehler beim Anlegen des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxAddressImportDialog</name>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #b00000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Zeile %1 der Datei wird ein Anführungszeichen nicht geschlossen. Die Datei ab dieser Zeile fehlt in der Vorschau und wird nicht importiert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxDocFiles</name>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxLanguageDialog</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logohöhe im Druck:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logos unter Kopfzeile anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Logos wurden nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxPlainTextEditorClass</name>
    <message>
        <source>Text bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text fett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxTextEditor</name>
    <message>
        <source>Text eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardeinstellungen Plantexte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legen Sie die Standardeinstellungen für die automatisch im Plan erzeugten Mängeltexte fest. Sie können einzelne Texte im Plan ändern, indem Sie im Planeditor einen Doppelklick auf den Text ausführen. Den Planeditor öffnen Sie, indem Sie den Mangel in der Tabelle auswählen und einen Doppelklick auf den Plan ausführen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0001: Mangelbeschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben den kompletten Text gelöscht.
Das Textelement im Plan wird dann ebenfalls gelöscht.
Wenn Sie den Planeditor verlassen und für diesen Mangel erneut aufrufen, wird automatisch ein neues Textelement mit der Mangelbeschreibung erzeugt.

Wollen Sie das Textelement im Plan wirklick löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxUpdateTest</name>
    <message>
        <source>Update Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;%1&apos; im Ordner
%2
nicht vorhanden ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvxWorkingCopy</name>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Wetter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt mit Ostrand - Bautagebuch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count} </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>am %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
