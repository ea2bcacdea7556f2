<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>COvxCompanyComboBox</name>
    <message>
        <source>Der neue Eintrag konnte nicht gespeichert werden.</source>
        <translation>The new entry could not be saved.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
</context>
<context>
    <name>COvxConfigDialog</name>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Change fonts</translation>
    </message>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Sample header</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Sample headings</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Sample body text</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Sample footer</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Headings</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Body text</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>COvxMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Print defect list</translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Choice of defects</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Defects of &amp;all site reports</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Defects of the current site &amp;report</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>&amp;Only defects of the company</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Defects &amp;without a company</translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Defect list.pdf</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Print list of obstructions</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Choice of obstructions</translation>
    </message>
    <message>
        <source>B&amp;ehinderungen aller Bauberichte</source>
        <translation>Obstructions of &amp;all site reports</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aus aktuellem Baubericht</source>
        <translation>&amp;Obstructions of the current site report</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>Only obstructions of &amp;the company</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Obstructions &amp;without a company</translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation> Obstructions.pdf</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Print list of delays</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Choice of delays</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Delays of &amp;all site reports</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Delays of the current site &amp;report</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>&amp;Only delays of the company</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Delays &amp;without a company</translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation> Delays.pdf</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Print list of directives</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Choice of directives</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Directives of &amp;all site reports</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Directives of the current site &amp;report</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>&amp;Only directives of the company</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Directives &amp;without a company</translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation> Directives.pdf</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Print list of additional services</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Choice of additional services</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>&amp;Additional services of all site reports</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Additional services of the current site &amp;report</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>&amp;Only additional services of the company</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Additional services &amp;without a company</translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation> Additional services.pdf</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Print list of materials</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Choice of materials</translation>
    </message>
    <message>
        <source>Ba&amp;ustoffe aller Bauberichte</source>
        <translation>Materials of &amp;all site reports</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aus aktuellem Baubericht</source>
        <translation>&amp;Materials of the current site report</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>&amp;Only materials of the company</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Materials &amp;without a company</translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation> Materials.pdf</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Print list of important construction measures</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Choice of construction measures</translation>
    </message>
    <message>
        <source>Ba&amp;umaßnahmen aller Bauberichte</source>
        <translation>Construction &amp;measures of all site reports</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aus aktuellem Baubericht</source>
        <translation>Construction measures of the c&amp;urrent site report</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>&amp;Only construction measures of the company</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Construction measures &amp;without a company</translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation> Construction measures.pdf</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Print list of plans and documents</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Choice of plans and documents</translation>
    </message>
    <message>
        <source>Pläne &amp;und Dokumente aller Bauberichte</source>
        <translation>Plans &amp;and documents of all site reports</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Plans and documents of the current site &amp;report</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>&amp;Only plans and documents of the company</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Plans and documents &amp;without a company</translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation> Plans_Documents.pdf</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Site staffing and timesheets</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Choice of site staffing</translation>
    </message>
    <message>
        <source>Ba&amp;ubesetzung aller Bauberichte</source>
        <translation>&amp;Site staffing of all site reports</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Site staffing of the current site &amp;report</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>&amp;Only site staffing of the company</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>Also site staffing &amp;without a company</translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation> Site staffing.pdf</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Print site staffing</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Equipment use</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Choice of equipment and machines</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>&amp;Equipment and machines of all site reports</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Equipment and machines of the current site &amp;report</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>&amp;Only equipment and machines of the company</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>Also equipment and machines &amp;without a company</translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation> Equipment use.pdf</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Print equipment use</translation>
    </message>
    <message>
        <source>Nach Da&amp;tum</source>
        <translation>By &amp;date</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>By date recorded</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>By company name</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>By catch-up date</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>By remedy date</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>&amp;Additional company list with total working times</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>&amp;Additional company list with total hours</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Pictures within the list</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Pictures as an appendix</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Pictures without a defect</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Sa&amp;ve PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Die Liste der Firmen konnte nicht gelesen werden.</source>
        <translation>The list of companies could not be read.</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>You have not chosen a company!</translation>
    </message>
</context>
<context>
    <name>COvxMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Remedy by: </translation>
    </message>
</context>
<context>
    <name>COvxPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / contractors</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Cell:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
</context>
<context>
    <name>COvxPrintPreview</name>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Seite 0/0</source>
        <translation>Page 0/0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Seite %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
</context>
<context>
    <name>COvxPrintout</name>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Save as PDF document</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geschrieben werden.</source>
        <translation>The file
%1
cannot be written.</translation>
    </message>
</context>
<context>
    <name>COvxPrintoutDelays</name>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Catch up by: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation>Planned date: </translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation>Handed over on: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutEquipment</name>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Print equipment use</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>The chosen date range contains no equipment use!</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Idle: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Operating times: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Working times: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Remedy by: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Remedy by: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Catch up by: </translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>/Ostrand.pdf</source>
        <translation>/Ostrel.pdf</translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>The section %1 could not be laid out.
Please choose a font size smaller than 6 points.</translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation>The section %1 could not be laid out.
 The font size has been reduced.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>COvxPrintoutSettings</name>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Page margins</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>COvxPrintoutTimeRecording</name>
    <message>
        <source>Mannstunden</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Print site staffing</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>The chosen date range contains no reports!</translation>
    </message>
</context>
<context>
    <name>COvxProjectLogoPanel</name>
    <message>
        <source>Logo auswählen</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Pictures (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>COvxTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>The table could not be laid out.
Please choose a font size smaller than 6 points.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation>The table could not be laid out.
 The font size has been reduced.</translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;New entry&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Reset all word lists</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>All word lists are reset to the factory settings.
All text suggestions you have entered will be deleted!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Discard the changes?</translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Weather cloud cover</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>cloudless</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>fair</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>cloudy</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>very cloudy</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>overcast</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Weather precipitation</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>dry</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>drizzle</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>rain</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>showers</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>hail</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>snow</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>thunderstorm</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>fog</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Weather wind</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>calm</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>windy</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>gusty</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>stormy</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation>Example &quot;concrete&quot;:</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Cement, aggregates, admixtures, additions</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Site-mixed concrete..., with aggregate..., additives..., cement content...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Ready-mixed concrete..., concrete mix list..., truck list...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Precast concrete units..., component..., construction section...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Reinforcing steel..., grade...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>delivered</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>stored</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>Delivery note no.:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>Batch no.:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Storage location:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Place of installation:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction measures</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Concrete placing, concrete temp., air temp., weather...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Striking formwork...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Curing, method, duration...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Concrete test specimens..., designation..., component..., test result...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Fresh concrete testing..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Structural interventions</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Site manager</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Foreman/men</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Charge hand</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Skilled worker</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Laborer</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Restroom</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Hallway</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Stairwell</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>B-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>GF-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>UF-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>AT-001</translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Edit auto-completion</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Enable text suggestions:</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Switches all word lists on</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Switches all word lists off</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Adds an entry to the current word list</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Removes the selected entry from the word list</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Deletes all entries of the current word list</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Resets everything to the factory settings</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Ostrand - Das digitale Bautagebuch</source>
        <translation>Ostrel - The digital construction diary</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tarvelo - Software, Entwicklung: Team Ostrand</source>
        <translation>Tarvelo - Software, development: Team Ostrel</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrel</translation>
    </message>
</context>
<context>
    <name>KAVAttachedDocuments</name>
    <message>
        <source>Die Dokumente-Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>The documents database has been cleaned up.
The file size has been reduced from %1 to %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>The database has been cleaned up.
</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank konnte nicht bereinigt werden.</source>
        <translation>The documents database could not be cleaned up.</translation>
    </message>
    <message>
        <source>Sie können jetzt die Dokumente-Datenbank komprimieren, um Speicherplatz zu sparen.
Dadurch werden ca. %1 MB freigegeben.</source>
        <translation>You can now compact the documents database to save storage space.
This frees about %1 MB.</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank bereinigen</source>
        <translation>Clean up documents database</translation>
    </message>
    <message>
        <source>Datenbank komprimieren</source>
        <translation>Compact database</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank komprimieren</source>
        <translation>Compact documents database</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank wird jetzt komprimiert.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The documents database is now being compacted.
For larger databases this can take several minutes.

Do not interrupt this process and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 existiert nicht.</source>
        <translation>The documents database %1 does not exist.</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 konnte nicht geöffnet werden.</source>
        <translation>The documents database %1 could not be opened.</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 konnte nicht komprimiert werden.
%2</source>
        <translation>The documents database %1 could not be compacted.
%2</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Database error documents database</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht angelegt werden.</source>
        <translation>The documents database could not be created.</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht geöffnet werden.</source>
        <translation>The documents database could not be opened.</translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation>Import document</translation>
    </message>
    <message>
        <source>Die Dokument-Datei %1 kann aufgrund der Dateigröße (%2 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %3 MB.
</source>
        <translation>The document file %1 cannot be imported because of its file size (%2 MB).
The largest file size for importing documents is %3 MB.
</translation>
    </message>
    <message>
        <source>Die nächste Dokumenten-Id konnte nicht gelesen werden.</source>
        <translation>The next document id could not be read.</translation>
    </message>
    <message>
        <source>Die Dokumente konnten nicht in die Dokumente-Datenbank übernommen werden.</source>
        <translation>The documents could not be taken into the documents database.</translation>
    </message>
    <message>
        <source>Folgende externe Dokumente konnten nicht importiert werden, da sie nicht existieren:

</source>
        <translation>The following external documents could not be imported because they do not exist:

</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Folgende externe Dokumente wurden nicht importiert, da sie sich nicht lesen ließen:

</source>
        <translation>The following external documents were not imported because they could not be read:

</translation>
    </message>
    <message>
        <source>Folgende externe Dokumente wurden nicht importiert, da ihr Name oder ihr Ort außerhalb des Ordners %1 liegt:

</source>
        <translation>The following external documents were not imported because their name or place lies outside the folder %1:

</translation>
    </message>
</context>
<context>
    <name>KAVAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Play voice recording</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Enter the text here</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Set playback position</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Playback position</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Total length of the recording</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Skip back 5 seconds
You can also use the key combination Ctrl + Left arrow</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Play / Pause
You can also use the key combination Ctrl + Down arrow</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Skip forward 5 seconds
You can also use the key combination Ctrl + Right arrow</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Set volume</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Delete recording</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Finish and keep the text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Finish and discard the text</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation>Please play the dictation and type the text into the text field. The following key combinations are available:
  Ctrl + Down arrow	= pause / resume dictation
  Ctrl + Left arrow	= skip back 5 seconds
  Ctrl + Right arrow	= skip forward 5 seconds</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelesen werden.</source>
        <translation>The dictation could not be read.</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>recorded on %1 at %2</translation>
    </message>
    <message>
        <source>Es wurde kein Gerät für die Tonausgabe gefunden.
Die Aufnahme kann nicht abgespielt werden.</source>
        <translation>No sound output device was found.
The recording cannot be played.</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelöscht werden.</source>
        <translation>The dictation could not be deleted.</translation>
    </message>
    <message>
        <source>Der Zustand des Diktats konnte nicht gespeichert werden.</source>
        <translation>The state of the dictation could not be saved.</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>Delete the %1?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>The text has been changed.

Discard the changes?</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Delete dictation</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>Do you really want to delete the %1?</translation>
    </message>
</context>
<context>
    <name>KAVAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation>Create dictation</translation>
    </message>
    <message>
        <source>Mit der Ostrand-App für Mobilgeräte können Sie Texte direkt auf der Baustelle diktieren und später im Büro in den Bautagesbericht übertragen. Zu diesem Feld gibt es noch kein Diktat.</source>
        <translation>With the Ostrel app for mobile devices you can dictate texts directly on site and transfer them to the daily site report later in the office. There is no dictation for this field yet.</translation>
    </message>
    <message>
        <source>Nutzen Sie die Ostrand-App, um Ihre Diktate vor Ort aufzunehmen.</source>
        <translation>Use the Ostrel app to record your dictations on site.</translation>
    </message>
    <message>
        <source>Ostrand-App</source>
        <translation>Ostrel app</translation>
    </message>
    <message>
        <source>Anklicken, um die Seite der Ostrand-App im Play Store zu öffnen</source>
        <translation>Click to open the page of the Ostrel app in the Play Store</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Ostrand hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Ostrand starten:</source>
        <translation>Alternatively you can make dictations in mp3 format with another program and add the mp3 file to the Ostrel.

For this you can register your preferred recording program and start it directly from the Ostrel in future:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Click to register your preferred recording program</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Start program</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Click to start your preferred recording program</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Ostrand hinzu:</source>
        <translation>Once you have made the dictation, please add the mp3 file to the Ostrel:</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Add recording</translation>
    </message>
    <message>
        <source>Anklicken um dem Ostrand ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Click to add a dictation in mp3 format to the Ostrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Choose dictation</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Dictations (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Add dictation</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.</source>
        <translation>The dictation could not be saved.</translation>
    </message>
    <message>
        <source>Das Diktat konnte dem Bericht nicht zugeordnet werden.</source>
        <translation>The dictation could not be assigned to the report.</translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Ostrand hinzugefügt.</source>
        <translation>The dictation has been added to the Ostrel.</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Choose recording program</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Start recording program</translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm %1 konnte nicht gestartet werden.</source>
        <translation>The recording program %1 could not be started.</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation>No recording program is registered.
To register your preferred recording program, click &apos;Choose program&apos;.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVAutoSync</name>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>Manual synchronization</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die automatische Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur automatische Synchronisation anmelden.

Automatische Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>Automatic synchronization is switched on for the file
%1

If you synchronize the file manually, automatic synchronization is switched off. After the manual synchronization you can register the file for automatic synchronization again.

Switch automatic synchronization off now and synchronize the file manually?</translation>
    </message>
    <message>
        <source>Cloud Synchronisation</source>
        <translation>Cloud synchronization</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird kopiert.</source>
        <translation>The document %1 is being copied.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der Vorgang wurde abgebrochen.</source>
        <translation>The operation was canceled.</translation>
    </message>
    <message>
        <source>Die Kopie stimmt nicht mit der Datei überein.</source>
        <translation>The copy does not match the file.</translation>
    </message>
    <message>
        <source>Fehler %1
%2</source>
        <translation>Error %1
%2</translation>
    </message>
    <message>
        <source>Backup der Cloud-Datei</source>
        <translation>Backup of the cloud file</translation>
    </message>
    <message>
        <source>Von der Cloud-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>A backup copy of the cloud file
%1
has been made under
%2.</translation>
    </message>
    <message>
        <source>Das Backup der Cloud-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>The backup of the cloud file failed.
The file
%1
could not be copied to
%2</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copying the document %1 into the folder
%2
failed.

</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Für das Dokument
%1
wurde eine nicht abgeschlossene frühere Bearbeitung gefunden (das Programm wurde nicht ordnungsgemäß beendet).
Die neuere Cloud-Version wird deshalb jetzt nicht übernommen. Beim Öffnen des Dokuments wird der letzte Bearbeitungsstand wiederhergestellt; beim Speichern wählen Sie dann, ob Ihre Änderungen oder die Cloud-Version gelten.</source>
        <translation>For the document
%1
an unfinished earlier editing session was found (the program was not closed properly).
The newer cloud version is therefore not taken over now. When you open the document, the last state of editing is restored; when you save it, you then choose whether your changes or the cloud version count.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>The target file is currently open for editing.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>Deleting the backup file
%1
 failed.

</translation>
    </message>
    <message>
        <source>Erstellen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>Creating the backup file
%1
 failed.

</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Cloud Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copying the document %1 into the cloud folder
%2
failed.

</translation>
    </message>
    <message>
        <source>Die Cloud-Datei %1 ist gesperrt.
Neuer Versuch ...</source>
        <translation>The cloud file %1 is locked.
Trying again ...</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.
Da die Cloud-Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Automatic synchronization is switched on for the file
%1
Since the cloud file does not exist, automatic synchronization is switched off for this file.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.

Soll die zugehörige Cloud-Datei gelöscht werden?</source>
        <translation>Automatic synchronization is switched on for the file
%1
Since the file does not exist, automatic synchronization is switched off for this file.

Delete the matching cloud file?</translation>
    </message>
    <message>
        <source>Cloud-Datei löschen</source>
        <translation>Delete cloud file</translation>
    </message>
    <message>
        <source>Cloud-Datei behalten</source>
        <translation>Keep cloud file</translation>
    </message>
    <message>
        <source>Cloud Fehler</source>
        <translation>Cloud error</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>The file
%1
could not be deleted.
You must delete the file manually.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Automatic synchronization is switched on for the file
%1
Since the file does not exist, automatic synchronization is switched off for this file.</translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation>Cloud synchronization error</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Cloud-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>The file
%1
could not be synchronized because there is no date of the last synchronization.
Cloud synchronization is switched off for this file.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>The date of the file
%1
is older than at the last synchronization.
(Possible cause: a backup file was restored.)
</translation>
    </message>
    <message>
        <source>Das Datum der Cloud-Datei
%1
ist älter als bei der letzten Synchronisation.
(Es wurde eine alte Dateiversion hochgeladen.)
</source>
        <translation>The date of the cloud file
%1
is older than at the last synchronization.
(An old version of the file was uploaded.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Cloud-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Both the local file
%1
and the cloud file
%2
have changed since the last synchronization.
</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>A file conflict has arisen:

</translation>
    </message>
    <message>
        <source>
Die Cloud-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Cloud-Datei finden Sie unter
%1</source>
        <translation>
The cloud file is replaced by the local file.
You find a backup of the cloud file at
%1</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Cloud-Datei ist fehlgeschlagen.
Die Cloud Synchronisation wurde abgebrochen.</source>
        <translation>File error!
The backup of the cloud file failed.
The cloud synchronization was canceled.</translation>
    </message>
    <message>
        <source>Wenn die Cloud, über die die automatische Synchronisation durchgeführt wird, auf einem anderen Gerät gewechselt wurde, müssen Sie auch auf diesem Gerät die Cloud wechseln.
Installieren Sie die Software für die neue Cloud und wählen Sie die Cloud aus, indem Sie im Hauptfenster-Menü auf &apos;Synchronisation-&gt;Automatisch-&gt;Cloud auswählen&apos; klicken.
</source>
        <translation>If the cloud used for automatic synchronization was changed on another device, you must change the cloud on this device too.
Install the software of the new cloud and choose the cloud by clicking &apos;Synchronization-&gt;Automatic-&gt;Choose cloud&apos; in the main window&apos;s menu.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für 1 Ostrand eingeschaltet.
Diese Ostrand-Datei existiert jedoch nicht in Ihrem %1 Ordner.
</source>
        <translation>Automatic synchronization is switched on for 1 Ostrel.
However, this Ostrel file does not exist in your %1 folder.
</translation>
    </message>
    <message>
        <source>Die Cloud für die automatische Synchronisation wurde von %1 auf %2 geändert.</source>
        <translation>The cloud for automatic synchronization was changed from %1 to %2.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für %1 Rarovoriv eingeschaltet.
Diese Ostrand-Dateien existieren jedoch nicht in Ihrem %2 Ordner.
</source>
        <translation>Automatic synchronization is switched on for %1 diaries.
However, these Ostrel files do not exist in your %2 folder.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für %1 Rarovoriv eingeschaltet.
%2 dieser Ostrand-Dateien existieren nicht in Ihrem %3 Ordner.
</source>
        <translation>Automatic synchronization is switched on for %1 diaries.
%2 of these Ostrel files do not exist in your %3 folder.
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation läuft.</source>
        <translation>Automatic synchronization is running.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die automatische Synchronisation ausgeschaltet:
</source>
        <translation>Automatic synchronization was switched off for the following documents:
</translation>
    </message>
    <message>
        <source>Dateien verschieben</source>
        <translation>Moving files</translation>
    </message>
    <message>
        <source>Die Dateien werden verschoben.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The files are being moved.

Do not interrupt this operation and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>Cloud ändern</source>
        <translation>Change cloud</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 verschoben werden.
Verschieben Sie diese Dateien manuell.</source>
        <translation>Not all files could be moved from %1 into the new cloud folder %2.
Move these files manually.</translation>
    </message>
</context>
<context>
    <name>KAVBackupConfigDialog</name>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Data backup</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Number of backup files:</translation>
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
        <translation>Here you set the largest number of backup files that are made.
A new backup file is made whenever you save
the Ostrel.
It serves to restore earlier versions by
renaming the file extension.
The higher the number, the older the versions that can
be restored, but the more storage space is needed.
</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport</name>
    <message>
        <source>Die Daten werden gelesen...</source>
        <translation>Reading the data...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Daten werden gelesen... (%1)</source>
        <translation>Reading the data... (%1)</translation>
    </message>
    <message>
        <source>Die Daten für den Export konnten nicht gelesen werden.</source>
        <translation>The data for the export could not be read.</translation>
    </message>
    <message>
        <source>Die Daten enthalten Zeichen, die der Windows-Zeichensatz der CSV-Datei nicht darstellen kann:
%1

Soll die Datei im Format UTF-8 gespeichert werden, das alle Zeichen darstellt, oder sollen diese Zeichen durch &quot;?&quot; ersetzt werden?</source>
        <translation>The data contain characters that the Windows character set of the CSV file cannot represent:
%1

Should the file be saved as UTF-8, which represents every character, or should these characters be replaced by &quot;?&quot;?</translation>
    </message>
    <message>
        <source>Als UTF-8 speichern</source>
        <translation>Save as UTF-8</translation>
    </message>
    <message>
        <source>Zeichen ersetzen</source>
        <translation>Replace characters</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Datensätze.</source>
        <translation>The selection contains no records.</translation>
    </message>
    <message>
        <source>Wählen Sie die Datei für den Datenexport</source>
        <translation>Choose the file for the data export</translation>
    </message>
    <message>
        <source>Export-Dateien (*.csv)</source>
        <translation>Export files (*.csv)</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze exportiert.</source>
        <translation>%1 records were exported.</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Acceptances</name>
    <message>
        <source>Datenexport der Tabelle &apos;Abnahmen&apos;</source>
        <translation>Data export of the table &apos;Acceptances&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Attendees</name>
    <message>
        <source>Datenexport der Tabelle &apos;Anwesende Personen&apos;</source>
        <translation>Data export of the table &apos;Persons present&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Person present</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4AuxiliaryServices</name>
    <message>
        <source>Datenexport der Tabelle &apos;Zusatzleistungen&apos;</source>
        <translation>Data export of the table &apos;Additional services&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Concerns</name>
    <message>
        <source>Datenexport der Tabelle &apos;Bedenkenanmeldungen&apos;</source>
        <translation>Data export of the table &apos;Notices of concern&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Deficiencies</name>
    <message>
        <source>Datenexport der Tabelle &apos;Mängel&apos;</source>
        <translation>Data export of the table &apos;Defects&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Remedy</translation>
    </message>
    <message>
        <source>Bilderanzahl</source>
        <translation>Number of pictures</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Delays</name>
    <message>
        <source>Datenexport der Tabelle &apos;Verzüge&apos;</source>
        <translation>Data export of the table &apos;Delays&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Catch-up</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Deliveries</name>
    <message>
        <source>Datenexport der Tabelle &apos;Pläne und Dokumente&apos;</source>
        <translation>Data export of the table &apos;Plans and documents&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Received by</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Directives</name>
    <message>
        <source>Datenexport der Tabelle &apos;Weisungen&apos;</source>
        <translation>Data export of the table &apos;Directives&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Equipment</name>
    <message>
        <source>Datenexport der Tabelle &apos;Geräte und Maschinen&apos;</source>
        <translation>Data export of the table &apos;Equipment and machines&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Area of use</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Removal</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Idle time</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Reasons for idle time</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Material</name>
    <message>
        <source>Datenexport der Tabelle &apos;Baustoffe&apos;</source>
        <translation>Data export of the table &apos;Materials&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Work sequence</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Measures</name>
    <message>
        <source>Datenexport der Tabelle &apos;Wichtige Baumaßnahmen&apos;</source>
        <translation>Data export of the table &apos;Important construction measures&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>From (time)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>To (time)</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Obstructions</name>
    <message>
        <source>Datenexport der Tabelle &apos;Behinderungen&apos;</source>
        <translation>Data export of the table &apos;Obstructions&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Remedy</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4TelephoneNotices</name>
    <message>
        <source>Datenexport der Tabelle &apos;Telefonnotizen&apos;</source>
        <translation>Data export of the table &apos;Telephone notes&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>KAVCDataExportDialog</name>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
    <message>
        <source>Abnahmen.csv</source>
        <translation>Acceptances.csv</translation>
    </message>
    <message>
        <source>Anwesende Personen</source>
        <translation>Persons present</translation>
    </message>
    <message>
        <source>Anwesende Personen.csv</source>
        <translation>Persons present.csv</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Mängel.csv</source>
        <translation>Defects.csv</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Verzüge.csv</source>
        <translation>Delays.csv</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Behinderungen.csv</source>
        <translation>Obstructions.csv</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Important construction measures</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen.csv</source>
        <translation>Important construction measures.csv</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Directives</translation>
    </message>
    <message>
        <source>Weisungen.csv</source>
        <translation>Directives.csv</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional services</translation>
    </message>
    <message>
        <source>Zusatzleistungen.csv</source>
        <translation>Additional services.csv</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Telephone notes</translation>
    </message>
    <message>
        <source>Telefonnotizen.csv</source>
        <translation>Telephone notes.csv</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Notices of concern</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen.csv</source>
        <translation>Notices of concern.csv</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Baustoffe.csv</source>
        <translation>Materials.csv</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Plans and documents</translation>
    </message>
    <message>
        <source>Pläne und Dokumente.csv</source>
        <translation>Plans and documents.csv</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Geräte und Maschinen.csv</source>
        <translation>Equipment and machines.csv</translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Export tables</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Data selection</translation>
    </message>
    <message>
        <source>Daten aus aktuellem Baubericht</source>
        <translation>Data of the current report</translation>
    </message>
    <message>
        <source>Daten aller Bauberichte</source>
        <translation>Data of all reports</translation>
    </message>
    <message>
        <source>Nur Daten der Firma</source>
        <translation>Only data of the company</translation>
    </message>
    <message>
        <source>Daten ohne Firmenzuordnung</source>
        <translation>Data without a company</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>Tabelle für den Export auswählen</source>
        <translation>Choose the table to export</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>By company name</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>By date recorded</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>By remedy date</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>By catch-up date</translation>
    </message>
    <message>
        <source>Die Liste der Firmen konnte nicht gelesen werden.</source>
        <translation>The list of companies could not be read.</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>You have not chosen a company!</translation>
    </message>
</context>
<context>
    <name>KAVCellEditorDelegate</name>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation>You have entered an invalid value.</translation>
    </message>
    <message>
        <source>Die Pausen dürfen nicht länger als die Arbeitszeit sein.</source>
        <translation>The breaks must not be longer than the working time.</translation>
    </message>
    <message>
        <source>Der Stillstand darf nicht länger als die Einsatzzeit sein.</source>
        <translation>The downtime must not be longer than the operating time.</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Defect table</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.
Bitte ändern Sie die Beschreibung.</source>
        <translation>A defect with this description already exists.
Please change the description.</translation>
    </message>
</context>
<context>
    <name>KAVCloudCommands</name>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation>You have switched on synchronization with a mobile device for a document whose structure was extended.
To make sure that synchronization works without errors, you must install the latest version of the Ostrel app on the mobile device!
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für keine Datei eingeschaltet.</source>
        <translation>Automatic synchronization is not switched on for any file.</translation>
    </message>
    <message>
        <source>Sie können ein neues Ostrand von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Ostranddatei (.qk2), die Sie mit der App in die Cloud hochgeladen haben (Import-Export-Modus).

</source>
        <translation>You can synchronize a new Ostrel from another device in two ways:

1. You choose the Ostrel file (.qk2) that you uploaded into the cloud with the app (import-export mode).

</translation>
    </message>
    <message>
        <source>2. Sie wählen die Austauschdatei (.qkz), die Sie aus der App per Cloud exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Ostrand mit den vorhandenen Inhalten erstellt und für künftige automatische Synchronisationen angemeldet.</source>
        <translation>2. You choose the exchange file (.qkz) that you exported from the app through the cloud (report export mode).

In both cases a new Ostrel with the existing contents is created on this computer and registered for future automatic synchronizations.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2 *.qkz)</source>
        <translation>Ostrel (*.qk2 *.qkz)</translation>
    </message>
    <message>
        <source>Cloud Fehler</source>
        <translation>Cloud error</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei aus dem Cloud-Ordner %1 wählen.
Der Vorgang wird abgebrochen.</source>
        <translation>You must choose a file from the cloud folder %1.
The operation is canceled.</translation>
    </message>
    <message>
        <source>Cloud ändern</source>
        <translation>Change cloud</translation>
    </message>
    <message>
        <source>%1 wird jetzt als Cloud verwendet.
Sie können die automatische Synchronisation für Ihre Rarovoriv über &apos;Synchronisation-&gt;Automatisch&apos; einschalten.
</source>
        <translation>%1 is now used as the cloud.
You can switch on automatic synchronization for your diaries through &apos;Synchronization-&gt;Automatic&apos;.
</translation>
    </message>
</context>
<context>
    <name>KAVCloudFolders</name>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Sie haben noch keine Cloud für die automatische Synchronisation ausgewählt.
Sie wählen eine Cloud aus, indem Sie im Hauptfenster-Menü auf &apos;Synchronisation-&gt;Automatisch-&gt;Cloud auswählen&apos; klicken.
</source>
        <translation>You have not chosen a cloud for automatic synchronization yet.
You choose a cloud by clicking &apos;Synchronization-&gt;Automatic-&gt;Choose cloud&apos; in the main window&apos;s menu.
</translation>
    </message>
    <message>
        <source>Der Cloud-Ordner %1 exisitert nicht.
Automatische Synchronisation ist nicht möglich.
</source>
        <translation>The cloud folder %1 does not exist.
Automatic synchronization is not possible.
</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Dropbox error</translation>
    </message>
    <message>
        <source>Ihr Dropbox-Ordner konnte nicht ermiittelt werden.
Installieren Sie die Dropbox-Software erneut. Falls der Fehler dadurch nicht behoben wird, wenden Sie sich an den Support.</source>
        <translation>Your Dropbox folder could not be determined.
Install the Dropbox software again. If that does not remove the error, contact support.</translation>
    </message>
    <message>
        <source>Google Drive Fehler</source>
        <translation>Google Drive error</translation>
    </message>
    <message>
        <source>Der Google Drive Unterordner %1 konnte nicht angelegt werden. Überprüfen Sie Ihre Schreibrechte auf den Ordner %2.
Die automatische Synchronisation ist nicht möglich.</source>
        <translation>The Google Drive subfolder %1 could not be created. Check your write permission on the folder %2.
Automatic synchronization is not possible.</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>The file %1 %2</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Dropbox authorization error</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Tarvelo-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>The Dropbox authorization of the Tarvelo software was not carried out.
The operation is canceled.</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Tarvelo-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>The Dropbox authorization of the Tarvelo software was aborted with the following error: 

Error: %1 - %2</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox authorization</translation>
    </message>
    <message>
        <source>Warte auf den Dropbox-Unterordner ...</source>
        <translation>Waiting for the Dropbox subfolder ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Tarvelo-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>Synchronization cannot be switched on for this document,
because the Dropbox subfolder for exchanging the Tarvelo files does not yet
exist in your Dropbox folder.

Repeat the operation as soon as the Dropbox software has updated your Dropbox folder.</translation>
    </message>
    <message>
        <source>Der Cloud-Ordner %1 fehlt: neu verbinden?
Zum Verbinden wird Ihr Internet-Browser mit der Dropbox-Autorisierung geöffnet.
Fehlt der Ordner nur kurz (etwa während die Dropbox-Software startet), wählen Sie &quot;Abbrechen&quot; und versuchen Sie es später erneut.</source>
        <translation>The cloud folder %1 is missing: connect again?
To connect, your web browser opens with the Dropbox authorization.
If the folder is missing only for a moment (for example while the Dropbox software starts), choose &quot;Cancel&quot; and try again later.</translation>
    </message>
    <message>
        <source>Neu verbinden</source>
        <translation>Connect again</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um über Dropbox synchronisieren zu können, müssen Sie sich auf </source>
        <translation>No Dropbox folder was found on your system!
To synchronize through Dropbox, you must register at </translation>
    </message>
    <message>
        <source> registrieren und die Dropbox-Software installieren.
</source>
        <translation> and install the Dropbox software.
</translation>
    </message>
    <message>
        <source>Dropbox Software herunterladen</source>
        <translation>Download the Dropbox software</translation>
    </message>
    <message>
        <source>Der Google Drive Ordner auf Ihrem System konnte nicht ermittelt werden.
Um über Google Drive synchronisieren zu können, müssen Sie sich ein Google Drive Konto erstellen und die Google Drive Software &apos;Backup and Sync&apos; auf Ihrem Computer installieren.</source>
        <translation>The Google Drive folder on your system could not be determined.
To synchronize through Google Drive, you must create a Google Drive account and install the Google Drive software &apos;Backup and Sync&apos; on your computer.</translation>
    </message>
    <message>
        <source>Google Drive Software herunterladen</source>
        <translation>Download the Google Drive software</translation>
    </message>
</context>
<context>
    <name>KAVCloudSelectDialog</name>
    <message>
        <source>Cloud ändern</source>
        <translation>Change cloud</translation>
    </message>
    <message>
        <source>Cloud wählen</source>
        <translation>Choose cloud</translation>
    </message>
    <message>
        <source>Wählen Sie die Cloud für die automatische Synchronisation:</source>
        <translation>Choose the cloud for automatic synchronization:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sie haben keine Cloud ausgewählt.
</source>
        <translation>You have not chosen a cloud.
</translation>
    </message>
    <message>
        <source>%1 kann nicht als Cloud verwendet werden, da der %1 Ordner nicht gefunden werden konnte.
Installieren Sie die %1 Software auf Ihrem PC.
</source>
        <translation>%1 cannot be used as the cloud, because the %1 folder could not be found.
Install the %1 software on your PC.
</translation>
    </message>
    <message>
        <source>%1 kann nicht als Cloud verwendet werden, da der %1 Ordner %2 nicht gefunden werden konnte.
Installieren Sie die %1 Software auf Ihrem PC.
</source>
        <translation>%1 cannot be used as the cloud, because the %1 folder %2 could not be found.
Install the %1 software on your PC.
</translation>
    </message>
    <message>
        <source>Sie haben die Cloud für die automatische Synchronisation geändert.
Diese Änderung gilt für ALLE Dateien, die automatisch synchronisiert werden.
Die Dateien werden in die gewählte Cloud verschoben und stehen anschließend zur Synchronisation über %1 zur Verfügung.

Wichtig:
Sie müssen alle an der automatischen Synchronisation beteiligten Geräte auf die Cloud %1 umstellen!
</source>
        <translation>You have changed the cloud for automatic synchronization.
This change applies to ALL files that are synchronized automatically.
The files are moved into the chosen cloud and are then available for synchronization through %1.

Important:
You must switch all devices taking part in automatic synchronization to the cloud %1!
</translation>
    </message>
    <message>
        <source>Cloud wechseln</source>
        <translation>Change cloud</translation>
    </message>
    <message>
        <source>Der %1 Ordner wurde nicht gefunden.
Die %1 Dateien können daher nicht in den %2 Ordner verschoben werden.
</source>
        <translation>The %1 folder was not found.
The %1 files can therefore not be moved into the %2 folder.
</translation>
    </message>
    <message>
        <source>%1 ist jetzt als Cloud für die automatische Synchronisation eingerichtet.</source>
        <translation>%1 is now set up as the cloud for automatic synchronization.</translation>
    </message>
</context>
<context>
    <name>KAVCompanyDialog</name>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Add person involved in the construction</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Add person involved / contractor</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Add trade / contractor</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Trade:</translation>
    </message>
</context>
<context>
    <name>KAVCompanyDialogClass</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Add trade / contractor</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Add person involved in the construction</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Add trade/contractor</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Trade:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVCompanyImportOvxDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Trades/contractors</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Start the import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Company import</translation>
    </message>
    <message>
        <source>Das Ostrand wird gerade von %1 auf %2 bearbeitet. Importiert werden die Adressen, die zuletzt darin gespeichert wurden.
Fortsetzen?</source>
        <translation>The Ostrel is being edited by %1 on %2. The addresses last saved in it are imported.
Continue?</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Error opening the import database:
%1</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>The company list of the import database is empty.</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Table company missing</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Table company invalid</translation>
    </message>
    <message>
        <source>Die Firmen konnten nicht aus der Datei gelesen werden.</source>
        <translation>The companies could not be read from the file.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>You have not chosen any records to import</translation>
    </message>
    <message>
        <source>Die Firmen wurden nicht importiert.</source>
        <translation>The companies have not been imported.</translation>
    </message>
</context>
<context>
    <name>KAVCompanyImportSelectDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Import target</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Add the imported addresses to the list of persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / contractors</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Add the imported addresses to the list of trades / contractors</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Both lists (assign by hand)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>In the table, assign the fields of the import file to the fields of the company list.</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: </source>
        <translation>Record shown from the import file: </translation>
    </message>
    <message>
        <source>|&lt;&lt;</source>
        <translation>|&lt;&lt;</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Start the import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Record shown from the import file: %1</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>do not assign</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>wrong assignment of the fields</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>You have not chosen any fields of the company list!</translation>
    </message>
    <message>
        <source>Die Firmen wurden nicht importiert.</source>
        <translation>The companies have not been imported.</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Import of addresses</translation>
    </message>
</context>
<context>
    <name>KAVCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Das Ostrand verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>The Ostrel keeps the addresses in two separate lists: a list of trades for the contractors doing the work and a list of the other parties involved. When importing you must decide into which list the new entries go.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Select all addresses: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / contractors</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Start the import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>do not import</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Person involved in the construction</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Trade/contractor</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Type/trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Import-Ziel</source>
        <translation>Import target</translation>
    </message>
    <message>
        <source>Die Firmen wurden nicht importiert.</source>
        <translation>The companies have not been imported.</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Import of addresses</translation>
    </message>
</context>
<context>
    <name>KAVCompanyListImport</name>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>%1 addresses have been added to the company list.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Texts of %1 address fields were shortened because they were too long for the company list.</translation>
    </message>
</context>
<context>
    <name>KAVCompleterSync</name>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Error synchronizing the auto-completion texts</translation>
    </message>
    <message>
        <source>Die Datei %1</source>
        <translation>The file %1</translation>
    </message>
    <message>
        <source>Die Austausch-Datei für Autovervollständigen-Texte
%1
konnte nicht geschrieben werden.
%2</source>
        <translation>The exchange file for auto-completion texts
%1
could not be written.
%2</translation>
    </message>
    <message>
        <source>Die Austausch-Datei für Autovervollständigen-Texte
%1
konnte nicht gelöscht werden.
%2</source>
        <translation>The exchange file for auto-completion texts
%1
could not be deleted.
%2</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Error reading the exchange file for auto-completion texts
%1:
%2

The auto-completion texts could not be synchronized.</translation>
    </message>
</context>
<context>
    <name>KAVCompleterTextEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>This function inserts automatically the 
texts entered in this field so far.</translation>
    </message>
    <message>
        <source>Autotexte</source>
        <translation>Auto texts</translation>
    </message>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld eingetragen wurden.
Für dieses Feld stehen noch keine gespeicherten Eingaben zur Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in diesem Feld zur Auswahl angeboten.

Sie können Ihre Textblöcke auch löschen, ändern, oder manuell neue Texte hinzufügen.
</source>
        <translation>This function inserts automatically the texts entered in this field so far.
No saved entries are available for this field yet. As soon as text has been entered once, it is offered for choice in this field in future reports.

You can also delete or change your text blocks, or add new texts by hand.
</translation>
    </message>
    <message>
        <source>Autotexte bearbeiten</source>
        <translation>Edit auto texts</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
</context>
<context>
    <name>KAVDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Choose date</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>Lang-Format zum Generieren eines Datum-Strings</comment>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>d.M.yy</source>
        <comment>Kurz-Format zum Parsen eines Datum-Strings</comment>
        <translation>M/d/yy</translation>
    </message>
    <message>
        <source>d.M.yyyy</source>
        <comment>Lang-Format zum Parsen eines Datum-Strings</comment>
        <translation>M/d/yyyy</translation>
    </message>
    <message>
        <source>Format-Fehler</source>
        <translation>Format error</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>The date entered is not correct. Please use the format MM/DD/YYYY!</translation>
    </message>
</context>
<context>
    <name>KAVDeficiencyAssignDialog</name>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Assign pictures to a defect</translation>
    </message>
    <message>
        <source>
Sie können die importierten Bilder einem Mangel zuordnen.
Wählen Sie dazu einen Mangel aus der Liste und klicken Sie auf &apos;Bilder dem Mangel zuordnen&apos;.
Klicken Sie auf &apos;Abbrechen&apos;, um die importierten Bilder keinem Mangel zuzuordnen.
</source>
        <translation>
You can assign the imported pictures to a defect.
To do so, choose a defect from the list and click &apos;Assign pictures to the defect&apos;.
Click &apos;Cancel&apos; to assign the imported pictures to no defect.
</translation>
    </message>
    <message>
        <source>
Wählen Sie den Mangel aus, dem die Bilder zugeordnet werden sollen.
</source>
        <translation>
Choose the defect the pictures are to be assigned to.
</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Bilder dem Mangel zuordnen</source>
        <translation>Assign pictures to the defect</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mängel im Bericht:</source>
        <translation>Defects in the report:</translation>
    </message>
    <message>
        <source>Sie haben keinen Mangel ausgewählt.</source>
        <translation>You have not chosen a defect.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>
Beschreibung:
</source>
        <translation>
Description:
</translation>
    </message>
    <message>
        <source>
Raumname: </source>
        <translation>
Room name: </translation>
    </message>
    <message>
        <source>
Raumbuch-Nr.: </source>
        <translation>
Room schedule no.: </translation>
    </message>
    <message>
        <source>
Firma: </source>
        <translation>
Company: </translation>
    </message>
    <message>
        <source>
Frist: </source>
        <translation>
Deadline: </translation>
    </message>
    <message>
        <source>
Anzahl Bilder: </source>
        <translation>
Number of pictures: </translation>
    </message>
</context>
<context>
    <name>KAVDocument</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Die temporäre Datei konnte nicht angelegt werden.</source>
        <translation>The temporary file could not be created.</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Database initialization failed.</translation>
    </message>
    <message>
        <source>Neues Ostrand</source>
        <translation>New Ostrel</translation>
    </message>
    <message>
        <source>Tarvelo</source>
        <translation>Tarvelo</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>www.tarvelo.de</source>
        <translation>www.tarvelo.de</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Site management</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Architect</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Restroom</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Hallway</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Stairwell</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>B-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>GF-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>UF-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>AT-001</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.
Der letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.</source>
        <translation>The last editing of the Ostrel file was not finished properly.
The last state of editing is opened. Save the file if you want to keep this state.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein Ostrand-Bautagebuch und kann nicht geöffnet werden.</source>
        <translation>The file
%1
is not an Ostrel construction diary and cannot be opened.</translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
</source>
        <translation>The internal structure of the database is damaged.
If you go on working with this database, data may be lost!
</translation>
    </message>
    <message>
        <source>Es existieren keine Backup-Dateien. </source>
        <translation>There are no backup files. </translation>
    </message>
    <message>
        <source>Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
Ansonsten öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser Datei weiter.</source>
        <translation>If you have backup copies of this file, restore them.
Otherwise open the damaged file, copy the master data into a new file and go on working with that file.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien sind ebenfalls beschädigt. </source>
        <translation>The backup files are damaged as well. </translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zur Bearbeitung eines Bautagebuchs und kann nicht als Ziel zum Speichern gewählt werden.</source>
        <translation>The file
%1
belongs to the editing of a construction diary and cannot be chosen as the target for saving.</translation>
    </message>
    <message>
        <source>Die nicht abgeschlossene Bearbeitung des Bautagebuchs von
User: %1
Computer: %2
wurde unter
%3
gesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.</source>
        <translation>The unfinished editing of the construction diary by
User: %1
Computer: %2
was saved as
%3
The file is opened as last saved.</translation>
    </message>
    <message>
        <source>Unter diesem Namen steht bereits eine Datei.</source>
        <translation>A file already exists under this name.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die angehängten Dokumente der nicht abgeschlossenen Bearbeitung konnten nicht unter
%1
gesichert werden.</source>
        <translation>The attached documents of the unfinished editing could not be saved as
%1</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Table %1 missing</translation>
    </message>
    <message>
        <source>Der Ordner für die Bilddateien des Dokuments konnte nicht angelegt werden.
Bilder können nicht als Dateien bereitgestellt werden.</source>
        <translation>The folder for the picture files of the document could not be created.
Pictures cannot be provided as files.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>File warning</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>You are opening a document that was created with an earlier version of the program.
If you save the document, it is saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>The sample project cannot be saved.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was created with an earlier version of the program.
If you save the document now, it is saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.</source>
        <translation>Several pictures have been deleted.</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.</source>
        <translation>Several dictations have been deleted.</translation>
    </message>
    <message>
        <source>

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>

Deleting data fragments the database file.
Cleaning up the database arranges the table data contiguously and reorganizes the structure of the database file.
This can reduce the file size, sometimes considerably.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Dokumente Datenbank.</source>
        <translation>Error copying the documents database.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.</source>
        <translation>The file
%1
could not be deleted.</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>BCC</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Type/trade</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Person present</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Day&apos;s work</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Breaks</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>From (time)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>To (time)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Work sequence</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Received by</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Area of use</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Removal</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Idle time</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Reasons for idle time</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Catch-up</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Remedy</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Defect description</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank konnte nicht geändert werden.</source>
        <translation>The documents database could not be changed.</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Database error documents database</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-DB</source>
        <translation>Database error documents DB</translation>
    </message>
</context>
<context>
    <name>KAVDocumentBackups</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>Folder %1 
for saving the settings could not be created!</translation>
    </message>
</context>
<context>
    <name>KAVDocumentImages</name>
    <message>
        <source>Das Bild ließ sich nicht als JPEG speichern.</source>
        <translation>The picture could not be saved as JPEG.</translation>
    </message>
</context>
<context>
    <name>KAVDocumentModels</name>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Invalid site report number </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>You cannot add a site report with a report number greater than 99999.
Reduce the highest report number or create a new file.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>The number %1 is already used in the preceding file %2!
Use the number anyway?</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>New address list</translation>
    </message>
    <message>
        <source>Die Anweisung konnte nicht vorbereitet werden.</source>
        <translation>The statement could not be prepared.</translation>
    </message>
    <message>
        <source>Unbekannte Tabelle.</source>
        <translation>Unknown table.</translation>
    </message>
    <message>
        <source>Unbekannte Spalte %1.</source>
        <translation>Unknown column %1.</translation>
    </message>
    <message>
        <source>Für die neue Zeile konnte keine Id vergeben werden.</source>
        <translation>No id could be assigned to the new row.</translation>
    </message>
    <message>
        <source>Nichts zu schreiben.</source>
        <translation>Nothing to write.</translation>
    </message>
    <message>
        <source>Die Zeile %1 der Tabelle %2 gibt es nicht.</source>
        <translation>Row %1 of table %2 does not exist.</translation>
    </message>
</context>
<context>
    <name>KAVDocumentTransactions</name>
    <message>
        <source>Die Änderungen konnten nicht in die Datei geschrieben werden.</source>
        <translation>The changes could not be written to the file.</translation>
    </message>
    <message>
        <source>Ein Schritt der Bearbeitung ist fehlgeschlagen.</source>
        <translation>A step of the editing failed.</translation>
    </message>
</context>
<context>
    <name>KAVDocumentUpgrade</name>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Table %1 missing</translation>
    </message>
    <message>
        <source>Tabelle %1: Spalte %2 fehlt</source>
        <translation>Table %1: column %2 missing</translation>
    </message>
    <message>
        <source>Das Dokument konnte nicht in das aktuelle Dateiformat umgestellt werden.</source>
        <translation>The document could not be converted to the current file format.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation>You are opening a document that was created with an earlier version of the program.
The structure of the document is now being extended.

If you save the document, it is saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

Synchronization with a mobile device is switched on for this document.
To make sure the synchronization works without errors, you must install the newest version of the Ostrel app on the mobile device!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation>You are opening a document that was created with an earlier version of the program.
The structure of the document is now being extended.

If you save the document, it is saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

If you want to synchronize the document with a mobile device, you must install the newest version of the Ostrel app on the mobile device!
</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>File warning</translation>
    </message>
    <message>
        <source>Die Daten des Dokuments konnten nicht berichtigt werden.</source>
        <translation>The document&apos;s data could not be corrected.</translation>
    </message>
</context>
<context>
    <name>KAVDropboxAuthorizationDialog</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox authorization</translation>
    </message>
    <message>
        <source>Sie müssen die Tarvelo-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Anschließend erhalten Sie einen Code.
Kopieren Sie diesen Code in das Eingabefeld unten und klicken Sie auf &apos;Autorisierung abschließen&apos;.

Dropbox wird dann einen Unterordner für den Austausch der Tarvelo-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.
</source>
        <translation>You must authorize the Tarvelo software for your Dropbox once.
Your web browser now opens and you are asked to authorize the software.
You then receive a code.
Copy this code into the field below and click &apos;Complete authorization&apos;.

Dropbox will then create a subfolder for exchanging the Tarvelo files
with a mobile device (smartphone, tablet PC, notebook).
</translation>
    </message>
    <message>
        <source>Dropbox-Code hier eingeben:</source>
        <translation>Enter the Dropbox code here:</translation>
    </message>
    <message>
        <source>Autorisierung abschließen</source>
        <translation>Complete authorization</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sie haben keinen Autorisierungs-Code eingegeben!</source>
        <translation>You have not entered an authorization code!</translation>
    </message>
</context>
<context>
    <name>KAVDropboxClient</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox authorization</translation>
    </message>
    <message>
        <source>Warte auf die Antwort von Dropbox ...</source>
        <translation>Waiting for the reply from Dropbox ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVEntryDateWidgetClass</name>
    <message>
        <source>KAVEntryDateWidget</source>
        <translation>KAVEntryDateWidget</translation>
    </message>
</context>
<context>
    <name>KAVEntryInsertDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Assign number</translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Enter the new site report number</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Index (optional):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVEntryListWidgetClass</name>
    <message>
        <source>KAVEntryListWidget</source>
        <translation>KAVEntryListWidget</translation>
    </message>
</context>
<context>
    <name>KAVEntryNumberDialogClass</name>
    <message>
        <source>Nummer vergeben</source>
        <translation>Assign number</translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Assign a new site report number here if you wish.</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Index (optional):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVEntrySelectorWidget4Audio</name>
    <message>
        <source>Die Diktate der gewählten Berichte konnten nicht bearbeitet werden.</source>
        <translation>The dictations of the chosen reports could not be processed.</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Manage dictations</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Please choose the site reports whose dictations are to be exported / deleted.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Current daily site report</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily site reports</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Certain daily site reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>only completed dictations</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Export dictations</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>export the chosen dictations in mp3 format</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Delete dictations</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>delete the chosen dictations</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Progress_dictation</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>You have not chosen a daily site report!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>A file
%1
already exists in the target folder.
Replace the file?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error exporting the file
%1</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>%1 dictations have been exported.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>%1 dictations have been deleted.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>%1 dictations have been deleted.

Deleting data fragments the database file.
Cleaning up the database arranges the table data contiguously and reorganizes the structure of the database file.
This can reduce the file size, sometimes considerably.
Your changes are saved while the database is cleaned up.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Choose daily site reports</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please choose the daily site reports here:</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily site report</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily site reports</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>All completed daily site reports</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>All drafts</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Certain daily site reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVEntryWidget</name>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>Once you complete the report, you can no longer make changes to it.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report contains a pending dictation. This dictation is deleted when the report is completed.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report contains a completed dictation. This dictation is deleted when the report is completed.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report contains a dictation. This dictation is deleted when the report is completed.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> Continue?</translation>
    </message>
    <message>
        <source>Der Zustand des Diktats konnte nicht gelesen werden.</source>
        <translation>The state of the dictation could not be read.</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Complete report</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht abgeschlossen werden.</source>
        <translation>The report could not be completed.</translation>
    </message>
    <message>
        <source>Die Änderungen konnten nicht in die Datei geschrieben werden.</source>
        <translation>The changes could not be written to the file.</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Delete report</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>You cannot delete a completed report!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>Do you really want to delete the report?</translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation>Change author</translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht abgeschlossen ist.</source>
        <translation>You cannot change the author of report %1 because the report is completed.</translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht auf einem mobilen Gerät erstellt wurde.</source>
        <translation>You cannot change the author of report %1 because the report was created on a mobile device.</translation>
    </message>
    <message>
        <source>Autor des Berichts ändern</source>
        <translation>Change the author of the report</translation>
    </message>
    <message>
        <source>Ändern Sie hier den Autor des Berichts %1.</source>
        <translation>Change the author of report %1 here.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Der Autor des Berichts konnte nicht geändert werden.</source>
        <translation>The author of the report could not be changed.</translation>
    </message>
    <message>
        <source>Geben Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors ein. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation>Enter the user ID (at most 2 characters) of the current author here. The user ID is entered automatically in new reports.</translation>
    </message>
    <message>
        <source>Ändern Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation>Change the user ID (at most 2 characters) of the current author here. The user ID is entered automatically in new reports.</translation>
    </message>
    <message>
        <source>Benutzer-ID ändern</source>
        <translation>Change user ID</translation>
    </message>
    <message>
        <source>Benutzer-ID:</source>
        <translation>User ID:</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>The number %1 is already taken!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>The number %1 is already used in the preceding file %2!
Use the number anyway?</translation>
    </message>
    <message>
        <source>Der neue Bericht konnte nicht angelegt werden.</source>
        <translation>The new report could not be created.</translation>
    </message>
    <message>
        <source>Der neue Bericht konnte nicht eingefügt werden.</source>
        <translation>The new report could not be inserted.</translation>
    </message>
    <message>
        <source>Die Nummer des Berichts konnte nicht geändert werden.</source>
        <translation>The number of the report could not be changed.</translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Weather cloud cover</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Weather precipitation</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Weather wind</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Interventions</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>The report could not be saved.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Do you really want to discard the changes?</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Dictation on progress</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (site report %1)</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Audio player</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>The audio player could not be initialized.</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Synchronisieren gespeichert!
Synchronisieren fortsetzen?</source>
        <translation>The file is saved before synchronizing!
Continue synchronizing?</translation>
    </message>
    <message>
        <source>Es liegen keine Importdateien vor.</source>
        <translation>There are no import files.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Project: %0, site report %1 of %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Project: %0, site report %1 of %2&lt;br&gt;Report made by: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;No report chosen.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 persons</translation>
    </message>
    <message>
        <source>Fendrix Projekt (*.fxp)</source>
        <translation>Fendrix project (*.fxp)</translation>
    </message>
    <message>
        <source>Datei erstellen</source>
        <translation>Create file</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Sie können das aktuelle Dokument nicht mit dem ausgewählten Fendrix Projekt verbinden, da dieses Projekt bereits mit einem anderen Ostrand verbunden ist.
Ein Wechsel dieser Verbindung ist nicht möglich, da dies zu einem inkonsistenten Datenbestand in dem Fendrix Projekt führen würde.</source>
        <translation>You cannot connect the current document to the selected Fendrix project, because this project is already connected to another Ostrel.
This connection cannot be changed, because that would make the data of the Fendrix project inconsistent.</translation>
    </message>
    <message>
        <source>

Falls Sie die Ostrand-Datei umbenannt oder in einen anderen Ordner verschoben haben, gehen Sie folgendermaßen vor:
1. Starten Sie den Fendrix über das Desktop-Icon.
2. Öffnen Sie das Fendrix Projekt %1.
3. Starten Sie den Ostrand-Import.
4. Wählen Sie die umbenannte/verschobene Ostrand-Datei aus.
5. Speichern Sie das Fendrix Projekt.
6. Klicken Sie erneut auf &apos;Tarvelo Fendrix&apos;</source>
        <translation>

If you renamed the Ostrel file or moved it to another folder, proceed as follows:
1. Start Fendrix from the desktop icon.
2. Open the Fendrix project %1.
3. Start the Ostrel import.
4. Select the renamed/moved Ostrel file.
5. Save the Fendrix project.
6. Click &apos;Tarvelo Fendrix&apos; again</translation>
    </message>
    <message>
        <source>Fendrix-Projektdatei wählen</source>
        <translation>Choose Fendrix project file</translation>
    </message>
    <message>
        <source>&lt;p&gt;Es wurde keine Installation der Tarvelo Fendrix Software gefunden.&lt;/p&gt;&lt;p&gt;Bitte installieren Sie die Tarvelo Fendrix Software.&lt;br&gt;Sie können die Software &lt;a href=&quot;https://www.tarvelo.example/fendrix&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;hier&lt;/span&gt;&lt;/a&gt; als Freeware herunterladen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No installation of the Tarvelo Fendrix software was found.&lt;/p&gt;&lt;p&gt;Please install the Tarvelo Fendrix software.&lt;br&gt;You can download the software as freeware &lt;a href=&quot;https://www.tarvelo.example/fendrix&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;here&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert nicht.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Das Fendrix Projekt konnte nicht geöffnet werden.
</source>
        <translation>The Fendrix project could not be opened.
</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>The file could not be opened because it is being edited by
User: %1
Computer: %2
since %3 %4.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Database being edited</translation>
    </message>
    <message>
        <source>

Das Fendrix Programm, das die Datei geöffnet hat, läuft nicht mehr.
Soll der Fendrix trotzdem gestartet werden?</source>
        <translation>

The Fendrix program that opened the file is no longer running.
Start Fendrix anyway?</translation>
    </message>
    <message>
        <source>Trotzdem starten</source>
        <translation>Start anyway</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Starten des Tarvelo Fendrixs ist für das Musterprojekt nicht möglich.</source>
        <translation>Tarvelo Fendrix cannot be started for the sample project.</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, bevor Sie eine Verbindung zum Tarvelo Fendrix erstellen.</source>
        <translation>The document has not been saved yet.
You must save the document before you connect it to Tarvelo Fendrix.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrel (*.qk2)</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>The document file was not found!</translation>
    </message>
    <message>
        <source>Zuordnung der zum Ostrand gehörigen Fendrix-Projektdatei (.fxp):
Klicken Sie auf &apos;Neues Projekt erstellen&apos;, um eine neue Fendrix-Projektdatei zu erstellen.
Klicken Sie auf &apos;Projekt zuordnen&apos;, um dem Ostrand eine bestehende Fendrix-Projektdatei zuzuordnen.
</source>
        <translation>Link of the Fendrix project file (.fxp) belonging to the Ostrel:
Click &apos;Create new project&apos; to create a new Fendrix project file.
Click &apos;Link project&apos; to link an existing Fendrix project file to the Ostrel.
</translation>
    </message>
    <message>
        <source>Neues Projekt erstellen</source>
        <translation>Create new project</translation>
    </message>
    <message>
        <source>Projekt zuordnen</source>
        <translation>Link project</translation>
    </message>
    <message>
        <source>Dateinamen der neuen Fendrix-Projektdatei wählen</source>
        <translation>Choose the file name of the new Fendrix project file</translation>
    </message>
    <message>
        <source>Die dem Ostrand zugeordnete Fendrix-Projektdatei %1 wurde gelöscht, umbenannt oder in einen anderen Ordner verschoben.
Falls die Fendrix-Projektdatei gelöscht wurde, klicken Sie auf &apos;Zuordnung aufheben&apos;.
Falls die Fendrix-Projektdatei umbenannt oder verschoben wurde, klicken Sie auf &apos;Projekt neu zuordnen&apos;.
Wählen Sie anschließend die Fendrix-Projektdatei aus.
</source>
        <translation>The Fendrix project file %1 linked to the Ostrel has been deleted, renamed or moved to another folder.
If the Fendrix project file was deleted, click &apos;Remove link&apos;.
If the Fendrix project file was renamed or moved, click &apos;Link project again&apos;.
Then select the Fendrix project file.
</translation>
    </message>
    <message>
        <source>Zuordnung aufheben</source>
        <translation>Remove link</translation>
    </message>
    <message>
        <source>Projekt neu zuordnen</source>
        <translation>Link project again</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect pictures</translation>
    </message>
</context>
<context>
    <name>KAVEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Daily site report</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Save change</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Complete report</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Construction progress</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Day&apos;s data:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Date of the site inspection</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Start of the site inspection</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>End of the site inspection</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Weather:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Cloud cover</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Precipitation:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Precipitation</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Humidity:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Wind:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Time of measurement:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Time of the measurement</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Acceptances:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Companies concerned by an acceptance</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation>Click to play a dictation recorded with the app for mobile devices</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Click to edit photos</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Click to make a sketch</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Enter the progress here</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Special incidents:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Enter other incidents here</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Persons present:</translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation>Present &quot;persons involved in the construction&quot;</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Site staffing:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Print site staffing timesheets</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Companies present on site</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Startet den Tarvelo Fendrix, wo die Mängel in Plänen verortet und mit Status, Fristen, Prioritäten und Fotos versehen werden und verwaltet werden können.&lt;br&gt;Wenn im Fendrix der automatische Import für dieses Ostrand eingeschaltet ist, werden die Mängel automatisch exportiert und aktualisiert.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Starts Tarvelo Fendrix, where the defects are located on plans, given status, deadlines, priorities and photos, and managed.&lt;br&gt;If automatic import for this Ostrel is switched on in Fendrix, the defects are exported and updated automatically.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tarvelo Fendrix</source>
        <translation>Tarvelo Fendrix</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Print defect list</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>company-related defects in the work</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Print list of delays</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Companies in delay</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Obstructions:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Print list of obstructions</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Companies affected by an obstruction</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Construction sequence</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Important construction measures:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Print list of important construction measures</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Enter construction measures</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Directives:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Print list of directives</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Directive / cease-and-desist request</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Interventions in structures:</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Enter structural interventions here</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Additional orders:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Print list of additional services</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Telephone notes:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Payment agreement</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Record telephone calls here</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Notices of concern:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Other notes:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Concerns raised by companies</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materials:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Print list of materials</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Enter materials here</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Click when test specimens have been made</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Test specimens made.</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Designation, date, component, construction section, requirements and date of the results: &lt;br&gt;see copy of the attached site note (original on site).</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Plans and documents</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Handover of plans and documents:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Print list of plans and documents handed over</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Enter plan deliveries here</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machines:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Print list of equipment and machines</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Enter equipment and machines here</translation>
    </message>
</context>
<context>
    <name>KAVExchangeCommands</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error while opening the file
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Synchronization error</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file %1 cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Choose exchange file</translation>
    </message>
    <message>
        <source>Austauschdatei (*.qkz)</source>
        <translation>Exchange file (*.qkz)</translation>
    </message>
    <message>
        <source>Austauschdatei von externem Gerät</source>
        <translation>Exchange file from an external device</translation>
    </message>
    <message>
        <source>Zum Importieren von Austauschdateien von externen USB-Geräten gehen Sie bitte wie folgt vor:
Kopieren Sie die Austauschdatei auf Ihre Festplatte und importieren Sie die kopierte Datei wie zuvor.
Oder schließen Sie das Programm und starten Sie den Import direkt vom USB-Gerät durch Doppelklick auf die Datei im Dateimanager Ihres Betriebssystems.
</source>
        <translation>To import exchange files from external USB devices, please proceed as follows:
Copy the exchange file onto your hard disk and import the copied file as before.
Or close the program and start the import directly from the USB device by double-clicking the file in the file manager of your operating system.
</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Manual synchronization</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.
Soll die Ostrand-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Ostrel file %1.
Should the Ostrel file be opened now to import the exchange file?</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält weder Firmendaten noch Projektdaten.

</source>
        <translation>The chosen exchange file contains neither company data nor project data.

</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält keine Projektdaten.

</source>
        <translation>The chosen exchange file contains no project data.

</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält keine Firmendaten.

</source>
        <translation>The chosen exchange file contains no company data.

</translation>
    </message>
    <message>
        <source>Möchten Sie die Austauschdatei dennoch importieren?</source>
        <translation>Do you still want to import the exchange file?</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Ostrand?
Oder möchten Sie ein mit der App erstelltes Ostrand erstmals importieren?</source>
        <translation>Does this import belong to an Ostrel that exists on this computer?
Or do you want to import an Ostrel made with the app for the first time?</translation>
    </message>
    <message>
        <source>Vorhandenes Ostrand auswählen</source>
        <translation>Choose an existing Ostrel</translation>
    </message>
    <message>
        <source>Neues Ostrand von App importieren</source>
        <translation>Import a new Ostrel from the app</translation>
    </message>
    <message>
        <source>Ostrand-Datei wählen</source>
        <translation>Choose Ostrel file</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrel (*.qk2)</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>You must choose a file named %1.
Choose the file again?
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>In the following dialog, choose the folder in which you want to save the document.</translation>
    </message>
    <message>
        <source>Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.
Wenn Sie das Ostrand mit anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf jedem beteiligten PC aus.</source>
        <translation>You must choose a local folder outside the cloud folder.
If you want to synchronize the Ostrel with other PCs, run the first import of the Ostrel through the cloud on each of those PCs.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>The file %1 already exists in the chosen folder.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Choose another folder</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Erstellen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>Creating the backup file
%1
 failed.

</translation>
    </message>
    <message>
        <source>Fehler %1
%2</source>
        <translation>Error %1
%2</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>switch manual synchronization off for this document</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Reports were closed.
Since closing reports changes the master data internally, you must export the master data manually and synchronize them with the mobile devices.

Export the master data now?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>The order of the companies in the company list was changed.
If you want to pass this change on to the mobile devices, you must export the master data manually and synchronize them with the mobile devices.

Export the master data now?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>The master data of the document were changed.
If this change is to reach the mobile devices, you must export the master data manually and import them into the mobile devices.

Export the master data now?
</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>A master data export is not possible for the sample project.</translation>
    </message>
    <message>
        <source>Das Ostrand wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>The Ostrel has not been saved yet.
You must save the document before the export.</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>The master data export cannot be carried out for this document,
since the file %1 is write-protected.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was created with an earlier version of the program.
To export the master data, it must now be saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>The master data of this file were already exported to %0.
Continue the master data export?</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>The file is saved before the master data are exported!
Continue the master data export?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>You cannot export into the original file!</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>The export database could not be created!</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur automatischen Synchronisation entspricht.</source>
        <translation>The file %1 cannot be synchronized because its name does not follow the rules of automatic synchronization.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>The target file %1 is already open.
Switch on automatic synchronization to import the data.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>The target file %1 is already open and automatic synchronization is switched on.
Save the file to import the data.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.
Für diese Ostrand-Datei ist die automatische Synchronisation bereits aktiviert.
Soll die Ostrand-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Ostrel file %1.
Automatic synchronization is already active for this Ostrel file.
Open the Ostrel file now to import the exchange file?</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.
Für diese Ostrand-Datei ist die manuelle Synchronisation aktiviert.
Soll die Ostrand-Datei geöffnet und die automatische Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Ostrel file %1.
Manual synchronization is active for this Ostrel file.
Open the Ostrel file and switch on automatic synchronization to import the exchange file?</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while opening the chosen document!</translation>
    </message>
</context>
<context>
    <name>KAVExchangeSettingsDialog</name>
    <message>
        <source>Die Einstellungen wurden nicht geladen: die Datei ist leer.</source>
        <translation>The settings were not loaded: the file is empty.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht geladen: der Abschnitt „%1“ fehlt, die Datei endet nach Zeile %2.</source>
        <translation>The settings were not loaded: the section “%1” is missing, the file ends after line %2.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht geladen: unerwartetes Dateiende in Zeile %1.</source>
        <translation>The settings were not loaded: unexpected end of file in line %1.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht geladen: Zeile %1 enthält „%2“, erwartet wird %3.</source>
        <translation>The settings were not loaded: line %1 contains “%2”, expected is %3.</translation>
    </message>
    <message>
        <source>eine ganze Zahl von %1 bis %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>„true“, „false“ oder eine leere Zeile</source>
        <translation>“true”, “false” or an empty line</translation>
    </message>
    <message>
        <source>„true“ oder „false“</source>
        <translation>“true” or “false”</translation>
    </message>
    <message>
        <source>ein Datum in der Form JJJJ-MM-TT oder eine leere Zeile</source>
        <translation>a date in the form YYYY-MM-DD or an empty line</translation>
    </message>
    <message>
        <source>einer der Sprachcodes %1</source>
        <translation>one of the language codes %1</translation>
    </message>
    <message>
        <source>einer der Feldnamen %1</source>
        <translation>one of the field names %1</translation>
    </message>
    <message>
        <source>Spaltenbreiten (ganze Zahlen ab 0, je von einem Leerzeichen gefolgt)</source>
        <translation>column widths (whole numbers from 0, each followed by a space)</translation>
    </message>
    <message>
        <source>eine ganze Zahl</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>einer der Datentypen int, qlonglong, QString, bool</source>
        <translation>one of the data types int, qlonglong, QString, bool</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>unexpected end of file in line %1!</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht geladen: die Datei %1 %2</source>
        <translation>The settings were not loaded: the file %1 %2</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>Existing settings will be overwritten and lost.
Do you still want to load settings?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>There are no saved settings.</translation>
    </message>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Save/load settings</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>Restore an automatic backup of the settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>KAVExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste %2</source>
        <translation>Row %1 of list %2</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Export company list to Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.qkx)</source>
        <translation>Export files (*.qkx)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>The export has been completed!</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Here you can set which fields are exported</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Export company list</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Export files (*.txt *.csv)</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Diese Adressen enthalten Zeichen, die der Windows-Zeichensatz (Windows-1252) der Exportdatei nicht kennt:
%1

Soll die Datei als UTF-8 gespeichert werden? Mit &quot;Nein&quot; werden diese Zeichen als &quot;?&quot; geschrieben.</source>
        <translation>These addresses hold characters that the Windows character set (Windows-1252) of the export file does not have:
%1

Save the file as UTF-8? With &quot;No&quot; these characters are written as &quot;?&quot;.</translation>
    </message>
</context>
<context>
    <name>KAVFileDialogs</name>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation>The file
%1
already exists.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>A file with this name already exists.
Do you want to replace the file?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>For all</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Keep file</translation>
    </message>
</context>
<context>
    <name>KAVFileLineEdit</name>
    <message>
        <source>Das Dokument konnte nicht in der Dokumente-Datenbank gespeichert werden.</source>
        <translation>The document could not be saved in the documents database.</translation>
    </message>
    <message>
        <source>Dokument auswählen</source>
        <translation>Choose document</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Remove document</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Please save the project first; then you can add documents.</translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation>Import document</translation>
    </message>
    <message>
        <source>Die gewählte Datei kann aufgrund der Dateigröße (%1 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %2 MB.
</source>
        <translation>The chosen file cannot be imported because of its file size (%1 MB).
The largest file size for importing documents is %2 MB.
</translation>
    </message>
    <message>
        <source>Neues Dokument wählen</source>
        <translation>Choose new document</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dokument einfügen</source>
        <translation>Insert document</translation>
    </message>
    <message>
        <source>Die Dokumentdatei %1 konnte nicht geöffnet werden!</source>
        <translation>The document file %1 could not be opened!</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>The file %1 %2</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Database error documents database</translation>
    </message>
    <message>
        <source>Fehler Dokumente-Datenbank</source>
        <translation>Error documents database</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht angezeigt werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation>The document cannot be shown because the documents database %1 does not exist.</translation>
    </message>
    <message>
        <source>Das Dokument konnte nicht aus der Dokumente-Datenbank gelesen werden.</source>
        <translation>The document could not be read from the documents database.</translation>
    </message>
    <message>
        <source>Dokument anzeigen</source>
        <translation>Show document</translation>
    </message>
    <message>
        <source>Der temporäre Userordner konnte nicht geöffnet werden.</source>
        <translation>The temporary user folder could not be opened.</translation>
    </message>
    <message>
        <source>Der Dateiname fehlt.</source>
        <translation>The file name is missing.</translation>
    </message>
    <message>
        <source>Das Dokument enthält keine Daten.</source>
        <translation>The document contains no data.</translation>
    </message>
    <message>
        <source>Die temporäre Dokumentdatei %1 konnte nicht geöffnet werden.</source>
        <translation>The temporary document file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Schreibfehler beim Erstellen der temporären Dokumentdatei %1.</source>
        <translation>Write error while creating the temporary document file %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein Programm oder Skript. Beim Öffnen kann es ausgeführt werden und Ihren Computer verändern.

Soll die Datei trotzdem geöffnet werden?</source>
        <translation>The file %1 is a program or script. Opening it may run it and change your computer.

Open the file anyway?</translation>
    </message>
    <message>
        <source>Dokument löschen</source>
        <translation>Delete document</translation>
    </message>
    <message>
        <source>Soll das Dokument tatsächlich gelöscht werden?</source>
        <translation>Do you really want to delete the document?</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gelöscht werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation>The document cannot be deleted because the documents database %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>KAVFileSizeConfigDialog</name>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Settings for master data export</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>File size (in MB):</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Here you set the file size from which, on loading, a
prompt to create a follow-on file is shown.
This keeps the file from growing too large.
</translation>
    </message>
</context>
<context>
    <name>KAVFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>File information</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>do not show again for this file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVFollowUpDiary</name>
    <message>
        <source>Die Export-Datenbank konnte nicht geschrieben werden.</source>
        <translation>The export database could not be written.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>The export database could not be created!</translation>
    </message>
</context>
<context>
    <name>KAVFotoConfigDialog</name>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Photo picture size</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Compress photos to:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Here you can set to which number of pixels large photos are compressed.
Higher values raise both the picture quality and the file size.
Only newly added photos are compressed.</translation>
    </message>
</context>
<context>
    <name>KAVFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Source file is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Target file name is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Temporary HTML file could not be opened.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Connecting to the FTP server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Login at the FTP server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Access to the file list of the server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>Folder %1 could not be created on the server.
FTP error:
</translation>
    </message>
    <message>
        <source>Datei %1 konnte auf dem Server nicht gelöscht werden.
FTP-Fehler:
</source>
        <translation>File %1 could not be deleted on the server.
FTP error:
</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Uploading the file failed.
FTP error:
</translation>
    </message>
</context>
<context>
    <name>KAVHelpCommands</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Die Hilfe-Seite %1 wurde nicht gefunden.</source>
        <translation>The help page %1 was not found.</translation>
    </message>
    <message>
        <source>Die Hilfe-Seite %1 konnte nicht geöffnet werden.
Es ist kein Programm eingerichtet, das HTML-Seiten anzeigt.</source>
        <translation>The help page %1 could not be opened.
No program for showing HTML pages is set up.</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>no spell check possible for the active input field!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>The spell check module is not loaded!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Turn spell check on</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Turn spell check off</translation>
    </message>
</context>
<context>
    <name>KAVImageEditorWidget</name>
    <message>
        <source>Zeichnung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Discard the changes?</translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation>Make sketch</translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Edit photo</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Insert line</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Insert square</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Insert rectangle</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Insert circle</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Insert ellipse</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Insert polyline</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Draw freehand</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Insert arrow</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Insert double arrow</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Insert triangle</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Insert symbol</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Insert number symbol</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Insert another symbol</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Change line width</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Change color</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Rotate selected objects to the left</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Rotate selected objects to the right</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Enlarge selected objects</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Shrink selected objects</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Rotate background to the left</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Rotate background to the right</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Create own symbol</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>The following fonts are not installed on your system:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation>
You must install these fonts to use the sketch editor to the full.</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
You must install these fonts to use the photo editor to the full.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation>Missing fonts in the sketch editor</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Missing fonts in the photo editor</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Your changes are now applied to the picture.
This cannot be undone.</translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation>The sketch could not be saved.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation>The picture could not be saved.</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Choose object color</translation>
    </message>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not chosen an object.
You choose an object by clicking it.
You choose several objects by clicking them while holding down the Ctrl key.
</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Rotate objects</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Enlarge object</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Shrink object</translation>
    </message>
</context>
<context>
    <name>KAVImageExportSelectorDialog</name>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg)</source>
        <translation>Joint Photographic Experts Group (*.jpg)</translation>
    </message>
    <message>
        <source>Tagged Image File (*.tif)</source>
        <translation>Tagged Image File (*.tif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please choose the daily site reports here:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily site reports</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>All completed daily site reports</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>All drafts</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily site report</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Certain daily site reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Please choose the photo categories here:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Important construction measures</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Please choose the file format here:</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bilder-Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>You have not chosen a report.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>You have not chosen a photo category.</translation>
    </message>
</context>
<context>
    <name>KAVImageFileFormatDialog</name>
    <message>
        <source>Bilder Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Choose the file format for the picture export</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>The order of the pictures
can be changed by drag &amp; drop:
click the entry in the list
with the mouse
 and drag it to the place you want.</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Assign pictures to a defect</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Add pictures</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Add folder</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Remove pictures</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Remove all pictures</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Export pictures</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Draw and write on the picture</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Photo picture size</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Sketch picture size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Das gedrehte Bild konnte nicht gespeichert werden.</source>
        <translation>The rotated picture could not be saved.</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Rotate picture 90° to the left</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Rotate picture 90° to the right</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Rotate picture 180°</translation>
    </message>
    <message>
        <source>Kostenloser Tarvelo Speicher</source>
        <translation>Free Tarvelo storage</translation>
    </message>
    <message>
        <source>Sie haben dem Ostrand bereits %1 Bilder hinzugefügt. Möchten Sie ein Fotoalbum ins Internet hochladen, um Ihr Projekt für andere sichtbar zu machen?
Tarvelo stellt ihnen kostenlosen Speicher zur Verfügung. Sie müssen sich hierzu nicht anmelden, der Upload startet sofort nach Bestätigen des Upload-Dialoges und Sie erhalten anschließend einen Link auf Ihr Fotoalbum.

Hinweis: Ihre Fotos sind dann öffentlich zugänglich, langfristig sollten Sie daher Ihren eigenen Speicher verwenden.</source>
        <translation>You have already added %1 pictures to the Ostrel. Would you like to upload a photo album to the internet to make your project visible to others?
Tarvelo provides free storage for this. You do not need to register; the upload starts as soon as you confirm the upload dialog and you then receive a link to your photo album.

Note: your photos are then publicly accessible, so in the long run you should use your own storage.</translation>
    </message>
    <message>
        <source>Fotoalbum jetzt hochladen</source>
        <translation>Upload photo album now</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Picture export</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>You have not chosen a picture!</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error exporting the file
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>A file
%1
already exists in the target folder.
Do you want to replace the file?</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>No pictures were exported.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bilder wurden exportiert.</source>
        <translation>
            <numerusform>%n picture has been exported.</numerusform>
            <numerusform>%n pictures have been exported.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fotos (%1)</source>
        <translation>Photos (%1)</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Choose photos</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Choose photo folder</translation>
    </message>
    <message>
        <source>Bilder Import</source>
        <translation>Picture import</translation>
    </message>
    <message>
        <source>Bilder werden importiert...</source>
        <translation>Importing pictures...</translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation>Please take photos in portrait format only when the subject allows nothing else. You make the best use of space in the report with photos in landscape format. Portrait photos with aspect ratios greater than 4:3 may be cropped for lack of space.</translation>
    </message>
    <message>
        <source>Hinweis:
Sie können in der Bildertabelle mehrere Bilder auswählen, indem Sie bei gedrückter Strg-/Shift-Taste auf die Zeilen klicken.</source>
        <translation>Note:
You can choose several pictures in the picture table by clicking the rows while holding down the Ctrl or Shift key.</translation>
    </message>
    <message>
        <source>Die Bilder konnten nicht entfernt werden.</source>
        <translation>The pictures could not be removed.</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>You have chosen 1 picture for deletion.
Do you really want to delete this picture?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>You have chosen %1 pictures for deletion.
Do you really want to delete these pictures?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Delete picture</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Delete all pictures</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>Do you really want to delete ALL pictures?</translation>
    </message>
    <message>
        <source>Sie können die ausgewählten Bilder keinem Mangel zuordnen, da der Bautagesbericht keinen Mangel enthält.</source>
        <translation>You cannot assign the chosen pictures to a defect because the daily site report contains no defect.</translation>
    </message>
    <message>
        <source>Sollen die Bilder dem Mangel 
&apos;%1&apos;
 zugeordnet werden?</source>
        <translation>Assign the pictures to the defect 
&apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Die Zuordnung konnte nicht gespeichert werden.</source>
        <translation>The assignment could not be saved.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle ausgewählten Bilder dem Mangel zugeordnet werden.</source>
        <translation>Not all chosen pictures could be assigned to the defect.</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction measures</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Exporting pictures...</translation>
    </message>
    <message>
        <source>Die Bilder für den Export konnten nicht gelesen werden.</source>
        <translation>The pictures for the export could not be read.</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>The selection contained no pictures.</translation>
    </message>
</context>
<context>
    <name>KAVImportSelectDialog</name>
    <message>
        <source>Ostrand-Datei auswählen</source>
        <translation>Choose Ostrel file</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrel (*.qk2)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Choose the address file to import</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *.asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Address files (*.csv *.txt *.asc *.tab *.prn);;all files (*.*)</translation>
    </message>
    <message>
        <source>Quelle wählen</source>
        <translation>Choose source</translation>
    </message>
    <message>
        <source>Anderes &amp;Ostrand</source>
        <translation>&amp;Other Ostrel</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;External address file</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>KAVLanguageWidgetClass</name>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>English USA</translation>
    </message>
    <message>
        <source>Sprachauswahl</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>The chosen language is activated after the application is restarted.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVListCommands</name>
    <message>
        <source> Firmenliste.pdf</source>
        <translation> Company list.pdf</translation>
    </message>
</context>
<context>
    <name>KAVMailDialog</name>
    <message>
        <source>E-Mail senden</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Subject of the e-mail:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Content of the e-mail:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restore default text</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Import company list into the current address list</translation>
    </message>
    <message>
        <source>Zum Baubericht hinzugefügte Dokumente mitsenden</source>
        <translation>Send the documents added to the daily report</translation>
    </message>
    <message>
        <source>angefügte Dokumente im Email-Text auflisten</source>
        <translation>List the attached documents in the e-mail text</translation>
    </message>
    <message>
        <source>Mail direkt an den Mailserver senden</source>
        <translation>Send mail directly to the mail server</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Save &amp;&amp; Send</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Save &amp;&amp; Close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$ProjectName, daily report $Number of $Date</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

please find attached as a PDF file the daily report $Number of $Date for your information and, where applicable, for the completion of the tasks recorded in it.

Yours faithfully

The site management</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Reset e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Do you really want to reset the content and the subject of the e-mail?</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Address list added</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>Should the new address list be filled with the company entries?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the chosen entry?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>Please choose an address list to set the recipients!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>You have not set any recipients!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>You must set at least one recipient who does not receive the e-mail as BCC!
It is best to enter yourself as the only non-BCC recipient.</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$ProjectName</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Number</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Date</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Bautagesbericht konnte nicht als PDF-Datei geschrieben werden.</source>
        <translation>The daily report could not be written as a PDF file.</translation>
    </message>
    <message>
        <source>%1 - %2.pdf</source>
        <translation>%1 - %2.pdf</translation>
    </message>
    <message>
        <source>Dokumente im Anhang:</source>
        <translation>Attached documents:</translation>
    </message>
    <message>
        <source>

Dokumente im Anhang:</source>
        <translation>

Attached documents:</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>The file %1 %2</translation>
    </message>
    <message>
        <source>Ein Anhang der Mail kann nicht gelesen werden.</source>
        <translation>An attachment of the mail cannot be read.</translation>
    </message>
    <message>
        <source>Die Mail wurde nicht gesendet.</source>
        <translation>The mail was not sent.</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Mailserver.
Überprüfen Sie die Serveradresse und den Port.</source>
        <translation>No connection to the mail server.
Check the server address and the port.</translation>
    </message>
    <message>
        <source>Die verschlüsselte Verbindung zum Mailserver kam nicht zustande.</source>
        <translation>The encrypted connection to the mail server could not be established.</translation>
    </message>
    <message>
        <source>Der Mailserver antwortet nicht.</source>
        <translation>The mail server does not answer.</translation>
    </message>
    <message>
        <source>Timeout beim Übermitteln der Mail</source>
        <translation>Timeout while sending the mail</translation>
    </message>
    <message>
        <source>Die Verbindung zum Mailserver ist abgebrochen.</source>
        <translation>The connection to the mail server was lost.</translation>
    </message>
    <message>
        <source>Der Mailserver antwortet nicht wie erwartet.</source>
        <translation>The mail server does not answer as expected.</translation>
    </message>
    <message>
        <source>Der Mailserver lehnt die Verbindung ab.</source>
        <translation>The mail server refuses the connection.</translation>
    </message>
    <message>
        <source>Die Anmeldung auf dem Mailserver ist fehlgeschlagen.
Bitte überprüfen Sie die Anmeldedaten.</source>
        <translation>Logging in to the mail server failed.
Please check the login details.</translation>
    </message>
    <message>
        <source>Der Mailserver hat die Mail abgelehnt.</source>
        <translation>The mail server refused the mail.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Mailserver ist nicht verschlüsselt.</source>
        <translation>The connection to the mail server is not encrypted.</translation>
    </message>
    <message>
        <source>Die Mail kann so nicht gesendet werden.</source>
        <translation>The mail cannot be sent as it is.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Mailversand</source>
        <translation>Mail dispatch</translation>
    </message>
    <message>
        <source>Verbindung zum Mailserver wird hergestellt...</source>
        <translation>Connecting to the mail server...</translation>
    </message>
    <message>
        <source>Anmeldung auf dem Mailserver...</source>
        <translation>Logging in to the mail server...</translation>
    </message>
    <message>
        <source>Die Mail wird gesendet...</source>
        <translation>Sending the mail...</translation>
    </message>
    <message>
        <source>Der Versand wird abgebrochen...</source>
        <translation>Canceling the sending...</translation>
    </message>
    <message>
        <source>Unverschlüsselte Verbindung</source>
        <translation>Unencrypted connection</translation>
    </message>
    <message>
        <source>Die Verbindung zum Mailserver ist nicht verschlüsselt: Benutzername und Passwort werden lesbar übertragen.
Trotzdem senden?</source>
        <translation>The connection to the mail server is not encrypted: user name and password are sent readable.
Send anyway?</translation>
    </message>
    <message>
        <source>Der Versand wurde nach %1 Versuchen beendet.</source>
        <translation>Sending was given up after %1 attempts.</translation>
    </message>
    <message>
        <source>Versendet am %1 um %2 Uhr</source>
        <translation>Sent on %1 at %2</translation>
    </message>
    <message>
        <source>Absender:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <source>Betreff:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Empfänger:</source>
        <translation>Recipients:</translation>
    </message>
    <message>
        <source>BCC:</source>
        <translation>BCC:</translation>
    </message>
    <message>
        <source>Anhang:</source>
        <translation>Attachment:</translation>
    </message>
    <message>
        <source>Der Ordner für das Speichern der Versandprotokolle konnte nicht erstellt werden.</source>
        <translation>The folder for the dispatch receipts could not be created.</translation>
    </message>
    <message>
        <source>Der Versandbeleg wurde als Datei %1 gespeichert.</source>
        <translation>The dispatch receipt was saved as the file %1.</translation>
    </message>
    <message>
        <source>Der Versandbeleg (%1) konnte aufgrund eines Dateifehlers nicht gespeichert werden.</source>
        <translation>The dispatch receipt (%1) could not be saved because of a file error.</translation>
    </message>
    <message>
        <source>Die Nachricht wurde erfolgreich versandt.

</source>
        <translation>The message was sent successfully.

</translation>
    </message>
    <message>
        <source>Versandbeleg anzeigen</source>
        <translation>Show dispatch receipt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KAVMailHandOff</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das Programm xdg-email konnte nicht gefunden werden. Bitte installieren Sie es (Paket xdg-utils), da ein E-Mail-Versand ansonsten nicht möglich ist!</source>
        <translation>The program xdg-email could not be found. Please install it (package xdg-utils); e-mails cannot be sent without it!</translation>
    </message>
    <message>
        <source>Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, an das die Mail übergeben werden kann.
Bitte richten Sie ein Standard-E-Mail-Programm ein.</source>
        <translation>No mail program is set up on this computer to hand the mail to.
Please set up a default mail program.</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>Sending failed! Please check that you have a default e-mail program and that an e-mail account is set up!</translation>
    </message>
</context>
<context>
    <name>KAVMailServerDialog</name>
    <message>
        <source>Standard: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Keep password</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Mailserver Konfiguration</source>
        <translation>Mail Server Configuration</translation>
    </message>
    <message>
        <source>Benutzerinformationen</source>
        <translation>User information</translation>
    </message>
    <message>
        <source>Absendername:</source>
        <translation>Sender name:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>E-mail address:</translation>
    </message>
    <message>
        <source>Anmeldeinformationen</source>
        <translation>Login information</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Serverinformationen</source>
        <translation>Server information</translation>
    </message>
    <message>
        <source>Postausgangs-Server:</source>
        <translation>Outgoing mail server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Verbindungssicherheit:</source>
        <translation>Connection security:</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sie haben keinen Absendernamen eingegeben.</source>
        <translation>You have not entered a sender name.</translation>
    </message>
    <message>
        <source>Sie haben keine E-Mail-Adresse eingegeben.</source>
        <translation>You have not entered an e-mail address.</translation>
    </message>
    <message>
        <source>Sie haben keinen Benutzernamen eingegeben.</source>
        <translation>You have not entered a user name.</translation>
    </message>
    <message>
        <source>Sie haben kein Passwort eingegeben.</source>
        <translation>You have not entered a password.</translation>
    </message>
    <message>
        <source>Sie haben keinen Postausgangs-Server eingegeben.</source>
        <translation>You have not entered an outgoing mail server.</translation>
    </message>
    <message>
        <source>Sie haben keinen Port eingegeben.</source>
        <translation>You have not entered a port.</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Missing input</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>KAVMainWindow</name>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Progress pictures</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect pictures</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Obstruction pictures</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Important construction measure pictures</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Material pictures</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while creating a new document!</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrel (*.qk2)</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Sie können kein Ostrand aus Ihrem Cloud-Ordner öffnen.
Um die automatische Synchronisation für die Datei %1 einzuschalten, klicken Sie:
Synchronisation-&gt;Automatisch-&gt;Erst-Import eines Ostrands von anderem Gerät per Cloud</source>
        <translation>You cannot open an Ostrel from your cloud folder.
To switch on automatic synchronization for the file %1, click:
Synchronization-&gt;Automatic-&gt;First import of an Ostrel from another device via the cloud</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while opening the chosen document!</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>This file has a size of %1 MB.
You can create a follow-on file by exporting the master data.</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while closing the document!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>The sample project cannot be saved.</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>There are new versions of the following files:

</translation>
    </message>
    <message>
        <source>
Automatische Synchronisation jetzt starten?
</source>
        <translation>
Start automatic synchronization now?
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Automatische Synchronisation starten</source>
        <translation>Start automatic synchronization</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Neues Dokument - Ostrand</source>
        <translation>New document - Ostrel</translation>
    </message>
    <message>
        <source>%0 - Ostrand</source>
        <translation>%0 - Ostrel</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Document changed</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The document has been changed.
However, the file 
%1
is write-protected.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>The document has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Die Änderungen des angezeigten Berichts konnten nicht gespeichert werden.</source>
        <translation>The changes to the report shown could not be saved.</translation>
    </message>
    <message>
        <source>Die Eingaben im angezeigten Bericht, die nicht geschrieben werden konnten, sind darin nicht enthalten.</source>
        <translation>The entries in the report shown that could not be written are not in it.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The document cannot be saved because the file
%1
is write-protected.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die die automatische Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist automatische Synchronisation ausgeschaltet.</source>
        <translation>You are saving a file with automatic synchronization switched on under another name / folder.
Automatic synchronization is switched off for this new file.</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation>You are saving a document whose structure has been extended.
Synchronization with a mobile device is switched on for this document.
To make sure the synchronization works without errors, you must install the newest version of the Ostrel app on the mobile device!
</translation>
    </message>
    <message>
        <source>Die Datei im Cloud-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>The file in the cloud folder was changed while the local file was being edited.
</translation>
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
        <translation>This has caused a conflict. You have the following ways to resolve the conflict:

1. The document you changed becomes the current document version.
  The cloud version is then saved under 
  %1

2. The cloud version of the document becomes the current document version.
  Your changes are then saved under 
  %2
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Keep current changes</translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation>Keep cloud version</translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation>Cloud synchronization error</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Cloud Ordner
%2
kopiert werden.</source>
        <translation>Automatic synchronization failed.
The document %1 could not be copied to the cloud folder
%2</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error closing the document.
The cloud file %1 could not be copied to the folder
%2</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Automatic synchronization failed.
The cloud file %1 could not be copied to the folder
%2</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>File backup</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>A backup copy of the file
%1
 has been made under
%2.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Error opening the document
%1
.
</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht ersetzt werden.</source>
        <translation>The file
%1
could not be replaced.</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Turn spell check off</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Turn spell check on</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>The database of the sample project cannot be cleaned up.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

</source>
        <translation> Reducing the database size by cleaning up the database

</translation>
    </message>
    <message>
        <source>Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
</source>
        <translation>Certain database operations, such as deleting data, fragment the database file.
</translation>
    </message>
    <message>
        <source>Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
</source>
        <translation>Cleaning up the database arranges the table data contiguously and reorganizes the structure of the database file.
</translation>
    </message>
    <message>
        <source>Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Especially after deleting photos, this can reduce the file size, sometimes considerably.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>The document has been changed.
The changes are saved before the database is cleaned up.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Save and clean up the database</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>An error occurred while saving the document!
The database could not be cleaned up.
</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The database is now being cleaned up.
For larger databases this can take several minutes.

Do not interrupt this process and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>The database could not be cleaned up because of an SQL error.</translation>
    </message>
    <message>
        <source>Die Datenbank konnte nicht bereinigt werden.</source>
        <translation>The database could not be cleaned up.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the cleaned-up database!</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>The database has been cleaned up.
</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>The database has been cleaned up.
The file size has been reduced from %1 to %2.</translation>
    </message>
    <message>
        <source>Die nicht mehr verwendeten Bilder konnten nicht gelöscht werden.</source>
        <translation>The pictures no longer used could not be deleted.</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Daily site reports</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Site report calendar</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Full-text search</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Show daily site reports again</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>You can show the list of daily site reports again by right-clicking the toolbar or the menu bar.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Show site report calendar again</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>You can show the site report calendar again by right-clicking the toolbar or the menu bar.</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Error in file %1 line %2!

Message:
%3</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Open sample project</translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation>The sample project could not be opened.</translation>
    </message>
</context>
<context>
    <name>KAVMainWindowClass</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Erstellt ein neues Ostrand</source>
        <translation>Creates a new Ostrel</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Ostrand </source>
        <translation>Opens an existing Ostrel </translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Open sample project</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Opens the sample project</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichert das aktive Ostrand</source>
        <translation>Saves the active Ostrel</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Export pictures</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Manage dictations</translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Export tables</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Site report print preview</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Shows the print preview</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Prints several or all daily site reports</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Blank form</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Prints a blank form</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Project data sheet</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Own reports...</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Prints the company list</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Site staffing timesheets</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Defect list</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Important construction measures</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Directives</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional services</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Plans and documents</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Equipment use</translation>
    </message>
    <message>
        <source>Cloud auswählen</source>
        <translation>Choose cloud</translation>
    </message>
    <message>
        <source>Für geöffnetes Ostrand Cloud-Synchronisation einschalten</source>
        <translation>Switch on cloud synchronization for the open Ostrel</translation>
    </message>
    <message>
        <source>Für geöffnetes Ostrand Cloud-Synchronisation ausschalten</source>
        <translation>Switch off cloud synchronization for the open Ostrel</translation>
    </message>
    <message>
        <source>Erst-Import eines Ostrands von anderem Gerät per Cloud</source>
        <translation>First import of an Ostrel from another device via the cloud</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Show the list of files with synchronization switched on</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Rarovoriv mit einem Mobilgerät?</source>
        <translation>How do I synchronize Ostrel diaries with a mobile device?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Rarovoriv mit einem Notebook?</source>
        <translation>How do I synchronize Ostrel diaries with a laptop?</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Import of site reports</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Site report from Pocket PC</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Site report for Pocket PC</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Company list for Pocket PC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation per Email</source>
        <translation>Export of the Ostrel for synchronization by e-mail</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation mit SD-Karte</source>
        <translation>Export of the Ostrel for synchronization with an SD card</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation über USB-Kabel</source>
        <translation>Export of the Ostrel for synchronization via USB cable</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation>Export of the master data for synchronization by e-mail</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation>Export of the master data for synchronization with an SD card</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation>Export of the master data for synchronization via USB cable</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Edit project data</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Opens the project data for editing</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Edit company list</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Import from external address file</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Import of external address data into the company list</translation>
    </message>
    <message>
        <source>Import aus anderem Ostrand</source>
        <translation>Import from another Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Add / edit logo</translation>
    </message>
    <message>
        <source>Benutzer-ID des aktuellen Autors</source>
        <translation>User ID of the current author</translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation>Copy master data into a new file</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Creates a new daily site report</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Copies an existing daily site report</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Deletes an existing daily site report</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Add later</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Inserts a new daily site report</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation>Imports daily site reports from a synchronization file</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Starts the search</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Change number</translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation>Change author</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Send by e-mail</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>E-mail the current daily site report</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Set photo picture size</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Set sketch picture size</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Change fonts</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Change texts - print</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Change texts - input</translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation>Make your own reports</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Data backup</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Turn spell check off</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Save/load settings</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Daily site reports</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Site report calendar</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Open photo album</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Opens the photo album</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Tips and tricks</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Startet die Ostrand Hilfe</source>
        <translation>Starts the Ostrel help</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Info über Ostrand</source>
        <translation>About Ostrel</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily site report</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>PDF file of the current daily site report</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Prints the current daily site report</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Check spelling</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Recent files...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Synchronized files...</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Export des Ostrands </source>
        <translation>Export of the Ostrel </translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation>Export of the master data </translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Company import/export</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrel</translation>
    </message>
</context>
<context>
    <name>KAVMobileCommands</name>
    <message>
        <source>Kurzanleitung automatische Synchronisation</source>
        <translation>Quick guide to automatic synchronization</translation>
    </message>
    <message>
        <source>
Synchronisation von Rarovorivn mit einem Mobilgerät (Smartphone, Tablet-PC)

Voraussetzungen:
1. Erstellen Sie ein Konto bei Dropbox oder Google Drive.
2. Laden Sie die Software der Cloud herunter.
3. Installieren Sie die Software der Cloud auf Ihrem Desktop-Computer.
4. Installieren Sie die App der Cloud auf Ihrem Mobilgerät.
5. Installieren Sie die Tarvelo App auf Ihrem Mobilgerät.

Synchronisation bestehender Rarovoriv:
1. Öffnen Sie das Ostrand im Desktop-Programm.
2. Wählen Sie das Menü &apos;Synchronisation&apos;, Eintrag &apos;Automatisch&apos;.
3. Wählen Sie &apos;Für geöffnetes Ostrand Cloud-Synchronisation einschalten&apos;.
4. Starten Sie die App auf dem Mobilgerät.
5. Wählen Sie dort &apos;Synchronisation&apos; und die Cloud.
6. Wählen Sie die Datei aus der Dateiliste.
7. Laden Sie die Datei herunter.
8. Die Datei steht nun auf dem Mobilgerät zur Bearbeitung bereit.
9. Laden Sie die Datei nach der Bearbeitung wieder hoch.
10. Das Desktop-Programm synchronisiert die Datei automatisch, bis die Synchronisation für die Datei ausgeschaltet wird.
11. Wiederholen Sie diese Schritte für beliebig viele Rarovoriv.

Synchronisation von Rarovorivn, die auf dem Mobilgerät erstellt wurden:
1. Erstellen Sie das Ostrand auf dem Mobilgerät und laden Sie es über &apos;Synchronisation&apos; hoch.
2. Wählen Sie im Desktop-Programm das Menü &apos;Synchronisation&apos;, Eintrag &apos;Automatisch&apos;.
3. Wählen Sie &apos;Erst-Import eines Ostrands von anderem Gerät per Cloud&apos; und folgen Sie den Anweisungen.

WARNUNG: Bearbeiten Sie ein Ostrand niemals gleichzeitig auf beiden Geräten, sonst entsteht ein Konflikt.</source>
        <translation>
Synchronizing Ostrel diaries with a mobile device (smartphone, tablet PC)

Requirements:
1. Create an account with Dropbox or Google Drive.
2. Download the cloud software.
3. Install the cloud software on your desktop computer.
4. Install the cloud app on your mobile device.
5. Install the Tarvelo app on your mobile device.

Synchronizing existing Ostrel diaries:
1. Open the Ostrel in the desktop program.
2. Choose the menu &apos;Synchronization&apos;, entry &apos;Automatic&apos;.
3. Choose &apos;Switch cloud synchronization on for the open Ostrel&apos;.
4. Start the app on the mobile device.
5. Choose &apos;Synchronization&apos; and the cloud there.
6. Choose the file from the file list.
7. Download the file.
8. The file is now ready for editing on the mobile device.
9. Upload the file again after editing.
10. The desktop program synchronizes the file automatically until synchronization is switched off for the file.
11. Repeat these steps for any number of Ostrel diaries.

Synchronizing Ostrel diaries created on the mobile device:
1. Create the Ostrel on the mobile device and upload it through &apos;Synchronization&apos;.
2. In the desktop program choose the menu &apos;Synchronization&apos;, entry &apos;Automatic&apos;.
3. Choose &apos;First import of an Ostrel from another device via the cloud&apos; and follow the instructions.

WARNING: Never edit an Ostrel on both devices at the same time, or a conflict arises.</translation>
    </message>
    <message>
        <source>
Synchronisation von Rarovorivn mit einem Notebook

Voraussetzungen:
1. Erstellen Sie ein Konto bei Dropbox oder Google Drive.
2. Laden Sie die Software der Cloud herunter.
3. Installieren Sie die Software der Cloud auf Ihrem Desktop-Computer.
4. Installieren Sie die Software der Cloud auf Ihrem Notebook.

Synchronisation bestehender Rarovoriv:
1. Öffnen Sie das Ostrand auf dem Desktop-Computer.
2. Wählen Sie das Menü &apos;Synchronisation&apos;, Eintrag &apos;Automatisch&apos;.
3. Wählen Sie &apos;Für geöffnetes Ostrand Cloud-Synchronisation einschalten&apos;.
4. Starten Sie das Programm auf dem Notebook.
5. Wählen Sie dort &apos;Synchronisation&apos;, &apos;Automatisch&apos;, &apos;Erst-Import eines Ostrands von anderem Gerät per Cloud&apos; und folgen Sie den Anweisungen.
6. Die Datei steht nun auf dem Notebook bereit und wird automatisch synchronisiert.
7. Die Synchronisation bleibt eingeschaltet, bis sie auf beiden Geräten ausgeschaltet wird.
8. Wiederholen Sie die Schritte 1 bis 6 für weitere Rarovoriv.

Synchronisation von Rarovorivn, die auf dem Notebook erstellt wurden:
1. Öffnen Sie das Ostrand auf dem Notebook.
2. Wählen Sie das Menü &apos;Synchronisation&apos;, Eintrag &apos;Automatisch&apos;.
3. Wählen Sie &apos;Für geöffnetes Ostrand Cloud-Synchronisation einschalten&apos;.
4. Starten Sie das Programm auf dem Desktop-Computer.
5. Wählen Sie dort &apos;Synchronisation&apos;, &apos;Automatisch&apos;, &apos;Erst-Import eines Ostrands von anderem Gerät per Cloud&apos; und folgen Sie den Anweisungen.
6. Die Datei steht nun auf dem Desktop-Computer bereit und wird automatisch synchronisiert.
7. Die Synchronisation bleibt eingeschaltet, bis sie auf beiden Geräten ausgeschaltet wird.
8. Wiederholen Sie die Schritte 1 bis 6 für weitere Rarovoriv.

WARNUNG: Bearbeiten Sie ein Ostrand niemals gleichzeitig auf beiden Geräten, sonst entsteht ein Konflikt.</source>
        <translation>
Synchronizing Ostrel diaries with a notebook

Requirements:
1. Create an account with Dropbox or Google Drive.
2. Download the cloud software.
3. Install the cloud software on your desktop computer.
4. Install the cloud software on your notebook.

Synchronizing existing Ostrel diaries:
1. Open the Ostrel on the desktop computer.
2. Choose the menu &apos;Synchronization&apos;, entry &apos;Automatic&apos;.
3. Choose &apos;Switch cloud synchronization on for the open Ostrel&apos;.
4. Start the program on the notebook.
5. Choose &apos;Synchronization&apos;, &apos;Automatic&apos;, &apos;First import of an Ostrel from another device via the cloud&apos; there and follow the instructions.
6. The file is now ready on the notebook and is synchronized automatically.
7. Synchronization stays on until it is switched off on both devices.
8. Repeat steps 1 to 6 for further Ostrel diaries.

Synchronizing Ostrel diaries created on the notebook:
1. Open the Ostrel on the notebook.
2. Choose the menu &apos;Synchronization&apos;, entry &apos;Automatic&apos;.
3. Choose &apos;Switch cloud synchronization on for the open Ostrel&apos;.
4. Start the program on the desktop computer.
5. Choose &apos;Synchronization&apos;, &apos;Automatic&apos;, &apos;First import of an Ostrel from another device via the cloud&apos; there and follow the instructions.
6. The file is now ready on the desktop computer and is synchronized automatically.
7. Synchronization stays on until it is switched off on both devices.
8. Repeat steps 1 to 6 for further Ostrel diaries.

WARNING: Never edit an Ostrel on both devices at the same time, or a conflict arises.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Please save the file in the Pocket PC folder provided by ActiveSync. Continue?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>You have not chosen a daily site report!</translation>
    </message>
</context>
<context>
    <name>KAVOutputCommands</name>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Report %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>You have not chosen a daily site report!</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Reports %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - completed reports.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - drafts.pdf</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please choose the daily site reports here:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Please choose the site reports whose photos go into the photo album.</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>The daily report holds no photos!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>The chosen daily report holds no photos!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>The chosen daily reports hold no photos!</translation>
    </message>
</context>
<context>
    <name>KAVOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Choose output</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Sa&amp;ve PDF</translation>
    </message>
    <message>
        <source>&amp;Listen mit Seitenumbruch trennen</source>
        <translation>&amp;Separate lists with page breaks</translation>
    </message>
</context>
<context>
    <name>KAVPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Open photo album</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Photo table with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Photo column with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Photo column with photo comments only</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Choose own layout</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Photo album layout:</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Choose the layout of the photo album:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Error in file %1 line %2!

Message:
%3</translation>
    </message>
</context>
<context>
    <name>KAVPhotoAlbumUploadDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Photo album layout:</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Photos per page:</translation>
    </message>
    <message>
        <source>Tarvelo Server</source>
        <translation>Tarvelo server</translation>
    </message>
    <message>
        <source>Eigener Server</source>
        <translation>Own server</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Keep password</translation>
    </message>
    <message>
        <source>Unverschlüsselt übertragen (FTP ohne TLS)</source>
        <translation>Transfer unencrypted (FTP without TLS)</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>z.B.: ftp.meine-firma.example</source>
        <translation>e.g.: ftp.my-company.example</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Target file name 
(with path)</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>e.g.: projects/project-1/photos.html</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Photo table with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Photo column with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Photo column with photo comments only</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Choose own layout</translation>
    </message>
    <message numerus="yes">
        <source>Das Fotoalbum umfasst %n Fotos.</source>
        <translation>
            <numerusform>The photo album holds %n photo.</numerusform>
            <numerusform>The photo album holds %n photos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Choose layout file</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Photo album layout files (*.js)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Error in file %1 line %2!

Message:
%3</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>Do you really want to cancel the photo album upload?</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Upload canceled.</translation>
    </message>
    <message>
        <source>Es ist kein Ostrand geöffnet.</source>
        <translation>No Ostrel diary is open.</translation>
    </message>
    <message>
        <source>Upload-Fehler</source>
        <translation>Upload error</translation>
    </message>
    <message>
        <source>Upload-Fehler 1: keine Serverdaten.
Bitte wenden Sie sich an den Support.</source>
        <translation>Upload error 1: no server data.
Please contact support.</translation>
    </message>
    <message>
        <source>Ihr Fotoalbum enthält %1 Fotos
Auf den Tarvelo-Server können maximal %2 Fotos hochgeladen werden.
Es werden also nicht alle Fotos hochgeladen.</source>
        <translation>Your photo album holds %1 photos
At most %2 photos can be uploaded to the Tarvelo server.
So not all photos will be uploaded.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des User-Ordners.
 Das Fotoalbum konnte nicht hochgeladen werden.</source>
        <translation>The user folder could not be created.
 The photo album could not be uploaded.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>You must choose a layout!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>You must enter a host name!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>You must enter a user ID!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>You must enter a password!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>You must enter a file name!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Missing input</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Preparing the upload.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Layout script
%1
could not be opened.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error in the layout script: the HTML file was not created.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error in the layout script: the photo folder was not created.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Source file is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Uploading: </translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Connection failed.</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>File access failed.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>Cannot upload: a folder named %1 exists!</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>Cannot upload: a file named %1 exists!</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Upload failed.</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>The path 
 %1 
does not exist on the server!
Shall the folders needed be created?</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>FTP error</translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Uploading:  %1</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Upload finished.</translation>
    </message>
</context>
<context>
    <name>KAVPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>The photo album has been uploaded.

You can now start the browser with the photo album&apos;s URL.
</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Browser starten</source>
        <translation>Start browser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>KAVPhotoReader</name>
    <message>
        <source>Das Bild ließ sich nicht als JPEG speichern.</source>
        <translation>The picture could not be saved as JPEG.</translation>
    </message>
</context>
<context>
    <name>KAVPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>KAVPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>KAVPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Error in parameters</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>The number or format of the parameters is wrong!
Do you want to change the text anyway?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Change text</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Printout</translation>
    </message>
</context>
<context>
    <name>KAVPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Discard the changes?</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen gehen alle bisherigen Änderungen an den Standardtexten verloren. Möchten Sie wirklich zurücksetzen?</source>
        <translation>Resetting loses all changes made so far to the standard texts. Do you really want to reset?</translation>
    </message>
</context>
<context>
    <name>KAVPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Change print texts</translation>
    </message>
    <message>
        <source>Hier können die standardmäßig im Ausdruck der Berichte verwendeten Texte geändert werden. In der linken Spalte stehen die voreingestellten Texte, in der rechten Spalte können diese geändert, durch eigene Texte ersetzt, oder auch gelöscht werden. Die Platzhalter %1, %2 etc. werden im Ausdruck mit entsprechenden Zählern belegt und sollten nicht verändert werden. Die Liste der Texte ist alphabetisch sortiert.</source>
        <translation>Here you can change the texts used by default in the printout of the reports. The left column holds the preset texts; in the right column they can be changed, replaced by your own texts or deleted. The placeholders %1, %2 etc. are filled with the matching counters in the printout and should not be changed. The list of texts is sorted alphabetically.</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVProjectDataWidget</name>
    <message>
        <source>Die Projektdaten wurden nicht gespeichert.</source>
        <translation>The project data have not been saved.</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>Please remember to place the project name in the header (recommended)!</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the chosen entry?</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- empty -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Architect</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>John</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Smith</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Smith &amp; Sons</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>99 Sample Street</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>12345</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Sampletown</translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation>Tel. 0123-45678</translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation>Fax 0123-456789</translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation>Cell 0178-7654321</translation>
    </message>
    <message>
        <source>k.mustermann@mustermann.example</source>
        <translation>j.smith@smith.example</translation>
    </message>
</context>
<context>
    <name>KAVProjectDataWidgetClass</name>
    <message>
        <source>Projektdaten</source>
        <translation>Project data</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Project number:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Center:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Show empty categories (persons present, day&apos;s data, etc...) in the printout and the PDF output.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Choose data for the project data sheet</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Header left</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Header center</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Header right</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Footer left</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Footer center</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Footer right</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Project address</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Project description</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Project participants</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Address 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Address 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Address 3</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Trades/contractors</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Person-related output format</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;und nicht nur einer Firma zugeordnet wird. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;The person-related format is used in all tables in which an activity is assigned directly to a person&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;and not only to a company. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation>Text 1:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Choose field 1 of the person-related format.
 Choose &apos;- empty -&apos; to leave this field out.</translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation>Text 2:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 2 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Choose field 2 of the person-related format.
 Choose &apos;- empty -&apos; to leave this field out.</translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation>Text 3:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 3 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Choose field 3 of the person-related format.
 Choose &apos;- empty -&apos; to leave this field out.</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Put this field in parentheses</translation>
    </message>
    <message>
        <source>Text 4:</source>
        <translation>Text 4:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Choose field 4 of the person-related format.
This field is shown in parentheses.
Choose &apos;- empty -&apos; to leave this field out.</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Company-related output format</translation>
    </message>
    <message>
        <source>Wählen Sie das personenbezogene Format für die Firmendaten</source>
        <translation>Choose the person-related format for the company data</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;The company-related format is offered in the tables in which an activity is assigned to the responsibility&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;of a company and does not depend on individual persons.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Import companies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVReportCommands</name>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>You have not chosen a daily site report!</translation>
    </message>
</context>
<context>
    <name>KAVReportNumbers</name>
    <message>
        <source> (Entwurf)</source>
        <translation> (draft)</translation>
    </message>
    <message>
        <source>Die Berichtsnummern konnten nicht auf %1 Stellen umgestellt werden. Alle Nummern bleiben, wie sie waren.</source>
        <translation>The report numbers could not be converted to %1 digits. Every number stays as it was.</translation>
    </message>
    <message>
        <source>Umstellung der Datenbank</source>
        <translation>Database conversion</translation>
    </message>
    <message>
        <source>Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige Berichtsnummern umgestellt.
Dieser Vorgang kann einige Minuten dauern.</source>
        <translation>Site report no. %1 is being created. The database is now converted to %2-digit report numbers.
This can take a few minutes.</translation>
    </message>
    <message>
        <source>Der Baubericht Nr. %1 wird importiert. Die Datenbank wird jetzt auf %2-stellige Berichtsnummern umgestellt.
Dieser Vorgang kann einige Minuten dauern.</source>
        <translation>Site report no. %1 is being imported. The database is now converted to %2-digit report numbers.
This can take a few minutes.</translation>
    </message>
</context>
<context>
    <name>KAVReportOperations</name>
    <message>
        <source>Der Bericht konnte nicht abgeschlossen werden.</source>
        <translation>The report could not be completed.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht wieder geöffnet werden.</source>
        <translation>The report could not be reopened.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht kopiert werden.</source>
        <translation>The report could not be copied.</translation>
    </message>
    <message>
        <source>Die Verwendung des Bildes %1 konnte nicht gezählt werden.</source>
        <translation>The uses of the picture %1 could not be counted.</translation>
    </message>
    <message>
        <source>Das Bild %1 konnte nicht gelöscht werden.</source>
        <translation>The picture %1 could not be deleted.</translation>
    </message>
    <message>
        <source>Das Diktat %1 konnte nicht gelöscht werden.</source>
        <translation>The dictation %1 could not be deleted.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gelöscht werden.</source>
        <translation>The report could not be deleted.</translation>
    </message>
</context>
<context>
    <name>KAVReportSynchronisation</name>
    <message>
        <source>Die Datei existiert nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Synchronization error</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file 
%1
cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Ostrand Software nicht kompatibel.
Für den Import ist ein Update der Ostrand Software erforderlich.</source>
        <translation>The format of the exchange file 
%1
is not compatible with this version of the Ostrel software.
The import needs an update of the Ostrel software.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Ostrand Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Ostrand Software erstellt.</source>
        <translation>The format of the exchange file 
%1
is not compatible with this version of the Ostrel software.
The exchange file was made with an older version of the Ostrel software.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file %1 cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Ostrand %2 importiert werden.

Bitte beachten Sie, dass Ostrand-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>The file %1 can only be imported into the Ostrel %2.

Please note that for this reason Ostrel files must not be renamed while synchronization is used.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Austauschdatei konnte nicht geschrieben werden.</source>
        <translation>The exchange file could not be written.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>The export database could not be created!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>The master data export cannot be carried out for this document,
since you have no write permission for the file 
%1</translation>
    </message>
    <message>
        <source>Neues Ostrand</source>
        <translation>New Ostrel</translation>
    </message>
    <message>
        <source>Das Ostrand wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>The Ostrel has not been saved yet.
You must save the document before the export.</translation>
    </message>
    <message>
        <source>Die Ostrand-Datei wurde nicht gefunden!</source>
        <translation>The Ostrel file was not found!</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>The master data export could not be carried out!</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann nicht durchgeführt werden.
Die temporäre Export-Datei 
%1
existiert bereits und kann nicht gelöscht werden.</source>
        <translation>The master data export cannot be carried out.
The temporary export file 
%1
already exists and cannot be deleted.</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Database export</translation>
    </message>
    <message>
        <source>Austauschdatei (*.qkm)</source>
        <translation>Exchange file (*.qkm)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>The master data export was carried out successfully.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Please connect your device by USB cable now and move the file %1 onto the device.</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrel (*.qk2)</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>You cannot export into the original file!</translation>
    </message>
    <message>
        <source>Das Ostrand konnte nicht in den Export-Ordner kopiert werden.
%1</source>
        <translation>The Ostrel could not be copied into the export folder.
%1</translation>
    </message>
    <message>
        <source>Das Ostrand wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>The Ostrel was copied into the export folder.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Please connect your device by USB cable now and copy the file %1 onto the device.</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>The import is not possible because the master data were not exported to the mobile device after reports were closed.
Please update the master data in the app first and then repeat the synchronization.</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1
.Die Stammdatentabelle &apos;kav&apos; ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error in the import file 
%1
.The master data table &apos;kav&apos; is empty.

 Please contact support.</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Master data synchronization</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Ostrands gelöscht werden?</source>
        <translation>The company list in the import file is empty.
Shall the whole company list of the Ostrel be deleted?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Delete company list</translation>
    </message>
    <message>
        <source>Stammdaten werden aktualisiert ...</source>
        <translation>Updating the master data ...</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;kav&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>The table &apos;kav&apos; of the file
%1
 could not be imported.
%2</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;company&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>The table &apos;company&apos; of the file
%1
 could not be imported.
%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error while importing the import file 
%1.
The company list could not be deleted.

 Please contact support.</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Error while importing the company list of the import file
%1.
A company entry could not be created.
The company list was not imported.</translation>
    </message>
    <message>
        <source>Update der Tabelle &apos;id_generator&apos; ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>The update of the table &apos;id_generator&apos; failed. (Import file %1)
The company list was not imported.

%2</translation>
    </message>
    <message>
        <source>Die Stammdaten der Datei
%1
konnten nicht importiert werden.
%2</source>
        <translation>The master data of the file
%1
could not be imported.
%2</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>The file
%1
 holds no valid report.
%2</translation>
    </message>
    <message>
        <source>Die Änderungen konnten nicht in die Datei geschrieben werden.</source>
        <translation>The changes could not be written to the file.</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Importing site report %1 of %2 ...</translation>
    </message>
    <message>
        <source>Der Bericht hat kein Datum.</source>
        <translation>The report has no date.</translation>
    </message>
    <message>
        <source>Der Bericht hat kein gültiges Datum („%1“).</source>
        <translation>The report has no valid date (“%1”).</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Time to</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Time of the measurement</translation>
    </message>
    <message>
        <source>Im Bericht fehlt die Angabe „%1“.</source>
        <translation>The report lacks the entry “%1”.</translation>
    </message>
    <message>
        <source>Im Bericht ist die Angabe „%1“ ungültig („%2“).</source>
        <translation>The report&apos;s entry “%1” is not valid (“%2”).</translation>
    </message>
    <message>
        <source>Der Bericht enthält einen Wert, den das Ostrand nicht annehmen kann (eine fehlende oder ungültige Angabe).</source>
        <translation>The report holds a value the Ostrel cannot take (a missing or invalid entry).</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht geschrieben werden, da der Datenträger voll ist.</source>
        <translation>The report could not be written because the disk is full.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht geschrieben werden, da die Ostrand-Datei nicht beschrieben werden konnte.</source>
        <translation>The report could not be written because the Ostrel file could not be written to.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht in das Ostrand geschrieben werden.</source>
        <translation>The report could not be written into the Ostrel.</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Invalid site report number </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>You cannot add a site report with a report number greater than 99999.
Reduce the highest report number or create a new file.</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Site report synchronization</translation>
    </message>
    <message>
        <source>Der importierte Baubericht vom %1 hat keine Nummer und ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert werden und die Nummer %3 erhalten?</source>
        <translation>The imported site report of %1 has no number and is newer than the site report with the highest number: %2.
Shall it be numbered consecutively and given the number %3?</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>The imported site report %1 is newer than the site report with the highest number: %2.
Shall it be numbered consecutively and renamed to %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Rename site report</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Treat all further ones the same way</translation>
    </message>
    <message>
        <source>Die Dokumente des importierten Berichts konnten nicht zugeordnet werden.</source>
        <translation>The documents of the imported report could not be assigned.</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>The creation date of the exchange file is missing.
The file %1 cannot be imported because it is not a valid exchange file.
</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Faulty project data in the exchange file 
%1.
The project data could not be imported.</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Ostrand importiert wurden.</source>
        <translation>The master data of the exchange file %1 are not imported because newer master data have already been imported into the Ostrel.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error while opening the file
%1:
%2</translation>
    </message>
    <message>
        <source>Cloud Synchronisation</source>
        <translation>Cloud synchronization</translation>
    </message>
    <message>
        <source>Cloud-Synchronisation läuft.</source>
        <translation>Cloud synchronization is running.</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Because of errors while importing the exchange file 
%1.
the synchronization was stopped.
Please contact support.</translation>
    </message>
    <message>
        <source>Der Import wurde abgebrochen. Der Baubericht, der gerade importiert wurde, und alle weiteren wurden nicht importiert.

</source>
        <translation>The import was canceled. The site report being imported and all further ones were not imported.

</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Because of an import error not all exchange files could be imported.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>The following exchange files were imported:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
The following exchange files were not imported, or only in part:

</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Result of the synchronization</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Import of an exchange file</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>The exchange file is being imported.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Ostrand gespeichert werden.
</source>
        <translation>
After importing reports the Ostrel should be saved.
</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Save now</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Save later</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Delete the imported exchange file %1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die importierte Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>The imported exchange file
%1
could not be deleted.
Please delete this file by hand.</translation>
    </message>
    <message>
        <source>
Die vollständige Liste steht in den Details.
</source>
        <translation>
The full list is in the details.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>The following site reports were imported successfully:

</translation>
    </message>
    <message>
        <source>Erfolgreich importierte Bauberichte: %1
</source>
        <translation>Site reports imported successfully: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>The following site reports were not imported because the site report is closed:

</translation>
    </message>
    <message>
        <source>Nicht importiert, da der Baubericht abgeschlossen ist: %1
</source>
        <translation>Not imported because the site report is closed: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>The following site reports were not imported because of database errors:

</translation>
    </message>
    <message>
        <source>Aufgrund von Datenbankfehlern nicht importiert: %1
</source>
        <translation>Not imported because of database errors: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits importiert wurden:

</source>
        <translation>The following site reports were not imported because they have already been imported:

</translation>
    </message>
    <message>
        <source>Nicht importiert, da bereits importiert: %1
</source>
        <translation>Not imported because already imported: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>The following site reports were not imported because a newer version of the report was imported before:

</translation>
    </message>
    <message>
        <source>Nicht importiert, da bereits eine aktuellere Version importiert wurde: %1
</source>
        <translation>Not imported because a newer version was imported before: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>The following site reports were not imported because they have been deleted:

</translation>
    </message>
    <message>
        <source>Nicht importiert, da bereits gelöscht: %1
</source>
        <translation>Not imported because already deleted: %1
</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Report %1 as report %2 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Report %1-%2 as report %3-%4 
</translation>
    </message>
    <message>
        <source>Bericht %1: %2
</source>
        <translation>Report %1: %2
</translation>
    </message>
    <message>
        <source>Bericht %1-%2: %3
</source>
        <translation>Report %1-%2: %3
</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Report %1
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Report %1-%2
</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;%1&apos; der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>The table &apos;%1&apos; of the file
%2
 could not be imported.
%3</translation>
    </message>
    <message>
        <source>Der Bericht enthält einen Eintrag unbekannter Art (%1) in der Tabelle %2.</source>
        <translation>The report holds an entry of an unknown kind (%1) in the table %2.</translation>
    </message>
    <message>
        <source>Anzahl der Personen</source>
        <translation>Number of persons</translation>
    </message>
    <message>
        <source>Die Anweisung konnte nicht vorbereitet werden.</source>
        <translation>The statement could not be prepared.</translation>
    </message>
    <message>
        <source>Unbekannte Tabelle.</source>
        <translation>Unknown table.</translation>
    </message>
</context>
<context>
    <name>KAVReportTemplates</name>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Report template error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Error opening the report template</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>Could not open the report template %1, please choose a report file.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Choose report template</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Report template files (*.xml)</translation>
    </message>
    <message>
        <source> Projektdatenblatt.pdf</source>
        <translation> Project data sheet.pdf</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Project data sheet</translation>
    </message>
    <message>
        <source>Ostrand - Berichtseditor</source>
        <translation>Ostrel - Report editor</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Save as PDF document</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Printing error</translation>
    </message>
    <message>
        <source>Bericht erstellen</source>
        <translation>Create report</translation>
    </message>
</context>
<context>
    <name>KAVRichTextEditClass</name>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Durchgestrichen</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Text markieren</source>
        <translation>Highlight text</translation>
    </message>
    <message>
        <source>Format übertragen</source>
        <translation>Copy formatting</translation>
    </message>
    <message>
        <source>Aufzählung</source>
        <translation>Bullets</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Alphabetisch</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Einzug verkleinern</source>
        <translation>Decrease indent</translation>
    </message>
    <message>
        <source>Einzug vergrößern</source>
        <translation>Increase indent</translation>
    </message>
</context>
<context>
    <name>KAVRichTextEditDialog</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Special incidents</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Interventions in structures</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Tests / measurements</translation>
    </message>
    <message>
        <source>Sonstige Notizen</source>
        <translation>Other notes</translation>
    </message>
</context>
<context>
    <name>KAVScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>&amp;lt back</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>next</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Photo album: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Important construction measures:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Work sequences: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Test specimens:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Test specimens have been made. See the attached record.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Plans and documents:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Handed over to: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machines:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Reasons for downtime: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Photo %1 of %2 of defects</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Photo %1 of %2 of important construction measures</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Photo %1 of %2 from defects</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Photo %1 of %2 from important construction measures</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Pictures of the defects recorded</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Picture %1 of %2 of defects</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Pictures of important construction measures</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Picture %1 of %2 of important construction measures</translation>
    </message>
</context>
<context>
    <name>KAVScriptEnv</name>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>The script file %1 was not found!</translation>
    </message>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>One or two parameters expected (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>The first parameter must be a string</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>The second parameter must be a string</translation>
    </message>
    <message>
        <source>Layout-Datei ausführen</source>
        <translation>Run layout file</translation>
    </message>
    <message>
        <source>Die Datei %1 liegt nicht im Script-Ordner des Programms. Ein Script kann Dateien lesen und schreiben.

Soll es trotzdem ausgeführt werden?</source>
        <translation>The file %1 is not in the program&apos;s script folder. A script can read and write files.

Run it anyway?</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Choose layout file</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Photo album layout files (*.js)</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Report %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Form.pdf</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Create PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>KAVScriptGuiAPI</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein Programm oder Skript und wird nicht geöffnet.</source>
        <translation>The file %1 is a program or script and is not opened.</translation>
    </message>
</context>
<context>
    <name>KAVSearchWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Construction progress</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Construction sequence</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Plan delivery</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Test specimens</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Full-text search</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf &quot;Suchen&quot;.</source>
        <translation>Please enter the text to search for here and click &quot;Search&quot;.</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>You have not entered a search text!</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Report %1</translation>
    </message>
</context>
<context>
    <name>KAVSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Sketch picture size</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Here you set the sketch size with which new sketches are created.
Higher values raise both the picture quality and the file size.
</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Sketch width (in pixels):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Sketch height (in pixels):</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Skizzengröße konnte nicht gespeichert werden.</source>
        <translation>The sketch size could not be saved.</translation>
    </message>
</context>
<context>
    <name>KAVSpellChecker</name>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden: die Datei %2</source>
        <translation>User dictionary in %1 could not be opened: the file %2</translation>
    </message>
    <message>
        <source>Die Datei %1</source>
        <translation>The file %1</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>User dictionary in %1 could not be opened.
(Perhaps missing write permission)
The word cannot be added!</translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerCompleterTextEdit</name>
    <message>
        <source>Editor vergrößern</source>
        <translation>Enlarge editor</translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerDialogClass</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>Not in dictionary:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Ignore all</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Change all</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Suggestions:</translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerTextEdit</name>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Check spelling</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>The spell check is finished.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>The spell check found no errors.</translation>
    </message>
</context>
<context>
    <name>KAVSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Site staffing</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Progress pictures</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect pictures</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Obstruction pictures</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Directives</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional services</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction measures</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Handovers</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>KAV</source>
        <translation>KAV</translation>
    </message>
    <message>
        <source>Addressliste</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Company1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Company2</translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation>Address list entry</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Telephone notes</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Notices of concern</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Construction measure pictures</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Material pictures</translation>
    </message>
    <message>
        <source>Unbekannte Spalte %1.</source>
        <translation>Unknown column %1.</translation>
    </message>
    <message>
        <source>Eine Zeile der Tabelle %1 konnte nicht geschrieben werden.</source>
        <translation>A row of the table %1 could not be written.</translation>
    </message>
    <message>
        <source>Für die neue Zeile konnte keine Id vergeben werden.</source>
        <translation>No id could be assigned to the new row.</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Drag &amp; drop error</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>You can only move single pictures or contiguous ranges!</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Database error documents database</translation>
    </message>
</context>
<context>
    <name>KAVSyncListDialog</name>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die automatische Synchronisation eingeschaltet:
</source>
        <translation>Automatic synchronization is switched on for the following files:
</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Double-clicking a file name opens the file.
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Please select a file first.</translation>
    </message>
</context>
<context>
    <name>KAVSyncShortHelpDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KAVSyncSwitch</name>
    <message>
        <source>Cloud Fehler</source>
        <translation>Cloud error</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>The file
%1
could not be deleted.
You must delete the file manually.</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>Automatic synchronization is not possible for the sample project.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Automatic synchronization cannot be switched on for this document,
because the file %1 is read-only.</translation>
    </message>
    <message>
        <source>Mit der Synchronisation über eine Cloud tauschen Sie das Ostrand über Ihren Cloud-Ordner mit anderen Geräten aus.
Auf Seiten des Computers erfolgt die Synchronisation automatisch. Am Smartphone oder Tablet muss die Synchronisation mit der App stets manuell angestoßen werden (Seitenmenü - Synchronisation).
Stellen Sie bitte sicher, dass das Dokument nie gleichzeitig auf beiden Geräten verändert wird, da sonst Konflikte auftreten.

Vorgang fortsetzen?</source>
        <translation>With synchronization through a cloud you exchange the Ostrel with other devices through your cloud folder.
On the computer the synchronization runs automatically. On the smartphone or tablet the synchronization must always be started by hand in the app (side menu - Synchronization).
Please make sure that the document is never changed on both devices at the same time, otherwise conflicts arise.

Continue?</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was created with an earlier version of the program.
To synchronize the document, it must now be saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>New document</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>The document has not been saved yet.
You must save the document to release it for synchronization.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrel (*.qk2)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>The document file was not found!</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>Synchronization is already switched on for this document.</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Document changed</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>The document has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>The document is being saved.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>An error occurred while saving the document!
Automatic synchronization could not be switched on for the document
%1
</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Copying the document %1 into the folder
 %2
 failed.

</translation>
    </message>
    <message>
        <source>Fehler %1
%2</source>
        <translation>Error %1
%2</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>The cloud software now uploads the document in the background.
This can take several minutes (file size: %1 MB)
Afterwards the document is available for editing on the mobile device.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>The cloud software now uploads the document in the background.
Afterwards the document is available for editing on the mobile device.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation kann für das Dokument
%1
nicht eingeschaltet werden, da sie bereits für ein anderes Dokument mit demselben Namen
(%2)
eingeschaltet ist.
Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>Automatic synchronization cannot be switched on for the document
%1
because it is already switched on for another document of the same name
(%2)
Switch the existing synchronization off and try again.</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Dokument %1 im Cloud Ordner.
Sie haben folgende Möglichkeiten:

1. Das lokale Dokument (im Ordner %2) wird zur aktuellen Dokument-Version.
  Letzte Änderung: %3
  Dateigröße: %4 KB
  Die Cloud-Version wird dann unter 
  %5
  gesichert.

2. Die Cloud-Version des Dokuments wird zur aktuellen Dokument-Version.
  Letzte Änderung: %6
  Dateigröße: %7 KB
  Ihre Änderungen werden dann unter 
  %8
  gesichert.
</source>
        <translation>A document %1 already exists in the cloud folder.
You have the following options:

1. The local document (in the folder %2) becomes the current version of the document.
  Last change: %3
  File size: %4 KB
  The cloud version is then saved under 
  %5
  as a backup.

2. The cloud version of the document becomes the current version of the document.
  Last change: %6
  File size: %7 KB
  Your changes are then saved under 
  %8
  as a backup.
</translation>
    </message>
    <message>
        <source>Lokales Dokument behalten</source>
        <translation>Keep local document</translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation>Keep cloud version</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler Automatische Synchronisation</source>
        <translation>Automatic synchronization error</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error closing the document.
The cloud file %1 could not be copied to the folder
%2</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Automatic synchronization failed.
The cloud file %1 could not be copied to the folder
%2</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Error opening the document
%1
.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Automatic synchronization was switched off.
The document is no longer available for editing on a mobile device (smartphone, tablet, notebook).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der automatischen Synchronisation steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>Once automatic synchronization is switched off, the document is no longer available for editing on a mobile device (smartphone, tablet, notebook).

Continue?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>Synchronization is not switched on for this document.</translation>
    </message>
    <message>
        <source>Fehler im Cloud-Ordner:
Die Datei %1 existiert nicht im Cloud-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Error in the cloud folder:
The file %1 does not exist in the cloud folder
 %2.

Switch synchronization off all the same?</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Switch synchronization off</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Cloud-Ordner löschen.
- für einen späteren manuellen Import im Cloud-Ordner belassen.
</source>
        <translation>An exchange file is still waiting to be imported.
You can
- import the exchange file now (recommended!)
- delete it from the cloud folder.
- leave it in the cloud folder for a later manual import.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Cloud-Ordner löschen.
- für einen späteren manuellen Import im Cloud-Ordner belassen.
</source>
        <translation>%1 exchange files are still waiting to be imported.
You can
- import the exchange files now (recommended!)
- delete them from the cloud folder.
- leave them in the cloud folder for a later manual import.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Import exchange file</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Import exchange files</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Delete exchange file</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Delete exchange files</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Cloud-Ordner gelöscht werden?
</source>
        <translation>Do you really want to delete the exchange file from the cloud folder?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Cloud-Ordner gelöscht werden?
</source>
        <translation>Do you really want to delete the exchange files from the cloud folder?
</translation>
    </message>
    <message>
        <source>Cloud Konflikt</source>
        <translation>Cloud conflict</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>You have changed the document although changes from the mobile device are waiting to be synchronized.

Continue?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>Discard current changes</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Discard the mobile device&apos;s changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>Do you want to save the changes now?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Save changes now</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Save changes later</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>An error occurred while saving the document!
Automatic synchronization could not be switched off for the document
%1
</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>Error closing the document.
Automatic synchronization could not be switched off for the document
%1
</translation>
    </message>
    <message>
        <source>Beim Öffnen des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>An error occurred while opening the document!
Automatic synchronization could not be switched off for the document
%1
</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Cloud-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>The document is copied into a local folder and is available for editing there.
Always edit the file in this folder and never in the cloud folder!
Make sure that the document is never edited on both devices at the same time, otherwise a conflict arises.

Continue?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>In the following dialog, choose the folder in which you want to edit and save the document.
</translation>
    </message>
    <message>
        <source>Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.
Wenn Sie das Ostrand mit anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf jedem beteiligten PC aus.</source>
        <translation>You must choose a local folder outside the cloud folder.
If you want to synchronize the Ostrel with other PCs, run the first import of the Ostrel through the cloud on each of those PCs.</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 already exists.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Choose another folder</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>The document is currently open for editing.</translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die automatische Synchronisation wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Cloud freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>The document %1 is now available for editing in the folder %2.
Automatic synchronization was switched on for the document.
When the document no longer needs to be edited on mobile devices, switch synchronization off to free the space in your cloud.

Make sure that the document is never edited on both devices at the same time, otherwise a conflict arises.

Open the document for editing?</translation>
    </message>
</context>
<context>
    <name>KAVSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>E-mail for synchronization</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Recipients of the e-mail:</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Subject of the e-mail:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Content of the e-mail:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restore default text</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Enter the site managers&apos; e-mail addresses here.
Separate several recipients with a comma or semicolon.</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Enter the subject of the e-mail here.</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Enter the text of the e-mail here.</translation>
    </message>
    <message>
        <source>Tarvelo Synchronisation: %1 vom %2 Uhr</source>
        <translation>Tarvelo synchronization: %1 of %2</translation>
    </message>
    <message>
        <source>Tarvelo Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Tarvelo synchronization: %1 master data of %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Tarvelo Ostrand %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

please find attached the Tarvelo Ostrel %1 of %2 for synchronization with other devices and further editing.

Yours faithfully

The site management</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Tarvelo Ostrand %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

please find attached the current master data for the Tarvelo Ostrel %1 of %2 for synchronization with other devices.

Yours faithfully

The site management</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Reset e-mail</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Do you really want to reset the content and the subject of the e-mail?</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>The following recipients are not valid e-mail addresses

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Invalid e-mail recipients</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Correct</translation>
    </message>
</context>
<context>
    <name>KAVTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Enlarge table</translation>
    </message>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation>Double-click for a new row</translation>
    </message>
    <message>
        <source>Σ, Personen und Mannstunden kommen aus der Zeiterfassung: Klick, Eingabetaste oder F2 öffnet sie.</source>
        <translation>Σ, Persons and Man-hours come from the time recording: a click, Return or F2 opens it.</translation>
    </message>
    <message>
        <source>Die Fotos des Mangels werden im Fotodialog zugeordnet: Klick, Eingabetaste oder F2 öffnet ihn.</source>
        <translation>The defect&apos;s photos are assigned in the photo dialog: a click, Return or F2 opens it.</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the chosen entry?</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Database error documents database</translation>
    </message>
</context>
<context>
    <name>KAVTableViewDialogClass</name>
    <message>
        <source>KAVTableViewDialog</source>
        <translation>KAVTableViewDialog</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KAVTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Assign a photo to an existing defect:&lt;/b&gt;&lt;br&gt;Choose a defect by clicking the arrow at the top right of this field.&lt;br&gt;&lt;br&gt;&lt;b&gt;Undo the assignment:&lt;/b&gt;&lt;br&gt;Delete the text in the field defect description.&lt;br&gt;&lt;br&gt;&lt;b&gt;Record a new defect:&lt;/b&gt;&lt;br&gt;Enter a new defect description. The photo is assigned to the new defect.&lt;br&gt;&lt;br&gt;&lt;b&gt;Change the defect description:&lt;/b&gt;&lt;br&gt;Change the defect description text.&lt;br&gt;The defect description text is changed in the defect&lt;br&gt;and in all photos assigned to the defect.</translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Choose the defect the photo is to be assigned to.</translation>
    </message>
</context>
<context>
    <name>KAVTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Open the defect choice list</translation>
    </message>
</context>
<context>
    <name>KAVTextInputDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation>Choose time</translation>
    </message>
</context>
<context>
    <name>KAVTimePickerWidgetClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>:00</source>
        <translation>:00</translation>
    </message>
    <message>
        <source>:05</source>
        <translation>:05</translation>
    </message>
    <message>
        <source>:10</source>
        <translation>:10</translation>
    </message>
    <message>
        <source>:15</source>
        <translation>:15</translation>
    </message>
    <message>
        <source>:20</source>
        <translation>:20</translation>
    </message>
    <message>
        <source>:25</source>
        <translation>:25</translation>
    </message>
    <message>
        <source>:30</source>
        <translation>:30</translation>
    </message>
    <message>
        <source>:35</source>
        <translation>:35</translation>
    </message>
    <message>
        <source>:40</source>
        <translation>:40</translation>
    </message>
    <message>
        <source>:45</source>
        <translation>:45</translation>
    </message>
    <message>
        <source>:50</source>
        <translation>:50</translation>
    </message>
    <message>
        <source>:55</source>
        <translation>:55</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVTimeRecordingWidget</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Discard the changes?</translation>
    </message>
</context>
<context>
    <name>KAVTimeRecordingWidgetClass</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation>Site staffing and time recording </translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Recording of persons and times for site staffing</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Grand total</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KAVTipsWidget</name>
    <message>
        <source>&lt;b&gt;Nr. 1:&lt;/b&gt;&lt;br /&gt;Hinweis: Um Hinweise zu dem jeweiligen Eingabefeld zu erhalten, können Sie den Mauszeiger über das entsprechende Element bewegen, es erscheint dann eine kurze Beschreibung.</source>
        <translation>&lt;b&gt;No. 1:&lt;/b&gt;&lt;br /&gt;Note: to get notes on an input field, move the mouse pointer over the element; a short description then appears.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 2:&lt;/b&gt;&lt;br /&gt;Kritik verletzt, auch wenn sie berechtigt ist. Wer kritisiert wird, fühlt sich in seiner Ehre getroffen und verteidigt sich, rechtfertigt sich oder greift an. Rechnen Sie mit dieser Reaktion und nehmen Sie sie nicht persönlich: Sie ist kein Zeichen von Uneinsichtigkeit, sondern der erste Schritt, mit der Kritik fertig zu werden.</source>
        <translation>&lt;b&gt;No. 2:&lt;/b&gt;&lt;br /&gt;Criticism hurts, even when it is justified. Whoever is criticized feels their honor is touched and defends themselves, justifies themselves or hits back. Expect this reaction and do not take it personally: it is not a sign of stubbornness but the first step in coming to terms with the criticism.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 3:&lt;/b&gt;&lt;br /&gt;Kritisieren Sie unter vier Augen, nie vor der Kolonne oder dem Bauherrn. Sehen Sie Ihrem Gegenüber dabei in die Augen und bleiben Sie bei der Sache: Stellen Sie den Ist-Zustand dem Soll-Zustand gegenüber, statt über die Person zu urteilen.</source>
        <translation>&lt;b&gt;No. 3:&lt;/b&gt;&lt;br /&gt;Criticize in private, never in front of the gang or the client. Look the other person in the eye and keep to the point: compare the actual state with the required state instead of judging the person.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 4:&lt;/b&gt;&lt;br /&gt;Beginnen Sie ein Kritikgespräch mit einer ehrlichen Anerkennung dessen, was gut gelaufen ist. Wer sich zuerst gesehen fühlt, hört danach auch die Kritik an und ist eher bereit, etwas zu ändern.</source>
        <translation>&lt;b&gt;No. 4:&lt;/b&gt;&lt;br /&gt;Begin a critical talk by honestly acknowledging what has gone well. Whoever feels seen first will then listen to the criticism too and is more willing to change something.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 5:&lt;/b&gt;&lt;br /&gt;Lassen Sie Ihrem Gegenüber in einer Auseinandersetzung einen Ausweg, bei dem es sein Gesicht wahren kann. Wer vor anderen bloßgestellt wird, arbeitet nicht mehr mit Ihnen, sondern gegen Sie – auch wenn Sie in der Sache recht hatten.</source>
        <translation>&lt;b&gt;No. 5:&lt;/b&gt;&lt;br /&gt;In a dispute, leave the other person a way out that lets them save face. Whoever is shown up in front of others no longer works with you but against you – even if you were right on the matter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 6:&lt;/b&gt;&lt;br /&gt;Zeigen Sie einen Fehler nicht sofort selbst auf, sondern fragen Sie so, dass Ihr Gegenüber ihn selbst entdeckt: „Wie haben Sie das Maß genommen?“ Ein selbst gefundener Fehler wird bereitwilliger behoben und seltener wiederholt.</source>
        <translation>&lt;b&gt;No. 6:&lt;/b&gt;&lt;br /&gt;Do not point out a mistake yourself straight away, but ask in such a way that the other person discovers it: “How did you take the measurement?” A mistake found by oneself is put right more willingly and repeated less often.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 7:&lt;/b&gt;&lt;br /&gt;Anweisungen, die Mehrarbeit verursachen, werden nur befolgt, wenn Ihre Autorität anerkannt ist. Klären Sie vorher, ob Sie weisungsbefugt sind, und treten Sie dann so auf, dass daran kein Zweifel entsteht.</source>
        <translation>&lt;b&gt;No. 7:&lt;/b&gt;&lt;br /&gt;Instructions that cause extra work are only followed if your authority is recognized. Make sure beforehand that you are entitled to give instructions, and then act so that nobody can doubt it.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 8:&lt;/b&gt;&lt;br /&gt;Halten Sie eine freundliche Distanz zu den Firmen auf der Baustelle. Vermeiden Sie Witze auf Kosten anderer und nehmen Sie keine großzügigen Einladungen an: Wer Ihnen etwas schuldig zu sein glaubt, erwartet später Nachsicht.</source>
        <translation>&lt;b&gt;No. 8:&lt;/b&gt;&lt;br /&gt;Keep a friendly distance from the companies on site. Avoid jokes at the expense of others and do not accept generous invitations: whoever believes you owe them something will later expect leniency.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 9:&lt;/b&gt;&lt;br /&gt;Sprechen Sie die Sprache Ihres Zuhörers. Mit dem Polier reden Sie anders als mit dem Architekten oder dem Bauherrn. Fachbegriffe, die der andere nicht kennt, schaffen Abstand und führen zu Missverständnissen.</source>
        <translation>&lt;b&gt;No. 9:&lt;/b&gt;&lt;br /&gt;Speak your listener&apos;s language. You talk differently to the foreman than to the architect or the client. Technical terms the other person does not know create distance and lead to misunderstandings.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 10:&lt;/b&gt;&lt;br /&gt;Sprechen Sie in kurzen Sätzen und halten Sie Blickkontakt, damit Sie sehen, ob Sie verstanden wurden. Was wichtig ist, halten Sie zusätzlich schriftlich fest – zum Beispiel im Bautagesbericht.</source>
        <translation>&lt;b&gt;No. 10:&lt;/b&gt;&lt;br /&gt;Speak in short sentences and keep eye contact so that you can see whether you have been understood. Also put what is important in writing – for example in the daily site report.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 11:&lt;/b&gt;&lt;br /&gt;Vermeiden Sie herabsetzende Wendungen wie „Das kann doch jeder“ oder „Schon wieder Sie“. Solche Sätze bleiben lange im Gedächtnis und verderben die Zusammenarbeit für den Rest der Bauzeit.</source>
        <translation>&lt;b&gt;No. 11:&lt;/b&gt;&lt;br /&gt;Avoid belittling phrases such as “Anyone can do that” or “You again”. Such sentences stick in the memory for a long time and spoil the cooperation for the rest of the construction period.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 12:&lt;/b&gt;&lt;br /&gt;Wenn eine Forderung nicht erfüllt wird, wiederholen Sie sie ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Jede neue Begründung lädt zu einer neuen Diskussion ein.</source>
        <translation>&lt;b&gt;No. 12:&lt;/b&gt;&lt;br /&gt;If a demand is not met, repeat it calmly and unchanged, without justifying it anew each time. Every new justification invites a new discussion.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 13:&lt;/b&gt;&lt;br /&gt;Geben Sie nicht nach, nur um des lieben Friedens willen. Ein Zugeständnis, das Sie nicht vertreten können, wird zur Regel, auf die sich andere später berufen.</source>
        <translation>&lt;b&gt;No. 13:&lt;/b&gt;&lt;br /&gt;Do not give in just for the sake of peace. A concession you cannot stand by becomes a rule that others will later refer to.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 14:&lt;/b&gt;&lt;br /&gt;Bestehen Sie darauf, dass jede Firma auf der Baustelle einen deutschsprachigen Ansprechpartner benennt. Anweisungen, die nicht verstanden werden, können nicht befolgt werden – und Missverständnisse gehen am Ende zu Ihren Lasten.</source>
        <translation>&lt;b&gt;No. 14:&lt;/b&gt;&lt;br /&gt;Insist that every company on site names an English-speaking contact. Instructions that are not understood cannot be followed – and in the end misunderstandings are at your expense.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 15:&lt;/b&gt;&lt;br /&gt;Loben Sie konkret und sparsam: Nennen Sie, was genau gut war. Ein Lob für eine bestimmte Leistung wirkt; ein allgemeines „Gut gemacht“ zu jeder Gelegenheit verliert schnell seinen Wert.</source>
        <translation>&lt;b&gt;No. 15:&lt;/b&gt;&lt;br /&gt;Praise specifically and sparingly: say what exactly was good. Praise for a particular piece of work has an effect; a general “Well done” on every occasion quickly loses its value.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 16:&lt;/b&gt;&lt;br /&gt;Regeln stehen auf der Baustelle nicht zur Diskussion. Sicherheit, Ordnung und vereinbarte Abläufe gelten für alle; wer über sie verhandelt, lädt dazu ein, sie zu umgehen.</source>
        <translation>&lt;b&gt;No. 16:&lt;/b&gt;&lt;br /&gt;Rules on site are not up for discussion. Safety, order and agreed procedures apply to everyone; whoever negotiates about them invites others to get round them.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 17:&lt;/b&gt;&lt;br /&gt;Korrigieren Sie jede, auch die kleinste Abweichung von einer Regel sofort. Was Sie einmal stillschweigend hinnehmen, gilt von da an als erlaubt.</source>
        <translation>&lt;b&gt;No. 17:&lt;/b&gt;&lt;br /&gt;Correct every deviation from a rule at once, even the smallest. What you once accept in silence counts as allowed from then on.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 18:&lt;/b&gt;&lt;br /&gt;Erteilen Sie Anweisungen klar und ohne Entschuldigung, und lassen Sie sich nicht auf eine Diskussion darüber ein, ob sie nötig sind. Eine Anweisung mit „Wenn es Ihnen nichts ausmacht“ ist eine Bitte, die abgelehnt werden kann.</source>
        <translation>&lt;b&gt;No. 18:&lt;/b&gt;&lt;br /&gt;Give instructions clearly and without apologizing, and do not get drawn into a discussion about whether they are needed. An instruction beginning “If you don&apos;t mind” is a request that can be refused.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 19:&lt;/b&gt;&lt;br /&gt;Bleiben Sie höflich und respektvoll, auch wenn der Ton rauer wird. Wer selbst die Fassung behält, behält auch die Führung des Gesprächs.</source>
        <translation>&lt;b&gt;No. 19:&lt;/b&gt;&lt;br /&gt;Stay polite and respectful, even when the tone gets rougher. Whoever keeps their composure keeps control of the conversation.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 20:&lt;/b&gt;&lt;br /&gt;Sympathie entsteht über Gemeinsamkeiten: die Heimatregion, den Sportverein, die gemeinsame Ausbildung. Ein kurzes Gespräch darüber erleichtert später auch schwierige Gespräche über die Arbeit.</source>
        <translation>&lt;b&gt;No. 20:&lt;/b&gt;&lt;br /&gt;Goodwill grows from things in common: the home region, the sports club, the same training. A short chat about them later makes difficult talks about the work easier too.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 21:&lt;/b&gt;&lt;br /&gt;Erfahrene Gegenspieler kennen jede Ausrede. Stellen Sie ihnen gegenüber harte, eindeutige Forderungen mit Frist und halten Sie das Ergebnis schriftlich fest; Entgegenkommen wird hier leicht als Schwäche ausgelegt.</source>
        <translation>&lt;b&gt;No. 21:&lt;/b&gt;&lt;br /&gt;Experienced opponents know every excuse. Make hard, clear demands with a deadline on them and put the outcome in writing; accommodation is easily taken as weakness here.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Willkommen!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;</source>
        <translation>&lt;b&gt;Welcome!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;How would you like to begin?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt;&lt;br /&gt;</source>
        <translation>&lt;br /&gt;&lt;a href=&quot;openDemoProject&quot;&gt;Open sample project&lt;/a&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt;&lt;br /&gt;</source>
        <translation>&lt;br /&gt;&lt;a href=&quot;startHelp&quot;&gt;Start short course&lt;/a&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;&lt;a href=&quot;startProgram&quot;&gt;Go straight to the program&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>KAVTipsWidgetClass</name>
    <message>
        <source>Starthilfe</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Show at start</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Show tips</translation>
    </message>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Tips and tricks</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Show tips at start</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Next tip</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KAVValueConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KavExportoptionsDialogClass</name>
    <message>
        <source>Firmenliste Export</source>
        <translation>Company list export</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Here you can set which fields are exported</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the construction</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / contractors</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>available fields</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Chosen fields</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MailHandOff</name>
    <message>
        <source>Die Mail wird an das E-Mail-Programm übergeben...</source>
        <translation>Handing the mail to the mail program...</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Your Qt installation does not support SQLite. Please contact the software maker.</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrand  ·  Bautagebuch</source>
        <translation>Ostrel  ·  construction diary</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Site staffing</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Site manager</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Foreman/men</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Charge hand</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Skilled worker</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Laborer</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>Dictionary file %1 does not exist.</translation>
    </message>
    <message>
        <source>Speicherfehler beim Anlegen des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Memory error while creating the spell check module. Please contact the software maker.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error initializing the spell check module. Please contact the software maker.</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>Folder %1 
for saving the dictionaries could not be created!</translation>
    </message>
</context>
<context>
    <name>NCRDMainWindow</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Bericht</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Neuer Bericht</source>
        <translation>New report</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>Neue Berichtsvorlage</source>
        <translation>New report template</translation>
    </message>
    <message>
        <source> (geändert)</source>
        <translation> (changed)</translation>
    </message>
    <message>
        <source>Berichtsvorlage öffnen</source>
        <translation>Open report template</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Report template files (*.xml)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 konnte nicht geöffnet werden:
%2</source>
        <translation>The report template %1 could not be opened:
%2</translation>
    </message>
    <message>
        <source>Die Datei %1</source>
        <translation>The file %1</translation>
    </message>
    <message>
        <source>Berichtsvorlage speichern</source>
        <translation>Save report template</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 konnte nicht gespeichert werden:
%2</source>
        <translation>The report template %1 could not be saved:
%2</translation>
    </message>
    <message>
        <source>Berichtsvorlage geändert</source>
        <translation>Report template changed</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>The report template has been changed.
Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Report template error</translation>
    </message>
    <message>
        <source>Dem Berichtseditor ist kein Bericht zugeordnet.</source>
        <translation>No report is assigned to the report editor.</translation>
    </message>
    <message>
        <source>Berichtsvorlage prüfen</source>
        <translation>Check report template</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage ist fehlerfrei.</source>
        <translation>The report template is free of errors.</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>NCReport</name>
    <message>
        <source>Neue Berichtsvorlage</source>
        <translation>New report template</translation>
    </message>
    <message>
        <source>Es ist keine Berichtsvorlage angegeben.</source>
        <translation>No report template is given.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 konnte nicht geöffnet werden:
%2</source>
        <translation>The report template %1 could not be opened:
%2</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist fehlerhaft:
%2</source>
        <translation>The report template %1 is faulty:
%2</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gedruckt werden.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>The PDF file %1 could not be written:
%2</translation>
    </message>
</context>
<context>
    <name>NCReportData</name>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Die Daten der Berichtsvorlage werden gelesen...</source>
        <translation>Reading the report template&apos;s data...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; nennt die Datenbankverbindung &quot;%2&quot;, die nicht geöffnet ist.</source>
        <translation>The data source &quot;%1&quot; names the database connection &quot;%2&quot;, which is not open.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; darf die Datenbank nur lesen: Ihre Abfrage muss mit SELECT oder WITH beginnen.</source>
        <translation>The data source &quot;%1&quot; may only read the database: its query must begin with SELECT or WITH.</translation>
    </message>
    <message>
        <source>Die Datenbankverbindung &quot;%1&quot; der Datenquelle &quot;%2&quot; lässt sich nicht schreibgeschützt öffnen.</source>
        <translation>The database connection &quot;%1&quot; of the data source &quot;%2&quot; cannot be made read-only.</translation>
    </message>
    <message>
        <source>Das Lesen der Datenquelle &quot;%1&quot; wurde abgebrochen.</source>
        <translation>Reading the data source &quot;%1&quot; was canceled.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; wurde nach %2 Zeilen angehalten: Ihre Abfrage endet nicht.</source>
        <translation>The data source &quot;%1&quot; was stopped after %2 rows: its query does not end.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; wurde nach %2 Sekunden angehalten: Ihre Abfrage endet nicht.</source>
        <translation>The data source &quot;%1&quot; was stopped after %2 seconds: its query does not end.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; konnte nicht gelesen werden:
%2</source>
        <translation>The data source &quot;%1&quot; could not be read:
%2</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; hat keine Spalte &quot;%2&quot;.</source>
        <translation>The data source &quot;%1&quot; has no column &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>NCReportDefinition</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Das Attribut %1 hat den ungültigen Wert &quot;%2&quot;.</source>
        <translation>The attribute %1 has the invalid value &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Bericht: Das äußere Element muss &lt;report&gt; sein.</source>
        <translation>The file is not a report: the outer element must be &lt;report&gt;.</translation>
    </message>
    <message>
        <source>Unbekanntes Element &lt;%1&gt;.</source>
        <translation>Unknown element &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Eine Datenquelle braucht die Attribute id und connection und eine Abfrage.</source>
        <translation>A data source needs the attributes id and connection and a query.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; ist doppelt vereinbart.</source>
        <translation>The data source &quot;%1&quot; is declared twice.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; ist nicht vereinbart.</source>
        <translation>The data source &quot;%1&quot; is not declared.</translation>
    </message>
    <message>
        <source>{page} und {pages} stehen nur in der Kopf- und Fußzeile.</source>
        <translation>{page} and {pages} stand only in the page header and footer.</translation>
    </message>
    <message>
        <source>Unbekannter Platzhalter {%1}.</source>
        <translation>Unknown placeholder {%1}.</translation>
    </message>
</context>
<context>
    <name>NCReportPreviewWindow</name>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Vorherige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Printing error</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler beim Speichern</source>
        <translation>Saving error</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geöffnet werden: Es ist kein Programm eingerichtet, das diese Art von Dateien anzeigt.</source>
        <translation>The file
%1
could not be opened: no program is set up to show files of this kind.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geöffnet werden: Das Programm, das sie anzeigen sollte, meldete einen Fehler.</source>
        <translation>The file
%1
could not be opened: the program that was to show it reported an error.</translation>
    </message>
</context>
<context>
    <name>OvxAddressImportDialog</name>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Add address file to the company list</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Please set the separator and the origin of the imported file.
If the first line holds column names, you can start the import at the second line. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Start import at line</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Choose here the separator used in the address file to separate the fields</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Click here if the fields of the address data are separated by commas</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Click here if the fields of the address data are separated by tabs</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Click here if the fields of the address data are separated by semicolons</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Click here to choose another separator</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Enter the separator here</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>File origin</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Choose the encoding of the address file here</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Data preview</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Preview of the address data with the chosen separator</translation>
    </message>
    <message>
        <source>color: #b00000;</source>
        <translation>color: #b00000;</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Assign fields of the address file to the company list</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Textdatei mit Adressen (sie enthält Binärdaten, etwa eine Tabellenkalkulation). Speichern Sie die Adressen als CSV- oder Textdatei. Es wird nichts importiert.</source>
        <translation>The file %1 is not a text file of addresses (it holds binary data, such as a spreadsheet). Save the addresses as a CSV or text file. Nothing is imported.</translation>
    </message>
    <message>
        <source>Die Zeichenkodierung der Datei %1 wurde nicht erkannt: sie ist weder UTF-8 noch Windows-1252. Speichern Sie die Adressen als CSV- oder Textdatei in einer dieser Kodierungen. Es wird nichts importiert.</source>
        <translation>The character encoding of the file %1 was not recognized: it is neither UTF-8 nor Windows-1252. Save the addresses as a CSV or text file in one of these encodings. Nothing is imported.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Die Datei %1 %2 Es wird nichts importiert.</source>
        <translation>The file %1 %2 Nothing is imported.</translation>
    </message>
    <message>
        <source>In Zeile %1 der Datei wird ein Anführungszeichen nicht geschlossen. Die Datei ab dieser Zeile fehlt in der Vorschau und wird nicht importiert.</source>
        <translation>In line %1 of the file a quotation mark is not closed. The file from this line on is missing from the preview and is not imported.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Adressen.</source>
        <translation>The file holds no addresses.</translation>
    </message>
    <message>
        <source>Die Datei enthält nur die Zeile mit den Spaltennamen und keine Adressen.</source>
        <translation>The file holds only the line of column names and no addresses.</translation>
    </message>
</context>
<context>
    <name>OvxDocFiles</name>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine gewöhnliche Datei und kann nicht geöffnet werden.</source>
        <translation>The file
%1
is not a regular file and cannot be opened.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
steht unter dem Namen
%2
keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm würde es als Teil der Datei lesen; die Datei wird deshalb nicht geöffnet.</source>
        <translation>Beside the file
%1
there is, under the name
%2
no ordinary file but a link, a folder or a device. The program would read it as part of the file; the file is therefore not opened.</translation>
    </message>
</context>
<context>
    <name>OvxDocumentLifecycle</name>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>The file
%1
does not exist.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine gewöhnliche Datei und kann nicht geöffnet werden.</source>
        <translation>The file
%1
is not a regular file and cannot be opened.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden: Sie haben keine Leserechte für diese Datei.</source>
        <translation>The file
%1
cannot be read: you have no permission to read this file.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet: unter dem Namen
%2
steht neben ihr keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm schreibt nicht dorthin. Entfernen Sie es oder geben Sie ihm einen anderen Namen und öffnen Sie die Datei dann erneut.</source>
        <translation>The file
%1
is not opened: beside it, under the name
%2
there is no ordinary file but a link, a folder or a device. The program does not write there. Remove it or give it another name, then open the file again.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion erstellt wurde.</source>
        <translation>The file cannot be opened because it was created with a newer version of the program.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>File warning</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>You have no write permission for the file %1.
If you want to save the file, you can only do so under another name or in another folder.
To do so, choose &apos;Save as&apos; in the &apos;File&apos; menu.</translation>
    </message>
    <message>
        <source>Die Working Copy des Dokuments konnte nicht geöffnet werden.</source>
        <translation>The document&apos;s working copy could not be opened.</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann nicht geschrieben werden. Die Working Copy der letzten Bearbeitung
%2
mit den Änderungen, die noch nicht gespeichert sind, bleibt dort erhalten und wartet auf das nächste Öffnen der Datei, wenn in den Ordner wieder geschrieben werden kann. Die Datei wird jetzt nicht geöffnet.</source>
        <translation>The folder
%1
cannot be written to. The working copy of the last session
%2
with the changes not yet saved stays there and waits for the next opening of the file, once the folder can be written to again. The file is not opened now.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Die Working Copy der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in
%1
Die Datei wird im zuletzt gespeicherten Stand geöffnet.</source>
        <translation>The working copy of the last editing is damaged. It has been renamed to
%1
The file is opened as last saved.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Renaming the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>The working copy file could not be created.</translation>
    </message>
    <message>
        <source>Beschädigte Datei öffnen</source>
        <translation>Open damaged file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Beschädigte Datenbank-Datei</source>
        <translation>Damaged database file</translation>
    </message>
    <message>
        <source>Das neueste unbeschädigte Backup stammt vom %1.
Soll dieses Backup wiederhergestellt werden (empfohlen)?</source>
        <translation>The newest undamaged backup dates from %1.
Restore this backup (recommended)?</translation>
    </message>
    <message>
        <source>Backup wiederherstellen</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht wiederhergestellt werden.
</source>
        <translation>The file could not be restored.
</translation>
    </message>
    <message>
        <source>Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.
Die beschädigte Datei wurde umbenannt in %2.</source>
        <translation>The file has been restored and is now being opened.
The damaged file has been renamed to %2.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
ist schreibgeschützt. Kopieren Sie die Datei zum Bearbeiten in einen Ordner, in dem Sie schreiben dürfen.</source>
        <translation>The folder
%1
is read-only. To edit the file, copy it to a folder you may write to.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>The file %1 could not be renamed to %2.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Backup-Datei %1.</source>
        <translation>Error copying the backup file %1.</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>Dateiname fehlt.</source>
        <translation>File name missing.</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Save error</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: es gibt sie in ihrem Ordner nicht mehr (sie wurde umbenannt, verschoben oder gelöscht).</source>
        <translation>The file
%1
cannot be saved: it is no longer in its folder (it was renamed, moved or deleted).</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: ihren Ordner
%2
gibt es nicht mehr (er wurde umbenannt, verschoben oder gelöscht).</source>
        <translation>The file
%1
cannot be saved: its folder
%2
no longer exists (it was renamed, moved or deleted).</translation>
    </message>
    <message>
        <source>
Ihre Änderungen bleiben erhalten. Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;, um sie unter einem Namen zu speichern.</source>
        <translation>
Your changes are kept. Choose &apos;Save as&apos; in the &apos;File&apos; menu to save them under a name.</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>You cannot save the file %1 because you have no write permission.
Choose &apos;Save as&apos; in the &apos;File&apos; menu
to save the file under another name or in another folder.
</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht gespeichert: unter dem Namen
%2
steht neben ihr keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm schreibt nicht dorthin. Wählen Sie einen anderen Namen oder Ordner.</source>
        <translation>The file
%1
is not saved: beside it, under the name
%2
there is no ordinary file but a link, a folder or a device. The program does not write there. Choose another name or folder.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Database being edited</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht überschrieben werden, da sie in Bearbeitung ist.</source>
        <translation>The file
%1
cannot be overwritten because it is being edited.</translation>
    </message>
    <message>
        <source>Die letzten Änderungen konnten nicht in die Working Copy geschrieben werden. Die Datei
%1
wurde nicht gespeichert.</source>
        <translation>The latest changes could not be written to the working copy. The file
%1
was not saved.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the backup file
%1
 failed.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Renaming the backup file
%1
 failed.</translation>
    </message>
    <message>
        <source>An ihrer Stelle steht keine gewöhnliche Datei, sondern ein Ordner, eine Verknüpfung oder ein Gerät. Entfernen Sie es dort oder geben Sie ihm einen anderen Namen, dann kann gespeichert werden.</source>
        <translation>In its place there is no ordinary file but a folder, a link or a device. Remove it from there or give it another name; then the file can be saved.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Copying the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error copying the working copy file.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Dokumente Datenbank.</source>
        <translation>Error copying the documents database.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der User Data Datei.</source>
        <translation>Error copying the user data file.</translation>
    </message>
    <message>
        <source>Ihre Änderungen bleiben erhalten, sind aber noch nicht gespeichert.</source>
        <translation>Your changes are kept, but they are not saved yet.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist unverändert. Ihre Änderungen bleiben erhalten, sind aber noch nicht gespeichert.</source>
        <translation>The file
%1
is unchanged. Your changes are kept, but they are not saved yet.</translation>
    </message>
    <message>
        <source>Das Dokument konnte nicht gespeichert werden.</source>
        <translation>The document could not be saved.</translation>
    </message>
    <message>
        <source>Die Working Copy konnte danach nicht wieder geöffnet werden: %1</source>
        <translation>The working copy could not be opened again afterwards: %1</translation>
    </message>
    <message>
        <source>Das Speichern ist fehlgeschlagen: Ihre Änderungen sind noch nicht gespeichert.</source>
        <translation>Saving failed: your changes are not saved yet.</translation>
    </message>
    <message>
        <source>

„Behalten“ verwirft nichts: die Arbeitskopie mit allen ungespeicherten Änderungen bleibt erhalten und wird beim nächsten Öffnen der Datei
%1
wiederhergestellt.</source>
        <translation>

&quot;Keep&quot; discards nothing: the working copy with all unsaved changes is kept and is restored the next time the file
%1
is opened.</translation>
    </message>
    <message>
        <source>Behalten</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>OvxFtp</name>
    <message>
        <source>Der FTP-Server antwortet nicht.</source>
        <translation>The FTP server does not answer.</translation>
    </message>
    <message>
        <source>Keine Verbindung zum FTP-Server.</source>
        <translation>No connection to the FTP server.</translation>
    </message>
    <message>
        <source>Ungültiger Name: %1</source>
        <translation>Invalid name: %1</translation>
    </message>
    <message>
        <source>Keine Quelldatei.</source>
        <translation>No source file.</translation>
    </message>
    <message>
        <source>Der FTP-Server bietet keine verschlüsselte Verbindung an.
%1</source>
        <translation>The FTP server offers no encrypted connection.
%1</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Canceled</translation>
    </message>
</context>
<context>
    <name>OvxLanguageDialog</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Language has been changed</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>Restart the program now?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(The new language setting requires a restart of the program)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Restart later</translation>
    </message>
</context>
<context>
    <name>OvxLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Edit logo</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>First logo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Second logo</translation>
    </message>
    <message>
        <source>Logohöhe im Druck:</source>
        <translation>Logo height in print:</translation>
    </message>
    <message>
        <source>Logos unter Kopfzeile anzeigen</source>
        <translation>Show logos below the header</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Logos wurden nicht gespeichert.</source>
        <translation>The logos have not been saved.</translation>
    </message>
</context>
<context>
    <name>OvxLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Insert new logo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Remove current logo</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Das Logo konnte nicht gelesen werden.</source>
        <translation>The logo could not be read.</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>The file %1 %2</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht als Logo übernommen.</source>
        <translation>The file %1 was not taken as the logo.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist unvollständig: das Bild endet vorzeitig, sein unterer Teil fehlt. Das Logo wurde nicht übernommen.</source>
        <translation>The file %1 is incomplete: the picture ends early and its lower part is missing. The logo was not taken.</translation>
    </message>
    <message>
        <source>Die Logos wurden nicht gespeichert.</source>
        <translation>The logos have not been saved.</translation>
    </message>
</context>
<context>
    <name>OvxOutputFile</name>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.
%2</source>
        <translation>The file %1 could not be written.
%2</translation>
    </message>
</context>
<context>
    <name>OvxPendingChanges</name>
    <message>
        <source>Firmen importieren</source>
        <translation>Import companies</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Vor dem Import werden die Änderungen in diesem Fenster übernommen, auch entfernte Firmen.</source>
        <translation>Before the import, the changes in this window are applied, removed companies included.</translation>
    </message>
    <message>
        <source>Vor dem Drucken werden die Änderungen in diesem Fenster übernommen, auch entfernte Firmen.</source>
        <translation>Before printing, the changes in this window are applied, removed companies included.</translation>
    </message>
    <message>
        <source>„Abbrechen“ kann sie danach nicht mehr verwerfen.

Sollen die Änderungen jetzt übernommen werden?</source>
        <translation>“Cancel” can no longer discard them afterwards.

Do you want to apply the changes now?</translation>
    </message>
</context>
<context>
    <name>OvxPhotoImportReport</name>
    <message>
        <source>Das Bild
%1
konnte nicht gespeichert werden. Der Import wurde abgebrochen.</source>
        <translation>The picture
%1
could not be saved. The import has been canceled.</translation>
    </message>
    <message>
        <source>Folgende Dateien wurden nicht importiert:
%1</source>
        <translation>The following files were not imported:
%1</translation>
    </message>
    <message>
        <source>Folgende Dateien sind unvollständig: ihre Bilder enden vorzeitig, der fehlende untere Teil ist grau. Sie wurden so importiert; entfernen Sie sie, wenn Sie die vollständigen Dateien haben:
%1</source>
        <translation>The following files are incomplete: their pictures end early and the missing lower part is gray. They were imported as they are; remove them once you have the complete files:
%1</translation>
    </message>
</context>
<context>
    <name>OvxPicture</name>
    <message>
        <source>Die Datei enthält kein lesbares Bild.</source>
        <translation>The file holds no picture that can be read.</translation>
    </message>
    <message>
        <source>Das Bild ist mit %1 × %2 Pixeln zu groß, um gelesen zu werden.</source>
        <translation>At %1 × %2 pixels the picture is too large to be read.</translation>
    </message>
    <message>
        <source>Es ist kein Bild gespeichert.</source>
        <translation>No picture is stored.</translation>
    </message>
</context>
<context>
    <name>OvxPlainTextEditorClass</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text fett</source>
        <translation>Bold text</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Italic text</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Underlined text</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Enter the text here</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OvxPrintSupport</name>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>The file
%1
already exists and cannot be overwritten.
Please check
- whether the file is already open
- your write permissions for the file.</translation>
    </message>
</context>
<context>
    <name>OvxRegularFile</name>
    <message>
        <source>ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).</source>
        <translation>is not a regular file but a named pipe (FIFO).</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei, sondern ein Gerät.</source>
        <translation>is not a regular file but a device.</translation>
    </message>
    <message>
        <source>ist keine Datei, sondern ein Ordner.</source>
        <translation>is not a file but a folder.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei, sondern ein Socket.</source>
        <translation>is not a regular file but a socket.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei.</source>
        <translation>is not a regular file.</translation>
    </message>
    <message>
        <source>ist eine symbolische Verknüpfung, der nicht gefolgt wird.</source>
        <translation>is a symbolic link, which is not followed.</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben.</source>
        <translation>No file name is given.</translation>
    </message>
    <message>
        <source>existiert nicht.</source>
        <translation>does not exist.</translation>
    </message>
    <message>
        <source>lässt sich nicht öffnen: %1</source>
        <translation>cannot be opened: %1</translation>
    </message>
    <message>
        <source>ist mit %1 Bytes zu groß (höchstens %2).</source>
        <translation>is too large at %1 bytes (at most %2).</translation>
    </message>
    <message>
        <source>lässt sich nicht lesen: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>OvxSecretStore</name>
    <message>
        <source>Der Schlüsselbund des Systems ist nicht erreichbar. Das Passwort wird nicht gespeichert.</source>
        <translation>The system keyring cannot be reached. The password is not kept.</translation>
    </message>
    <message>
        <source>Der Schlüsselbund des Systems meldet einen Fehler: %1</source>
        <translation>The system keyring reports an error: %1</translation>
    </message>
</context>
<context>
    <name>OvxSqlError</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Die Daten für den Ausdruck konnten nicht gelesen werden.</source>
        <translation>The data for the printout could not be read.</translation>
    </message>
</context>
<context>
    <name>OvxSqlite</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no free space left on the disk.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht beschrieben werden: %1</source>
        <translation>The file could not be written: %1</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht beschrieben werden.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht gespeichert werden.</source>
        <translation>The data could not be saved.</translation>
    </message>
</context>
<context>
    <name>OvxTextEditor</name>
    <message>
        <source>Text eingeben</source>
        <translation>Enter text</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Create symbol</translation>
    </message>
    <message>
        <source>Standardeinstellungen Plantexte</source>
        <translation>Default settings for plan texts</translation>
    </message>
    <message>
        <source>Legen Sie die Standardeinstellungen für die automatisch im Plan erzeugten Mängeltexte fest. Sie können einzelne Texte im Plan ändern, indem Sie im Planeditor einen Doppelklick auf den Text ausführen. Den Planeditor öffnen Sie, indem Sie den Mangel in der Tabelle auswählen und einen Doppelklick auf den Plan ausführen.
</source>
        <translation>Set the defaults for the defect texts made automatically on the plan. You can change single texts on the plan by double-clicking the text in the plan editor. You open the plan editor by choosing the defect in the table and double-clicking the plan.
</translation>
    </message>
    <message>
        <source>0001: Mangelbeschreibung</source>
        <translation>0001: Defect description</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Choose text color</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sie haben den kompletten Text gelöscht.
Das Textelement im Plan wird dann ebenfalls gelöscht.
Wenn Sie den Planeditor verlassen und für diesen Mangel erneut aufrufen, wird automatisch ein neues Textelement mit der Mangelbeschreibung erzeugt.

Wollen Sie das Textelement im Plan wirklick löschen?</source>
        <translation>You have deleted the whole text.
The text element on the plan will then be deleted too.
If you leave the plan editor and open it again for this defect, a new text element with the defect description is made automatically.

Do you really want to delete the text element on the plan?</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Do you really want to discard the changes?</translation>
    </message>
</context>
<context>
    <name>OvxUpdateTest</name>
    <message>
        <source>Update Test</source>
        <translation>Update check</translation>
    </message>
    <message>
        <source>Es ist kein Update-Server eingestellt.
Die Prüfung auf Updates ist deshalb nicht möglich.</source>
        <translation>No update server is set.
The check for updates is therefore not possible.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;%1&apos; im Ordner
%2
nicht vorhanden ist.</source>
        <translation>The check for updates cannot be carried out
because the file &apos;%1&apos; is not in the folder
%2</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>The check for updates needs an internet connection.
Please connect and then try again.</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>The update server cannot be reached.
Please try again later.</translation>
    </message>
</context>
<context>
    <name>OvxWorkingCopy</name>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Database being edited</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>The file could not be opened because it is being edited by
User: %1
Computer: %2
since %3 %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>The file could not be opened because it is being edited.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Wetter:</source>
        <translation>Weather:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Temperature: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Humidity: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> at %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Temperature: %1°C, humidity: %2% at %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Attendees:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Site staffing:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 persons</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(see photos)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Obstructions:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Acceptances:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Defect list</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Defects without a company:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Directives:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Additional services:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Important construction measures:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Interventions in structures:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Special incidents:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materials:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>by company: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Material temperature: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Processing conditions: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Work sequences: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Test specimens:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Test specimens have been made. See the attached record.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Plans and documents:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Handed over to: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Picture %1 of %2 of progress</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Picture %1 of %2 of defects</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Picture %1 of %2 of obstructions</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Erstellt mit Ostrand - Bautagebuch</source>
        <translation>Made with Ostrel - construction diary</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1 %2</source>
        <translation>Site report no.: %1 %2</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Page ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count} </source>
        <translation>Page ${page.cur}/${page.count} </translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Site report no.:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Site inspection of %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Site inspection of:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Place        Date        Signature site management</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Document: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Other notes:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Telephone notes:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Notices of concern:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 man-hours</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Site staffing and timesheets:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Site staffing on %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Total hours by company:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>on %2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>from %2 to %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- without a company -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>no hours recorded</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machines:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Arrival: %1</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Removal: %1</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Idle: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Operating time: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Reasons for idle time: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Operating times:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Idle times:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Working time: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Totals:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Equipment use summary</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Equipment use by company</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Picture %1 of %2 of important construction measures</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Picture %1 of %2 of materials</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Pictures of the progress</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Pictures of the defects recorded</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Pictures of obstructions</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Pictures of important construction measures</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Pictures of materials</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 picture attached</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 pictures attached</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Picture %1 of %2 of defect:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Pictures assigned to defects</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Pictures without a defect</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(see photo)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(see %1 photos)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Photo title: </translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Fotos Bautenstand</source>
        <translation>Photos of construction progress</translation>
    </message>
    <message>
        <source>Fotos Mängel</source>
        <translation>Photos of defects</translation>
    </message>
    <message>
        <source>Fotos Behinderungen</source>
        <translation>Photos of obstructions</translation>
    </message>
    <message>
        <source>Fotos Wichtige Baumaßnahmen</source>
        <translation>Photos of important construction measures</translation>
    </message>
    <message>
        <source>Fotos Baustoffe</source>
        <translation>Photos of materials</translation>
    </message>
    <message>
        <source>Bericht %1 vom %2</source>
        <translation>Report %1 dated %2</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>Das Fotoalbum enthält %1 Fotos. Auf den Tarvelo-Server werden nur die ersten %2 hochgeladen.</source>
        <translation>The photo album holds %1 photos. Only the first %2 are uploaded to the Tarvelo server.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Firmenliste.txt</source>
        <translation>Company list.txt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Die Firmenliste wurde exportiert.</source>
        <translation>The company list has been exported.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde nicht gefunden.</source>
        <translation>The daily site report was not found.</translation>
    </message>
    <message>
        <source>Bericht %1.ppc</source>
        <translation>Report %1.ppc</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde exportiert.</source>
        <translation>The daily site report has been exported.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Pocket-PC-Austauschdatei dieser Version.</source>
        <translation>The file %1 is not a Pocket PC exchange file of this version.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde importiert.</source>
        <translation>The daily site report has been imported.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht konnte nicht vollständig gespeichert werden.</source>
        <translation>The daily site report could not be saved completely.</translation>
    </message>
    <message>
        <source>Pocket PC Bericht (*.ppc)</source>
        <translation>Pocket PC report (*.ppc)</translation>
    </message>
    <message>
        <source>Pocket PC Firmenliste (*.txt)</source>
        <translation>Pocket PC company list (*.txt)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Seite ${page.cur} von ${page.count}</source>
        <translation>Page ${page.cur} of ${page.count}</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Gewerk / Funktion</source>
        <translation>Trade / role</translation>
    </message>
    <message>
        <source>Firma / Name</source>
        <translation>Company / name</translation>
    </message>
    <message>
        <source>Telefon / Mobil</source>
        <translation>Phone / mobile</translation>
    </message>
    <message>
        <source>Anschrift / E-Mail</source>
        <translation>Address / e-mail</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Gewerke und Firmen</source>
        <translation>Trades and companies</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. ______</source>
        <translation>Daily site report no. ______</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Begehung von / bis</source>
        <translation>Inspection from / to</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Temperatur / Feuchte</source>
        <translation>Temperature / humidity</translation>
    </message>
    <message>
        <source>Anwesende / Baubesetzung</source>
        <translation>Attendees / site staffing</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Construction progress</translation>
    </message>
    <message>
        <source>Störungen / Mängel</source>
        <translation>Problems / defects</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Construction sequence</translation>
    </message>
    <message>
        <source>Baustoffe / Pläne und Dokumente</source>
        <translation>Materials / plans and documents</translation>
    </message>
    <message>
        <source>Unterschrift</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <source>Firma / Person</source>
        <translation>Company / person</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Baubesetzung</source>
        <translation>Site staffing</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Obstructions</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Important construction measures</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Directives</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional services</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Telephone notes</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Work sequence</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Plans and documents</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Area of use</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Idle time</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. %1</source>
        <translation>Daily site report no. %1</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Begehung von</source>
        <translation>Inspection from</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Special incidents</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Tests / measurements</translation>
    </message>
    <message>
        <source>Eingriffe in den Bauablauf</source>
        <translation>Interventions in the construction sequence</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Test specimens</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Canceled.</translation>
    </message>
    <message>
        <source>Die verschlüsselte Verbindung kam nicht zustande: %1</source>
        <translation>The encrypted connection could not be established: %1</translation>
    </message>
    <message>
        <source>Das Zertifikat des Mailservers wird nicht anerkannt: %1</source>
        <translation>The mail server&apos;s certificate is not trusted: %1</translation>
    </message>
    <message>
        <source>Die Portnummer %1 ist ungültig.</source>
        <translation>The port number %1 is not valid.</translation>
    </message>
    <message>
        <source>Keine Verbindung zu %1: %2</source>
        <translation>No connection to %1: %2</translation>
    </message>
    <message>
        <source>Unerwartete Begrüßung des Servers: %1 %2</source>
        <translation>Unexpected greeting from the server: %1 %2</translation>
    </message>
    <message>
        <source>Der Mailserver bietet keine Verschlüsselung mit STARTTLS an.</source>
        <translation>The mail server does not offer encryption with STARTTLS.</translation>
    </message>
    <message>
        <source>Der Mailserver lehnt STARTTLS ab: %1 %2</source>
        <translation>The mail server refuses STARTTLS: %1 %2</translation>
    </message>
    <message>
        <source>Der Mailserver lehnt EHLO ab: %1 %2</source>
        <translation>The mail server refuses EHLO: %1 %2</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Mailserver.</source>
        <translation>No connection to the mail server.</translation>
    </message>
    <message>
        <source>Die Anmeldung über eine unverschlüsselte Verbindung wird nicht vorgenommen.</source>
        <translation>Logging in over an unencrypted connection is not done.</translation>
    </message>
    <message>
        <source>Die Mail hat keinen Empfänger.</source>
        <translation>The mail has no recipient.</translation>
    </message>
    <message>
        <source>Die Absenderadresse ist ungültig.</source>
        <translation>The sender address is not valid.</translation>
    </message>
    <message>
        <source>Eine Empfängeradresse ist ungültig.</source>
        <translation>A recipient address is not valid.</translation>
    </message>
    <message>
        <source>Der Mailserver hat nicht rechtzeitig geantwortet.</source>
        <translation>The mail server did not answer in time.</translation>
    </message>
    <message>
        <source>Der Mailserver hat die Verbindung beendet.</source>
        <translation>The mail server closed the connection.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Mailserver ist abgebrochen: %1</source>
        <translation>The connection to the mail server broke off: %1</translation>
    </message>
    <message>
        <source>Antwort des Mailservers: %1 %2</source>
        <translation>Reply of the mail server: %1 %2</translation>
    </message>
    <message>
        <source>Der Mailserver hat eine unverständliche Antwort gesendet.</source>
        <translation>The mail server sent a reply that cannot be understood.</translation>
    </message>
</context>
<context>
    <name>print::output::LayoutOutput</name>
    <message>
        <source>Das Seitenlayout &quot;%1&quot; ist nicht angelegt; die Ausgabe endet vor Seite %2.</source>
        <translation>The page layout &quot;%1&quot; does not exist; the output ends before page %2.</translation>
    </message>
    <message>
        <source>Ein Inhalt passt in keinen Bereich des Seitenlayouts &quot;%1&quot;; die Ausgabe endet nach Seite %2.</source>
        <translation>A content fits in no area of the page layout &quot;%1&quot;; the output ends after page %2.</translation>
    </message>
</context>
</TS>
