<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
        <translation>Do you want to discard the changes?</translation>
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
        <translation>Labourer</translation>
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
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Corridor</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Staircase</translation>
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
        <translation>Edit autocomplete</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activate text suggestions:</translation>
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
    <name>DefaultStatus</name>
    <message>
        <source>Offen, zu beseitigen</source>
        <translation>Open, to be remedied</translation>
    </message>
    <message>
        <source>Offen, in Arbeit</source>
        <translation>Open, in progress</translation>
    </message>
    <message>
        <source>Offen, unzureichend beseitigt</source>
        <translation>Open, insufficiently remedied</translation>
    </message>
    <message>
        <source>Offen, streitig</source>
        <translation>Open, disputed</translation>
    </message>
    <message>
        <source>Erledigt, komplett beseitigt</source>
        <translation>Closed, fully remedied</translation>
    </message>
    <message>
        <source>Erledigt, teilweise beseitigt</source>
        <translation>Closed, partly remedied</translation>
    </message>
    <message>
        <source>Erledigt, bleibt</source>
        <translation>Closed, defect remains</translation>
    </message>
    <message>
        <source>Erledigt, streitig abgelehnt</source>
        <translation>Closed, disputed and rejected</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Fendrix - Mängelmanagement auf Plänen</source>
        <translation>Fendrix - defect management on plans</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tarvelo - Software, Entwicklung: Team Fendrix</source>
        <translation>Tarvelo - Software, development: Team Fendrix</translation>
    </message>
    <message>
        <source>Fendrix</source>
        <translation>Fendrix</translation>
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
    <name>KAVImageEditorWidget</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Do you want to discard the changes?</translation>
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
        <translation>Change colour</translation>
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
        <translation>Reduce selected objects</translation>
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
You must install these fonts to use the full range of functions of the photo editor.</translation>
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
        <translation>Choose object colour</translation>
    </message>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not selected an object.
You select an object by clicking on it.
You select several objects by clicking on them while holding down the Ctrl key.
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
        <translation>Reduce object</translation>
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
        <translation>Text colour</translation>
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
        <translation>Your Qt installation does not support SQLite. Please contact the software manufacturer.</translation>
    </message>
    <message>
        <source>Tarvelo Fendrix</source>
        <translation>Tarvelo Fendrix</translation>
    </message>
    <message>
        <source>
ungültiger connect Mode: %1</source>
        <translation>
invalid connect mode: %1</translation>
    </message>
    <message>
        <source>
Parameter Fendrix-Datei fehlt.</source>
        <translation>
Parameter for the Fendrix file is missing.</translation>
    </message>
    <message>
        <source>
Die Fendrix-Datei existiert nicht.</source>
        <translation>
The Fendrix file does not exist.</translation>
    </message>
    <message>
        <source>
Parameter Ostrand-Datei fehlt.</source>
        <translation>
Parameter for the Ostrel file is missing.</translation>
    </message>
    <message>
        <source>
Die Ostrand-Datei %1 existiert nicht.</source>
        <translation>
The Ostrel file %1 does not exist.</translation>
    </message>
    <message>
        <source>Die vom Ostrand Programm übergebenen Parameter sind fehlerhaft:

</source>
        <translation>The parameters passed by the Ostrel program are faulty:

</translation>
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
        <translation>Labourer</translation>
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
        <translation>Error initialising the spell check module. Please contact the software maker.</translation>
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
        <translation>Reading the data source &quot;%1&quot; was cancelled.</translation>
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
        <translation>The character encoding of the file %1 was not recognised: it is neither UTF-8 nor Windows-1252. Save the addresses as a CSV or text file in one of these encodings. Nothing is imported.</translation>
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
        <translation>You do not have write permission for the file %1.
If you want to save the file, you can only do so under a different name or in a different folder.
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
        <translation>The working copy of the last editing session is damaged. It was renamed to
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
        <translation>The newest undamaged backup is from %1.
Do you want to restore this backup (recommended)?</translation>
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
        <translation>The file was restored successfully and is now being opened.
The damaged file was renamed to %2.</translation>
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
        <translation>You cannot save the file %1 because you do not have write permission.
Choose &apos;Save as&apos; in the &apos;File&apos; menu
to save the file under a different name or in a different folder.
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
        <translation>Database in use</translation>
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
        <translation>Cancelled</translation>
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
        <translation>Centred</translation>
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
could not be saved. The import has been cancelled.</translation>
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
        <translation>The following files are incomplete: their pictures end early and the missing lower part is grey. They were imported as they are; remove them once you have the complete files:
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
        <translation>Choose text colour</translation>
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
        <translation>Database in use</translation>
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
        <source>Erstellt mit Fendrix</source>
        <translation>Created with Fendrix</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Page ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Mangel</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Raum: </source>
        <translation>Room: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Priorität: </source>
        <translation>Priority: </translation>
    </message>
    <message>
        <source>Frist: </source>
        <translation>Deadline: </translation>
    </message>
    <message>
        <source>1. Nachfrist: </source>
        <translation>1st extension: </translation>
    </message>
    <message>
        <source>2. Nachfrist: </source>
        <translation>2nd extension: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 zu Mangel %3:</source>
        <translation>Photo %1 of %2 for defect %3:</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Photo title: </translation>
    </message>
    <message>
        <source>Firma: </source>
        <comment>photo annex</comment>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Defect list</translation>
    </message>
    <message>
        <source>Mängelliste - Anhang Fotos</source>
        <translation>Defect list - appendix of photos</translation>
    </message>
    <message>
        <source>Mängelliste - Anhang Pläne</source>
        <translation>Defect list - appendix of plans</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Plan: </translation>
    </message>
    <message>
        <source>Index: </source>
        <translation>Revision: </translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Beseitigungsanweisung: </source>
        <translation>Remedial instruction: </translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Erfasst von: </source>
        <translation>Recorded by: </translation>
    </message>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Raumbuch-Nr: </source>
        <translation>Room schedule no: </translation>
    </message>
    <message>
        <source>Index </source>
        <translation>Revision </translation>
    </message>
    <message>
        <source>Beschreibung: </source>
        <translation>Description: </translation>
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
        <translation>AB1 2CD</translation>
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
        <translation>Mobile 0178-7654321</translation>
    </message>
    <message>
        <source>info@mustermann-soehne.example</source>
        <translation>info@smith-sons.example</translation>
    </message>
    <message>
        <source>Erstellt ein neues, leeres Projekt.</source>
        <translation>Creates a new, empty project.</translation>
    </message>
    <message>
        <source>Öffnet ein vorhandenes Projekt.</source>
        <translation>Opens an existing project.</translation>
    </message>
    <message>
        <source>Öffnet ein zuletzt geöffnetes Projekt.</source>
        <translation>Opens a recently opened project.</translation>
    </message>
    <message>
        <source>Speichert das Projekt.</source>
        <translation>Saves the project.</translation>
    </message>
    <message>
        <source>Speichert das Projekt unter einem neuen Namen.</source>
        <translation>Saves the project under a new name.</translation>
    </message>
    <message>
        <source>Bereinigt die Datenbank und verringert die Dateigröße. Sinnvoll nach dem Löschen von Fotos.</source>
        <translation>Compacts the database and reduces the file size. Useful after deleting photos.</translation>
    </message>
    <message>
        <source>Importiert Mängel mit allen Daten aus einem Ostrand.</source>
        <translation>Imports defects with all their data from an Ostrel diary.</translation>
    </message>
    <message>
        <source>Aktualisiert aus einem Ostrand importierte und dort geänderte Mängel und importiert neue Mängel.</source>
        <translation>Updates defects imported from an Ostrel diary and changed there, and imports new defects.</translation>
    </message>
    <message>
        <source>Importiert beim Öffnen alle neuen Mängel des verknüpften Ostrand automatisch, ohne importierte Mängel zu aktualisieren.</source>
        <translation>On opening, automatically imports all new defects of the linked Ostrel diary without updating defects already imported.</translation>
    </message>
    <message>
        <source>Importiert beim Öffnen alle neuen Mängel des verknüpften Ostrand automatisch und aktualisiert die bereits importierten.</source>
        <translation>On opening, automatically imports all new defects of the linked Ostrel diary and updates those already imported.</translation>
    </message>
    <message>
        <source>Importiert Mängel und Firmen aus der Tarvelo App.</source>
        <translation>Imports defects and companies from the Tarvelo app.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer anderen Fendrix-Datei.</source>
        <translation>Imports companies from another Fendrix file.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einem Ostrand.</source>
        <translation>Imports companies from an Ostrel diary.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer externen Adress-Datei.</source>
        <translation>Imports companies from an external address file.</translation>
    </message>
    <message>
        <source>Druckt die kompakte Mängelliste.</source>
        <translation>Prints the compact defect list.</translation>
    </message>
    <message>
        <source>Druckt die detaillierte Mängelliste.</source>
        <translation>Prints the detailed defect list.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau der Mängelliste.</source>
        <translation>Opens the print preview of the defect list.</translation>
    </message>
    <message>
        <source>Fügt einen neuen Mangel hinzu.</source>
        <translation>Adds a new defect.</translation>
    </message>
    <message>
        <source>Öffnet die Planverwaltung.</source>
        <translation>Opens the plan manager.</translation>
    </message>
    <message>
        <source>Öffnet die Statusverwaltung.</source>
        <translation>Opens the status manager.</translation>
    </message>
    <message>
        <source>Bearbeitet die Projektdaten.</source>
        <translation>Edits the project data.</translation>
    </message>
    <message>
        <source>Bearbeitet die Firmenliste.</source>
        <translation>Edits the company list.</translation>
    </message>
    <message>
        <source>Fügt Logos für den Ausdruck hinzu oder bearbeitet sie.</source>
        <translation>Adds or edits logos for the printout.</translation>
    </message>
    <message>
        <source>Legt Typ und Farbe neuer Marker fest.</source>
        <translation>Sets the type and colour of new markers.</translation>
    </message>
    <message>
        <source>Legt das Format der Mängeltexte im Plan fest.</source>
        <translation>Sets the format of the defect texts on the plan.</translation>
    </message>
    <message>
        <source>Legt fest, in welchem Format Firmendaten ausgegeben werden.</source>
        <translation>Sets the format in which company data is output.</translation>
    </message>
    <message>
        <source>Wählt die Sprache des Programms.</source>
        <translation>Chooses the language of the program.</translation>
    </message>
    <message>
        <source>Bearbeitet die Texte der Eingabehilfe.</source>
        <translation>Edits the texts of the input suggestions.</translation>
    </message>
    <message>
        <source>Legt die maximale Größe der Pläne fest.</source>
        <translation>Sets the maximum size of plans.</translation>
    </message>
    <message>
        <source>Legt die maximale Größe der Fotos fest.</source>
        <translation>Sets the maximum size of photos.</translation>
    </message>
    <message>
        <source>Schaltet die Rechtschreibprüfung ein oder aus.</source>
        <translation>Switches the spell check on or off.</translation>
    </message>
    <message>
        <source>Hilfetexte einschalten</source>
        <translation>Switch help texts on</translation>
    </message>
    <message>
        <source>Hilfetexte ausschalten</source>
        <translation>Switch help texts off</translation>
    </message>
    <message>
        <source>Zeigt Informationen über Fendrix.</source>
        <translation>Shows information about Fendrix.</translation>
    </message>
    <message>
        <source>Zeigt den Projektnamen.</source>
        <translation>Shows the project name.</translation>
    </message>
    <message>
        <source>Prüft, ob Updates vorhanden sind.</source>
        <translation>Checks whether updates are available.</translation>
    </message>
    <message>
        <source>In dieser Tabelle werden die Mängel erfasst. Ein Klick auf das Sternchen rechts oben
erzeugt einen neuen Eintrag und öffnet den Editor. Diese Tabelle gibt es als reduzierte
Ansicht mit den wichtigsten Spalten, und als Vollansicht mit sämtlichen Informationen.</source>
        <translation>Defects are recorded in this table. A click on the asterisk at the top right
creates a new entry and opens the editor. The table comes as a reduced
view with the most important columns and as a full view with all information.</translation>
    </message>
    <message>
        <source>Hier werden die Pläne zu dem in der Liste gewählten Mangel angezeigt. Mit dem Mausrad wird gezoomt.</source>
        <translation>Shows the plans of the defect selected in the list. Use the mouse wheel to zoom.</translation>
    </message>
    <message>
        <source>Schaltet die Tabelle zwischen der reduzierten Ansicht und der Vollansicht um.</source>
        <translation>Switches the table between the reduced view and the full view.</translation>
    </message>
    <message>
        <source>Passt den Plan an die Fenstergröße an.</source>
        <translation>Fits the plan to the window size.</translation>
    </message>
    <message>
        <source>Mit dem Mausrad wird der Plan vergrößert und verkleinert. Mit gedrückter Maustaste wird der Ausschnitt verschoben.</source>
        <translation>The mouse wheel zooms the plan in and out. Dragging with the mouse button held down moves the view.</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Eintrag kopieren</source>
        <translation>Copy entry</translation>
    </message>
    <message>
        <source>Beschreibung des Mangels.</source>
        <translation>Description of the defect.</translation>
    </message>
    <message>
        <source>Firma, die für den Mangel verantwortlich ist.</source>
        <translation>Company responsible for the defect.</translation>
    </message>
    <message>
        <source>Rechtliche Einordnung des Mangels. Die Typen haben unterschiedliche rechtliche Folgen.</source>
        <translation>Legal classification of the defect. The types have different legal consequences.</translation>
    </message>
    <message>
        <source>Geben Sie hier bitte die Initialen der Person ein, die den Mangel erstmals erfasst hat (2 Buchstaben).</source>
        <translation>Please enter the initials of the person who first recorded the defect (2 letters).</translation>
    </message>
    <message>
        <source>Datum der ersten Erfassung.</source>
        <translation>Date first recorded.</translation>
    </message>
    <message>
        <source>Jeder Mangel erhält bei der Erfassung eine unveränderliche Nummer.</source>
        <translation>Every defect receives a fixed number when it is recorded.</translation>
    </message>
    <message>
        <source>Eindeutiger Name des Raums oder Ortes des Mangels.</source>
        <translation>Unique name of the room or location of the defect.</translation>
    </message>
    <message>
        <source>Raumbuch-Nummer des Raums.</source>
        <translation>Room schedule number of the room.</translation>
    </message>
    <message>
        <source>Plan, in dem der Mangel verortet ist.</source>
        <translation>Plan on which the defect is marked.</translation>
    </message>
    <message>
        <source>Verortet den Mangel im Plan.</source>
        <translation>Marks the defect on the plan.</translation>
    </message>
    <message>
        <source>Fotos zum Mangel.</source>
        <translation>Photos of the defect.</translation>
    </message>
    <message>
        <source>Fügt Fotos zum Mangel hinzu.</source>
        <translation>Adds photos to the defect.</translation>
    </message>
    <message>
        <source>Anweisung zur Beseitigung des Mangels.</source>
        <translation>Instruction for remedying the defect.</translation>
    </message>
    <message>
        <source>Priorität des Mangels.</source>
        <translation>Priority of the defect.</translation>
    </message>
    <message>
        <source>Frist zur Beseitigung des Mangels.</source>
        <translation>Deadline for remedying the defect.</translation>
    </message>
    <message>
        <source>Erste Nachfrist.</source>
        <translation>First extended deadline.</translation>
    </message>
    <message>
        <source>Zweite Nachfrist.</source>
        <translation>Second extended deadline.</translation>
    </message>
    <message>
        <source>Status des Mangels.</source>
        <translation>Status of the defect.</translation>
    </message>
    <message>
        <source>Minderung wegen des Mangels.</source>
        <translation>Price reduction because of the defect.</translation>
    </message>
    <message>
        <source>Speichert den Mangel und schließt den Editor.</source>
        <translation>Saves the defect and closes the editor.</translation>
    </message>
    <message>
        <source>Verwirft die Änderungen und schließt den Editor.</source>
        <translation>Discards the changes and closes the editor.</translation>
    </message>
    <message>
        <source>Wechselt zum nächsten Mangel.</source>
        <translation>Moves to the next defect.</translation>
    </message>
    <message>
        <source>Daten zum Plan eingeben.</source>
        <translation>Enter the plan&apos;s data.</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen.</source>
        <translation>Create trade / contractor.</translation>
    </message>
    <message>
        <source>Liste aller Pläne des Projekts.</source>
        <translation>List of all plans of the project.</translation>
    </message>
    <message>
        <source>Der gerade gewählte Plan.</source>
        <translation>The plan currently selected.</translation>
    </message>
    <message>
        <source>Öffnet den Dialog zur Auswahl neuer Pläne.</source>
        <translation>Opens the dialogue for choosing new plans.</translation>
    </message>
    <message>
        <source>Entfernt den gewählten Plan. Zugeordnete Mängel verlieren ihre Zuordnung.</source>
        <translation>Removes the selected plan. Defects assigned to it lose their assignment.</translation>
    </message>
    <message>
        <source>Tauscht den gewählten Plan aus. Die Positionen der Marker müssen danach geprüft werden.</source>
        <translation>Replaces the selected plan. The marker positions must be checked afterwards.</translation>
    </message>
    <message>
        <source>Ordnet den markierten Plan dem gewählten Mangel zu; danach folgt der Dialog zur Verortung.</source>
        <translation>Assigns the highlighted plan to the selected defect; the marker dialogue follows.</translation>
    </message>
    <message>
        <source>Schließt die Planverwaltung.</source>
        <translation>Closes the plan manager.</translation>
    </message>
    <message>
        <source>Plan und Marker zur Verortung.</source>
        <translation>Plan and markers showing the location.</translation>
    </message>
    <message>
        <source>Ändert die Farbe des gewählten Markers.</source>
        <translation>Changes the colour of the selected marker.</translation>
    </message>
    <message>
        <source>Dreht den gewählten Marker nach rechts.</source>
        <translation>Rotates the selected marker to the right.</translation>
    </message>
    <message>
        <source>Dreht den gewählten Marker nach links.</source>
        <translation>Rotates the selected marker to the left.</translation>
    </message>
    <message>
        <source>Vergrößert den gewählten Marker.</source>
        <translation>Enlarges the selected marker.</translation>
    </message>
    <message>
        <source>Verkleinert den gewählten Marker.</source>
        <translation>Reduces the selected marker.</translation>
    </message>
    <message>
        <source>Ändert den Markertypen des gewählen Markers.</source>
        <translation>Changes the type of the selected marker.</translation>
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
        <source>Tabelle aller hinzugefügten Fotos. Ein Klick zeigt das Foto.</source>
        <translation>Table of all photos added. A click shows the photo.</translation>
    </message>
    <message>
        <source>Das in der Tabelle gewählte Foto.</source>
        <translation>The photo selected in the table.</translation>
    </message>
    <message>
        <source>Öffnet den Dialog zur Auswahl von Fotos.</source>
        <translation>Opens the dialogue for choosing photos.</translation>
    </message>
    <message>
        <source>Löscht die markierten Fotos.</source>
        <translation>Deletes the highlighted photos.</translation>
    </message>
    <message>
        <source>Öffnet den Bearbeitungsdialog mit Werkzeugen, die das Foto verändern.</source>
        <translation>Opens the editing dialogue with tools that change the photo.</translation>
    </message>
    <message>
        <source>Schließt dieses Fenster.</source>
        <translation>Closes this window.</translation>
    </message>
    <message>
        <source>Das zur Bearbeitung gewählte Foto.</source>
        <translation>The photo chosen for editing.</translation>
    </message>
    <message>
        <source>Dreht den Hintergrund nach links.</source>
        <translation>Rotates the background to the left.</translation>
    </message>
    <message>
        <source>Dreht den Hintergrund nach rechts.</source>
        <translation>Rotates the background to the right.</translation>
    </message>
    <message>
        <source>Freihand zeichnen.</source>
        <translation>Draw freehand.</translation>
    </message>
    <message>
        <source>Fügt eine Linie ein.</source>
        <translation>Inserts a line.</translation>
    </message>
    <message>
        <source>Fügt einen Linienzug ein.</source>
        <translation>Inserts a polyline.</translation>
    </message>
    <message>
        <source>Fügt einen Text ein.</source>
        <translation>Inserts a text.</translation>
    </message>
    <message>
        <source>Fügt einen Kreis ein.</source>
        <translation>Inserts a circle.</translation>
    </message>
    <message>
        <source>Fügt eine Ellipse ein.</source>
        <translation>Inserts an ellipse.</translation>
    </message>
    <message>
        <source>Fügt ein Quadrat ein.</source>
        <translation>Inserts a square.</translation>
    </message>
    <message>
        <source>Fügt ein Rechteck ein.</source>
        <translation>Inserts a rectangle.</translation>
    </message>
    <message>
        <source>Fügt einen Pfeil ein.</source>
        <translation>Inserts an arrow.</translation>
    </message>
    <message>
        <source>Fügt einen Doppelpfeil ein.</source>
        <translation>Inserts a double arrow.</translation>
    </message>
    <message>
        <source>Fügt ein Dreieck ein.</source>
        <translation>Inserts a triangle.</translation>
    </message>
    <message>
        <source>Fügt ein Symbol ein.</source>
        <translation>Inserts a symbol.</translation>
    </message>
    <message>
        <source>Fügt eine Nummer ein.</source>
        <translation>Inserts a number.</translation>
    </message>
    <message>
        <source>Wählt die Linienfarbe.</source>
        <translation>Chooses the line colour.</translation>
    </message>
    <message>
        <source>Wählt die Füllfarbe.</source>
        <translation>Chooses the fill colour.</translation>
    </message>
    <message>
        <source>Wählt die Linienstärke.</source>
        <translation>Chooses the line width.</translation>
    </message>
    <message>
        <source>Löscht das gewählte Element.</source>
        <translation>Deletes the selected item.</translation>
    </message>
    <message>
        <source>Macht den letzten Schritt rückgängig.</source>
        <translation>Undoes the last step.</translation>
    </message>
    <message>
        <source>Wiederholt den letzten Schritt.</source>
        <translation>Redoes the last step.</translation>
    </message>
    <message>
        <source>Speichert das Foto.</source>
        <translation>Saves the photo.</translation>
    </message>
    <message>
        <source>Verwirft die Änderungen.</source>
        <translation>Discards the changes.</translation>
    </message>
    <message>
        <source>Schließt den Editor.</source>
        <translation>Closes the editor.</translation>
    </message>
    <message>
        <source>Schrift wählen</source>
        <translation>Choose font</translation>
    </message>
    <message>
        <source>Schriftgröße wählen</source>
        <translation>Choose font size</translation>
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
        <source>Textfarbe wählen</source>
        <translation>Choose text colour</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Enter text</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Name des Projekts.</source>
        <translation>Name of the project.</translation>
    </message>
    <message>
        <source>Nummer des Projekts.</source>
        <translation>Number of the project.</translation>
    </message>
    <message>
        <source>Kopfzeile links, auf jeder gedruckten Seite.</source>
        <translation>Header on the left, on every printed page.</translation>
    </message>
    <message>
        <source>Kopfzeile Mitte, auf jeder gedruckten Seite.</source>
        <translation>Header in the centre, on every printed page.</translation>
    </message>
    <message>
        <source>Kopfzeile rechts, auf jeder gedruckten Seite.</source>
        <translation>Header on the right, on every printed page.</translation>
    </message>
    <message>
        <source>Fußzeile links, auf jeder gedruckten Seite.</source>
        <translation>Footer on the left, on every printed page.</translation>
    </message>
    <message>
        <source>Fußzeile Mitte, auf jeder gedruckten Seite.</source>
        <translation>Footer in the centre, on every printed page.</translation>
    </message>
    <message>
        <source>Fußzeile rechts, auf jeder gedruckten Seite.</source>
        <translation>Footer on the right, on every printed page.</translation>
    </message>
    <message>
        <source>Tabelle der Firmendaten. Ein Klick auf das Sternchen rechts oben fügt einen Eintrag hinzu.</source>
        <translation>Table of company data. A click on the asterisk at the top right adds an entry.</translation>
    </message>
    <message>
        <source>Format, in dem Firmendaten angezeigt werden.</source>
        <translation>Format in which company data is shown.</translation>
    </message>
    <message>
        <source>Feld 1 des Ausgabeformats; &quot;- leer -&quot; lässt das Feld weg.</source>
        <translation>Field 1 of the output format; &quot;- empty -&quot; leaves the field out.</translation>
    </message>
    <message>
        <source>Feld 2 des Ausgabeformats; &quot;- leer -&quot; lässt das Feld weg.</source>
        <translation>Field 2 of the output format; &quot;- empty -&quot; leaves the field out.</translation>
    </message>
    <message>
        <source>Feld 3 des Ausgabeformats; &quot;- leer -&quot; lässt das Feld weg.</source>
        <translation>Field 3 of the output format; &quot;- empty -&quot; leaves the field out.</translation>
    </message>
    <message>
        <source>Setzt Text 2 in Klammern.</source>
        <translation>Puts text 2 in brackets.</translation>
    </message>
    <message>
        <source>Setzt Text 3 in Klammern.</source>
        <translation>Puts text 3 in brackets.</translation>
    </message>
    <message>
        <source>Beispiel des Ausgabeformats.</source>
        <translation>Example of the output format.</translation>
    </message>
    <message>
        <source>Importiert Firmen.</source>
        <translation>Imports companies.</translation>
    </message>
    <message>
        <source>Speichert die Stammdaten.</source>
        <translation>Saves the master data.</translation>
    </message>
    <message>
        <source>Schließt den Dialog.</source>
        <translation>Closes the dialogue.</translation>
    </message>
    <message>
        <source>In dieser Tabelle können die Status geändert und weitere hinzugefügt werden. Ein Klick auf das Sternchen rechts oben
erzeugt einen neuen Eintrag. Dieser kann durch Anklicken bearbeitet werden.</source>
        <translation>In this table the statuses can be changed and more can be added. A click on the asterisk at the top right
creates a new entry, which can be edited by clicking on it.</translation>
    </message>
    <message>
        <source>Setzt die Einstellungen auf die Standardeinstellungen zurück.</source>
        <translation>Resets the settings to the defaults.</translation>
    </message>
    <message>
        <source>Es werden alle Benutzerstatus gelöscht. Verknüpfungen zu Mängeln gehen verloren.</source>
        <translation>All user statuses are deleted. Their links to defects are lost.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Druckt nur Mängel im gewählten Zeitraum.</source>
        <translation>Prints only defects in the chosen period.</translation>
    </message>
    <message>
        <source>Ab diesem Datum.</source>
        <translation>From this date.</translation>
    </message>
    <message>
        <source>Bis zu diesem Datum.</source>
        <translation>Up to this date.</translation>
    </message>
    <message>
        <source>Nur Mängel, deren Frist am gewählten Datum oder davor endet.</source>
        <translation>Only defects whose deadline ends on or before the chosen date.</translation>
    </message>
    <message>
        <source>Datum für diesen Fristfilter.</source>
        <translation>Date for this deadline filter.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Firmen.</source>
        <translation>Only defects of the chosen companies.</translation>
    </message>
    <message>
        <source>Auch Mängel ohne Firma.</source>
        <translation>Also defects without a company.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten rechtlichen Einordnung.</source>
        <translation>Only defects of the chosen legal classification.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Räume.</source>
        <translation>Only defects in the chosen rooms.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Raumbuch-Nummern.</source>
        <translation>Only defects with the chosen room schedule numbers.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Prioritäten.</source>
        <translation>Only defects with the chosen priorities.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Status.</source>
        <translation>Only defects with the chosen statuses.</translation>
    </message>
    <message>
        <source>Filtert nach Minderung.</source>
        <translation>Filters by price reduction.</translation>
    </message>
    <message>
        <source>Nur Mängel mit Minderung.</source>
        <translation>Only defects with a price reduction.</translation>
    </message>
    <message>
        <source>Nur Mängel ohne Minderung.</source>
        <translation>Only defects without a price reduction.</translation>
    </message>
    <message>
        <source>Liste der Elemente des gewählten Filters.</source>
        <translation>List of the items of the chosen filter.</translation>
    </message>
    <message>
        <source>Sortiert nach Erfassungsdatum.</source>
        <translation>Sorts by date recorded.</translation>
    </message>
    <message>
        <source>Sortiert nach Frist.</source>
        <translation>Sorts by deadline.</translation>
    </message>
    <message>
        <source>Sortiert nach Firma.</source>
        <translation>Sorts by company.</translation>
    </message>
    <message>
        <source>Aufsteigend sortieren.</source>
        <translation>Sort in ascending order.</translation>
    </message>
    <message>
        <source>Absteigend sortieren.</source>
        <translation>Sort in descending order.</translation>
    </message>
    <message>
        <source>Druckt die Fotos in der Liste.</source>
        <translation>Prints the photos within the list.</translation>
    </message>
    <message>
        <source>Druckt die Fotos als Anhang.</source>
        <translation>Prints the photos as an appendix.</translation>
    </message>
    <message>
        <source>Druckt die Pläne als Anhang.</source>
        <translation>Prints the plans as an appendix.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente.</source>
        <translation>Selects all items.</translation>
    </message>
    <message>
        <source>Wählt kein Element.</source>
        <translation>Selects no item.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau.</source>
        <translation>Opens the print preview.</translation>
    </message>
    <message>
        <source>Druckt die Liste.</source>
        <translation>Prints the list.</translation>
    </message>
    <message>
        <source>Speichert die Liste als PDF-Datei.</source>
        <translation>Saves the list as a PDF file.</translation>
    </message>
    <message>
        <source>Kompakte Mängelliste.</source>
        <translation>Compact defect list.</translation>
    </message>
    <message>
        <source>Detaillierte Mängelliste.</source>
        <translation>Detailed defect list.</translation>
    </message>
    <message>
        <source>Setzt alle Filter zurück.</source>
        <translation>Resets all filters.</translation>
    </message>
    <message>
        <source>Vorschau des Logos.</source>
        <translation>Preview of the logo.</translation>
    </message>
    <message>
        <source>Öffnet den Dialog zur Auswahl eines Logos.</source>
        <translation>Opens the dialogue for choosing a logo.</translation>
    </message>
    <message>
        <source>Entfernt das aktuelle Logo.</source>
        <translation>Removes the current logo.</translation>
    </message>
    <message>
        <source>Logo links ausrichten.</source>
        <translation>Align logo left.</translation>
    </message>
    <message>
        <source>Logo zentriert ausrichten.</source>
        <translation>Centre logo.</translation>
    </message>
    <message>
        <source>Logo rechts ausrichten.</source>
        <translation>Align logo right.</translation>
    </message>
    <message>
        <source>Größe des Logos im Ausdruck.</source>
        <translation>Size of the logo in the printout.</translation>
    </message>
    <message>
        <source>Logo unterhalb der Kopfzeile.</source>
        <translation>Logo below the header.</translation>
    </message>
    <message>
        <source>Logo oberhalb der Kopfzeile.</source>
        <translation>Logo above the header.</translation>
    </message>
    <message>
        <source>Logo neben der Kopfzeile.</source>
        <translation>Logo beside the header.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente der Liste (aktiv).</source>
        <translation>Selects all items of the list (active).</translation>
    </message>
    <message>
        <source>Wählt kein Element der Liste (inaktiv).</source>
        <translation>Selects no item of the list (inactive).</translation>
    </message>
    <message>
        <source>Zeigt alle Textbausteine und schaltet sie ein und aus.</source>
        <translation>Shows all text snippets and switches them on and off.</translation>
    </message>
    <message>
        <source>Legt einen neuen Textbaustein an.</source>
        <translation>Creates a new text snippet.</translation>
    </message>
    <message>
        <source>Entfernt den gewählten Textbaustein.</source>
        <translation>Removes the selected text snippet.</translation>
    </message>
    <message>
        <source>Löscht alle Textbausteine.</source>
        <translation>Deletes all text snippets.</translation>
    </message>
    <message>
        <source>Setzt alle Textbausteine auf die Voreinstellung zurück.</source>
        <translation>Resets all text snippets to the defaults.</translation>
    </message>
    <message>
        <source>Textbausteine der in der Tabelle gewählten Kategorie.</source>
        <translation>Text snippets of the category selected in the table.</translation>
    </message>
    <message>
        <source>Wählt das Trennzeichen der Adress-Datei.</source>
        <translation>Chooses the separator of the address file.</translation>
    </message>
    <message>
        <source>Trennzeichen eingeben.</source>
        <translation>Enter the separator.</translation>
    </message>
    <message>
        <source>Felder durch Kommas getrennt.</source>
        <translation>Fields separated by commas.</translation>
    </message>
    <message>
        <source>Anderes Trennzeichen wählen.</source>
        <translation>Choose another separator.</translation>
    </message>
    <message>
        <source>Felder durch Semikolons getrennt.</source>
        <translation>Fields separated by semicolons.</translation>
    </message>
    <message>
        <source>Felder durch Tabulatoren getrennt.</source>
        <translation>Fields separated by tabs.</translation>
    </message>
    <message>
        <source>Wählt die Kodierung der Adress-Datei.</source>
        <translation>Chooses the encoding of the address file.</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten mit dem gewählten Trennzeichen.</source>
        <translation>Preview of the address data with the chosen separator.</translation>
    </message>
    <message>
        <source>Bricht den Import ab.</source>
        <translation>Cancels the import.</translation>
    </message>
    <message>
        <source>Ordnet die Felder der Adress-Datei der Firmenliste zu.</source>
        <translation>Assigns the fields of the address file to the company list.</translation>
    </message>
    <message>
        <source>Wählt alle Firmen der Liste.</source>
        <translation>Selects all companies in the list.</translation>
    </message>
    <message>
        <source>Wählt keine Firma.</source>
        <translation>Selects no company.</translation>
    </message>
    <message>
        <source>Haken Sie die zu importierenden Firmen an.</source>
        <translation>Tick the companies to import.</translation>
    </message>
    <message>
        <source>Startet den Import.</source>
        <translation>Starts the import.</translation>
    </message>
    <message>
        <source>Zeigt den ersten Datensatz.</source>
        <translation>Shows the first record.</translation>
    </message>
    <message>
        <source>Nächsten Datensatzin der Tabelle anzeigen</source>
        <translation>Show the next record in the table</translation>
    </message>
    <message>
        <source>Vorherigen Datensatzin der Tabelle anzeigen</source>
        <translation>Show the previous record in the table</translation>
    </message>
    <message>
        <source>Ordnen Sie die einzelnen Felder der Adressen den Feldern der Firmenliste zu.
Bereits zugeordnete Felder sind in der Auswahlliste blau markiert.
Nicht zugeordnete Felder werden nicht importiert.</source>
        <translation>Assign the individual fields of the addresses to the fields of the company list.
Fields already assigned are marked blue in the selection list.
Fields not assigned are not imported.</translation>
    </message>
    <message>
        <source>Importiert Firmendaten aus einer externen Adress-Datei, zum Beispiel aus einem Mail-Programm exportiert.</source>
        <translation>Imports company data from an external address file, for example one exported from an e-mail program.</translation>
    </message>
    <message>
        <source>Importiert Firmendaten aus einem Ostrand.</source>
        <translation>Imports company data from an Ostrel diary.</translation>
    </message>
    <message>
        <source>Importiert Firmendaten aus einem anderen Projekt.</source>
        <translation>Imports company data from another project.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau für die kompakte Mängelliste.</source>
        <translation>Opens the print preview of the compact defect list.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau für die detaillierte Mängelliste.</source>
        <translation>Opens the print preview of the detailed defect list.</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Refresh preview</translation>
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
        <translation>Cancelled.</translation>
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
    <name>WOXCompanyDialog</name>
    <message>
        <source>Gewerk:</source>
        <translation>Trade:</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Create trade / contractor</translation>
    </message>
    <message>
        <source>Erfassung personenbezogener Daten</source>
        <translation>Recording personal data</translation>
    </message>
    <message>
        <source>Wenn Sie hier personenbezogene Daten (gem. Art. 4 DSGVO) erfassen und Berichte mit diesen Daten veröffentlichen, oder per Dropbox synchronisieren, müssen die betroffenen Personen sich zuvor damit einverstanden erklärt haben. </source>
        <translation>If you record personal data here (as defined in Art. 4 GDPR) and publish reports containing this data or synchronise it via Dropbox, the persons concerned must have given their consent beforehand. </translation>
    </message>
    <message>
        <source>Muster-Einwilligungserklärung: </source>
        <translation>Sample declaration of consent: </translation>
    </message>
    <message>
        <source>Ein Personenbezug der Daten kann auch vermieden werden: durch Eingabe der Daten in generalisierter Form, z.B.: &amp;quot;Architekt&amp;quot;, &amp;quot;Bauherr&amp;quot;, oder über Initialen, z.B. &amp;quot;Firma Müller Mitarbeiter AB&amp;quot;. </source>
        <translation>Personal references can also be avoided by entering the data in general form, e.g. &amp;quot;Architect&amp;quot;, &amp;quot;Client&amp;quot;, or by initials, e.g. &amp;quot;Müller Ltd employee AB&amp;quot;. </translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
</context>
<context>
    <name>WOXCompanyDialogClass</name>
    <message>
        <source>Firma:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Surname:</translation>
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
    <name>WOXCompanyImportDBDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Trades/contractors</translation>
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
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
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
        <source>Firmen-Import</source>
        <translation>Company import</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>The company list of the import database is empty.</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Table company is missing</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Table company is invalid</translation>
    </message>
    <message>
        <source>Die Firmen konnten nicht aus der Datei gelesen werden.</source>
        <translation>The companies could not be read from the file.</translation>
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
        <translation>Surname</translation>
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
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>You have not selected any records to import</translation>
    </message>
    <message>
        <source>Die Firmen wurden nicht importiert.</source>
        <translation>The companies have not been imported.</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>%1 addresses were added to the company list.</translation>
    </message>
</context>
<context>
    <name>WOXCompanyImportFieldAssignDialog</name>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Record of the import file shown: %1</translation>
    </message>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>In the table, assign the fields of the import file to the fields of the company list.</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>do not assign</translation>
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
        <translation>Surname</translation>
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
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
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
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>incorrect field assignment</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>You have not selected any fields of the company list!</translation>
    </message>
    <message>
        <source>Die Firmen wurden nicht importiert.</source>
        <translation>The companies have not been imported.</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Import of addresses</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>%1 addresses were added to the company list.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Texts were shortened in %1 address fields because they were too long for the company list.</translation>
    </message>
</context>
<context>
    <name>WOXCompanyImportSelectDialog</name>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Choose the address file to import</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *.asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Address files (*.csv *.txt *.asc *.tab *.prn);;all files (*.*)</translation>
    </message>
    <message>
        <source>Ostrand-Datei auswählen</source>
        <translation>Choose Ostrel file</translation>
    </message>
    <message>
        <source>Fendrix-Datei auswählen</source>
        <translation>Choose Fendrix file</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrel (*.qk2)</translation>
    </message>
    <message>
        <source>Fendrix Projekt (*.fxp)</source>
        <translation>Fendrix project (*.fxp)</translation>
    </message>
    <message>
        <source>Quelle wählen</source>
        <translation>Choose source</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;External address file</translation>
    </message>
    <message>
        <source>Andere &amp;Fendrix-Datei</source>
        <translation>Other &amp;Fendrix file</translation>
    </message>
    <message>
        <source>Tarvelo &amp;Ostrand</source>
        <translation>Tarvelo &amp;Ostrel</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>WOXCompleter</name>
    <message>
        <source>Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)</source>
        <translation>Defect before acceptance (VOB/B § 4 No. 7)</translation>
    </message>
    <message>
        <source>Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)</source>
        <translation>Defect under warranty (VOB/B § 13 (5) No. 1)</translation>
    </message>
    <message>
        <source>Mangelfolgeschaden</source>
        <translation>Consequential damage</translation>
    </message>
    <message>
        <source>Mangel im Bestand</source>
        <translation>Defect in existing building</translation>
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
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Corridor</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Staircase</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Room</translation>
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
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Low</translation>
    </message>
</context>
<context>
    <name>WOXCompleterDialog</name>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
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
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Edit autocomplete</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activate text suggestions:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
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
    <name>WOXDataImportDefectAssignDialog</name>
    <message>
        <source>Mangel im Ostrand</source>
        <translation>Defect in the Ostrel diary</translation>
    </message>
    <message>
        <source>Mängel im Fendrix</source>
        <translation>Defects in Fendrix</translation>
    </message>
    <message>
        <source>Als neuen Mangel importieren</source>
        <translation>Import as new defect</translation>
    </message>
    <message>
        <source>Dem ausgewählten Mangel zuweisen</source>
        <translation>Assign to the selected defect</translation>
    </message>
    <message>
        <source>Zuordnen eines Mangels</source>
        <translation>Assigning a defect</translation>
    </message>
    <message>
        <source>
Für folgenden Ostrand-Mangel ist beim Import ein Konflikt entstanden.
Der Mangel konnte keinem Mangel im Fendrix zugeordnet werden.
Sie können
- den Ostrand-Mangel als neuen Mangel importieren oder
- den Ostrand-Mangel einem im Fendrix bestehenden Mangel zuordnen,
 um diesen zu aktualisieren.

</source>
        <translation>
A conflict arose during the import for the following Ostrel defect.
The defect could not be matched to any defect in Fendrix.
You can
- import the Ostrel defect as a new defect or
- assign the Ostrel defect to an existing defect in Fendrix
 to update that defect.

</translation>
    </message>
    <message>
        <source>Bericht: </source>
        <translation>Report: </translation>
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
Anzahl Fotos: </source>
        <translation>
Number of photos: </translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defect </translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mangel zuweisen</source>
        <translation>Assign defect</translation>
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
        <source>Neuer Mangel</source>
        <translation>New defect</translation>
    </message>
    <message>
        <source>Sie haben einen Mangel ausgewählt.
Soll der Ostrand-Mangel trotzdem als ein neuer Mangel importiert werden?</source>
        <translation>You have selected a defect.
Do you still want to import the Ostrel defect as a new defect?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> - mit Minderung</source>
        <translation> - with reduction</translation>
    </message>
    <message>
        <source>
Typ: </source>
        <translation>
Type: </translation>
    </message>
    <message>
        <source>
Autor: </source>
        <translation>
Author: </translation>
    </message>
    <message>
        <source>
Erfasst am: </source>
        <translation>
Recorded on: </translation>
    </message>
    <message>
        <source>
Plan: </source>
        <translation>
Plan: </translation>
    </message>
    <message>
        <source>
Beseitigungsanweisung:
</source>
        <translation>
Remedial instruction:
</translation>
    </message>
    <message>
        <source>
Priorität: </source>
        <translation>
Priority: </translation>
    </message>
    <message>
        <source>
1.Nachfrist: </source>
        <translation>
1st extension: </translation>
    </message>
    <message>
        <source>
2.Nachfrist: </source>
        <translation>
2nd extension: </translation>
    </message>
    <message>
        <source>
Status: </source>
        <translation>
Status: </translation>
    </message>
    <message>
        <source>Mangel im Fendrix</source>
        <translation>Defect in Fendrix</translation>
    </message>
</context>
<context>
    <name>WOXDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Choose date</translation>
    </message>
    <message>
        <source>Format-Fehler</source>
        <translation>Format error</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>The date entered is not correct. Please use the format DD/MM/YYYY!</translation>
    </message>
</context>
<context>
    <name>WOXDefectEditor</name>
    <message>
        <source>Planverwaltung</source>
        <translation>Plan manager</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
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
        <source>Beseitigungsanweisung</source>
        <translation>Remedial instruction</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Fotos bearbeiten</source>
        <translation>Edit photos</translation>
    </message>
    <message>
        <source>Mangel bearbeiten</source>
        <translation>Edit defect</translation>
    </message>
    <message>
        <source>Erfassung</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Erfasst von</source>
        <translation>Recorded by</translation>
    </message>
    <message>
        <source>am</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Lokalisierung</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Replace plan</translation>
    </message>
    <message>
        <source>Marker bearbeiten</source>
        <translation>Edit markers</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1st extension</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2nd extension</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>Planzuordnung aufheben</source>
        <translation>Remove plan assignment</translation>
    </message>
    <message>
        <source>Neuen Status anlegen</source>
        <translation>Create new status</translation>
    </message>
    <message>
        <source>Sie können hier einen neuen Status für dieses Projekt anlegen</source>
        <translation>Here you can create a new status for this project</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Der Plan kann nicht gezeigt werden.</source>
        <translation>The plan cannot be shown.</translation>
    </message>
    <message>
        <source>Dem Mangel ist bereits ein Plan zugeordnet.
Soll der Plan tatsächlich ausgetauscht werden?</source>
        <translation>A plan is already assigned to the defect.
Do you really want to replace the plan?</translation>
    </message>
    <message>
        <source>Plan auswählen</source>
        <translation>Choose plan</translation>
    </message>
    <message>
        <source>Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Plans (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>WOXFilterDialog</name>
    <message>
        <source>Die Auswahl des Filters konnte nicht gelesen werden.</source>
        <translation>The choices of the filter could not be read.</translation>
    </message>
    <message>
        <source>Nach Firma
</source>
        <translation>By company
</translation>
    </message>
    <message>
        <source>Nach Status
</source>
        <translation>By status
</translation>
    </message>
    <message>
        <source>Nach Typ
</source>
        <translation>By type
</translation>
    </message>
    <message>
        <source>Nach Raum
</source>
        <translation>By room
</translation>
    </message>
    <message>
        <source>Nach Raumbuch-Nr.
</source>
        <translation>By room schedule no.
</translation>
    </message>
    <message>
        <source>Nach Priorität
</source>
        <translation>By priority
</translation>
    </message>
    <message>
        <source>Mängelliste kompakt</source>
        <translation>Defect list, compact</translation>
    </message>
    <message>
        <source>Mängelliste detailliert</source>
        <translation>Defect list, detailed</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Print defect list</translation>
    </message>
    <message>
        <source>Filtern der Mängel</source>
        <translation>Filtering the defects</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>By date recorded</translation>
    </message>
    <message>
        <source>Nach Fristablauf spätestens:</source>
        <translation>By deadline passed on or before:</translation>
    </message>
    <message>
        <source>Nach Firma</source>
        <translation>By company</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung</source>
        <translation>Defects not assigned to a company</translation>
    </message>
    <message>
        <source>Nach Status</source>
        <translation>By status</translation>
    </message>
    <message>
        <source>Nach Typ</source>
        <translation>By type</translation>
    </message>
    <message>
        <source>Nach Raum</source>
        <translation>By room</translation>
    </message>
    <message>
        <source>Nach Raumbuch-Nr.</source>
        <translation>By room schedule no.</translation>
    </message>
    <message>
        <source>Nach Priorität</source>
        <translation>By priority</translation>
    </message>
    <message>
        <source>Nach Minderung</source>
        <translation>By reduction</translation>
    </message>
    <message>
        <source>mit Minderung</source>
        <translation>with reduction</translation>
    </message>
    <message>
        <source>ohne Minderung</source>
        <translation>without reduction</translation>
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
        <source>Auswahl</source>
        <translation>Selection</translation>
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
        <source>Sortierung</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>nach Erfassungsdatum</source>
        <translation>by date recorded</translation>
    </message>
    <message>
        <source>nach Frist</source>
        <translation>by deadline</translation>
    </message>
    <message>
        <source>nach Firmenname</source>
        <translation>by company name</translation>
    </message>
    <message>
        <source>aufsteigend</source>
        <translation>ascending</translation>
    </message>
    <message>
        <source>absteigend</source>
        <translation>descending</translation>
    </message>
    <message>
        <source>Fotos und Pläne</source>
        <translation>Photos and plans</translation>
    </message>
    <message>
        <source>Ausgabe der Fotos innerhalb der Liste</source>
        <translation>Photos within the list</translation>
    </message>
    <message>
        <source>Ausgabe der Fotos als Anhang</source>
        <translation>Photos as an appendix</translation>
    </message>
    <message>
        <source>Ausgabe der Pläne als Anhang</source>
        <translation>Plans as an appendix</translation>
    </message>
    <message>
        <source>Um nur bestimmte Mängel zu drucken, setzen Sie bitte die entsprechenden Filter. 
Um alle Mängel zu drucken, entfernen Sie sämtliche Häkchen.</source>
        <translation>To print only certain defects, please set the appropriate filters. 
To print all defects, remove all ticks.</translation>
    </message>
    <message>
        <source>Alle Filter zurücksetzen</source>
        <translation>Reset all filters</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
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
        <source>Speichern und beenden</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datenauswahl zur Mängelliste</source>
        <translation>Data selection for the defect list</translation>
    </message>
    <message>
        <source>Möchten Sie das Häkchen entfernen?

Dann klicken Sie bitte nochmals. Beim ersten Klick wird die Auswahl-Liste des Filters geladen, erst beim zweiten Klick wird das Häkchen entfernt.
</source>
        <translation>Do you want to remove the tick?

Then please click again. The first click loads the filter&apos;s selection list; only the second click removes the tick.
</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Beachten Sie, dass das Von-Datum vor dem Bis-Datum liegen muss.</source>
        <translation>Please note that the from date must be before the to date.</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich alle Filter, Daten und Auswahllisten zurücksetzen?</source>
        <translation>Do you really want to reset all filters, dates and selection lists?</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Fehleingabe bei der Datenauswahl der Mängelliste</source>
        <translation>Invalid entry in the data selection of the defect list</translation>
    </message>
    <message>
        <source>Fehler bei den Erfassungsdaten:
 Das Von-Datum muss vor dem Bis-Datum liegen.</source>
        <translation>Error in the recording dates:
 The from date must be before the to date.</translation>
    </message>
    <message>
        <source>Sie haben folgende Filter eingeschaltet ohne eine Auswahl zu treffen:
</source>
        <translation>You have switched on the following filters without making a selection:
</translation>
    </message>
    <message>
        <source>Die Mängel für die Liste konnten nicht ausgewählt werden.</source>
        <translation>The defects for the list could not be selected.</translation>
    </message>
    <message>
        <source>Die Liste der ausgewählten Mängel ist leer, da kein Mangel die eingestellten Auswahlkriterien erfüllt.</source>
        <translation>The list of selected defects is empty because no defect meets the selection criteria set.</translation>
    </message>
    <message>
        <source>Die Filtereinstellungen konnten nicht gespeichert werden.</source>
        <translation>The filter settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>WOXImportFromAppDialog</name>
    <message>
        <source>Mängel und Firmen aus der Tarvelo App importieren</source>
        <translation>Import defects and companies from the Tarvelo app</translation>
    </message>
    <message>
        <source>&lt;p&gt;Mit der Tarvelo App erfasste Mängel, Fotos und Firmen werden in das Projekt übernommen.&lt;/p&gt;&lt;p&gt;Wählen Sie nach einem Klick auf &lt;b&gt;Datei importieren&lt;/b&gt; die Datenbank der App aus. Beim ersten Import werden alle Daten übernommen, danach nur neue und geänderte Daten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Defects, photos and companies recorded with the Tarvelo app are taken over into the project.&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Import file&lt;/b&gt; and choose the app&apos;s database. The first import takes over all data, later imports only new and changed data.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WOXImportProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WOXInitialImportDialog</name>
    <message>
        <source>Datenimport aus Ostrand</source>
        <translation>Data import from Ostrel</translation>
    </message>
    <message>
        <source>Automatischer Import neuer Mängel und Firmen beim Öffnen des Projekts</source>
        <translation>Automatic import of new defects and companies when the project is opened</translation>
    </message>
    <message>
        <source>Zusätzlich auch bereits importierte Daten aktualisieren</source>
        <translation>Also update data already imported</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WOXLanguageDialogClass</name>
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
        <translation>Language selection</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>The chosen language takes effect after the application is restarted.</translation>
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
    <name>WOXLogoPanel</name>
    <message>
        <source>Logo auswählen</source>
        <translation>Choose logo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Images (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>WOXMainWindow</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Turn spell check off</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Plan size</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Edit texts - input</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Edit project data</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Edit company list</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Mangel hinzufügen</source>
        <translation>Add defect</translation>
    </message>
    <message>
        <source>Standardmarker</source>
        <translation>Default marker</translation>
    </message>
    <message>
        <source>Mängeltexte im Plan</source>
        <translation>Defect texts on the plan</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Compact database</translation>
    </message>
    <message>
        <source>Mängelliste kompakt</source>
        <translation>Defect list, compact</translation>
    </message>
    <message>
        <source>Mängelliste detailliert</source>
        <translation>Defect list, detailed</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Add / edit logo</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus einem Ostrand importieren</source>
        <translation>Import defects and companies from an Ostrel diary</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen einschalten</source>
        <translation>Switch on automatic import of new defects and companies</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen einschalten</source>
        <translation>Switch on automatic import and update of existing defects and companies</translation>
    </message>
    <message>
        <source>Import von Firmen aus anderer Fendrix-Datei</source>
        <translation>Import companies from another Fendrix file</translation>
    </message>
    <message>
        <source>Import von Firmen aus Tarvelo Ostrand</source>
        <translation>Import companies from Tarvelo Ostrel</translation>
    </message>
    <message>
        <source>Import von Firmen aus externer Adress-Datei</source>
        <translation>Import companies from an external address file</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus dem Ostrand aktualisieren</source>
        <translation>Update defects and companies from the Ostrel diary</translation>
    </message>
    <message>
        <source>Hilfetexte einschalten</source>
        <translation>Switch help texts on</translation>
    </message>
    <message>
        <source>Info über Fendrix</source>
        <translation>About Fendrix</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus der Tarvelo App importieren
</source>
        <translation>Import defects and companies from the Tarvelo app
</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Planverwaltung öffnen</source>
        <translation>Open plan manager</translation>
    </message>
    <message>
        <source>Statusverwaltung öffnen</source>
        <translation>Open status manager</translation>
    </message>
    <message>
        <source>neue Mängel</source>
        <translation>new defects</translation>
    </message>
    <message>
        <source>Importiert Mängel aus der Tarvelo App</source>
        <translation>Imports defects from the Tarvelo app</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Recent files...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Datenimport</source>
        <translation>Data import</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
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
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Dieser Mangel ist in keinem Plan verortet.
Mit einem Doppelklick in dieses Fenster können Sie dem Mangel einen Plan zuordnen.
Mit einem Doppelklick auf einen Mangel können Sie diesen Mangel bearbeiten.
</source>
        <translation>This defect is not marked on any plan.
Double-click in this window to assign a plan to the defect.
Double-click on a defect to edit it.
</translation>
    </message>
    <message>
        <source>Spalten ausblenden</source>
        <translation>Hide columns</translation>
    </message>
    <message>
        <source>Alle Spalten einblenden</source>
        <translation>Show all columns</translation>
    </message>
    <message>
        <source>An Fenstergröße anpassen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Hilfetexte ausschalten</source>
        <translation>Switch help texts off</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Turn spell check on</translation>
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
        <source>Tarvelo Fendrix</source>
        <translation>Tarvelo Fendrix</translation>
    </message>
    <message>
        <source>Neues Fendrix-Projekt</source>
        <translation>New Fendrix project</translation>
    </message>
    <message>
        <source>Fendrix-Projekt - %0</source>
        <translation>Fendrix project - %0</translation>
    </message>
    <message>
        <source>Projekt:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen ausschalten</source>
        <translation>Switch off automatic import and update of existing defects and companies</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen ausschalten</source>
        <translation>Switch off automatic import of new defects and companies</translation>
    </message>
    <message>
        <source>Fendrix Projekt (*.fxp)</source>
        <translation>Fendrix project (*.fxp)</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Das Projekt kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The project cannot be saved because the file
%1
is write-protected.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt geändert</source>
        <translation>Project changed</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>The project has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The project has been changed.
However, the file 
%1
is write-protected.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Beim Schließen des Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while closing the project!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while creating a new project!</translation>
    </message>
    <message>
        <source>Projekt öffnen</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while opening the chosen project!</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
</source>
        <translation> Reducing the database size by compacting the database

Certain database operations, such as deleting data, fragment the database file.
</translation>
    </message>
    <message>
        <source>Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
</source>
        <translation>Compacting the database stores the table data contiguously and reorganises the structure of the database file.
</translation>
    </message>
    <message>
        <source>Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Especially after photos have been deleted, this can reduce the file size considerably.
</translation>
    </message>
    <message>
        <source>Das Projekt wurde noch nicht gespeichert.
Sie müssen das Projekt vor der Bereinigung der Datenbank speichern.</source>
        <translation>The project has not been saved yet.
You must save the project before compacting the database.</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>The project has been changed.
The changes will be saved before the database is compacted.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Save and compact the database</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>An error occurred while saving the project!
The database could not be compacted.
</translation>
    </message>
</context>
<context>
    <name>WOXMasterDataDialog</name>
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
        <translation>Surname</translation>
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
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Do you want to discard the changes?</translation>
    </message>
    <message>
        <source>Die Firmenliste konnte nicht gespeichert werden.</source>
        <translation>The company list could not be saved.</translation>
    </message>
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
</context>
<context>
    <name>WOXMasterDataDialogClass</name>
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
        <source>Druckausgabe</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centre:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>Firmendaten</source>
        <translation>Company data</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Ausgabeformat für Firmendaten</source>
        <translation>Output format for company data</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Put this field in brackets</translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation>Text 1:</translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation>Text 2:</translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation>Text 3:</translation>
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
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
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
    <name>WOXOstrelDataImport</name>
    <message>
        <source>Für die Tabelle %1 konnte keine neue Id vergeben werden.</source>
        <translation>No new ID could be assigned for the table %1.</translation>
    </message>
    <message>
        <source>Firmendaten werden importiert ...</source>
        <translation>Importing company data ...</translation>
    </message>
    <message>
        <source>Mängel werden importiert ...</source>
        <translation>Importing defects ...</translation>
    </message>
    <message>
        <source>Datenbank wird aktualisiert ...</source>
        <translation>Updating the database ...</translation>
    </message>
    <message>
        <source>Datenimport aus dem Ostrand</source>
        <translation>Data import from the Ostrel diary</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus dem Ostrand aktualisieren</source>
        <translation>Update defects and companies from the Ostrel diary</translation>
    </message>
    <message>
        <source>
Mängel und Firmen aus dem Ostrand werden aktualisiert:

- neue Mängel / Firmen werden in den Fendrix übernommen
</source>
        <translation>
Defects and companies are updated from the Ostrel diary:

- new defects / companies are taken over into Fendrix
</translation>
    </message>
    <message>
        <source>- Änderungen an Mängeln / Firmen werden in den Fendrix übernommen, 
  wenn der betroffene Datensatz im Fendrix nicht geändert wurde
</source>
        <translation>- changes to defects / companies are taken over into Fendrix, 
  if the record concerned has not been changed in Fendrix
</translation>
    </message>
    <message>
        <source>- im Ostrand gelöschte Mängel / Firmen können im Fendrix gelöscht werden
- im Fendrix gelöschte Mängel / Firmen können erneut importiert werden
</source>
        <translation>- defects / companies deleted in the Ostrel diary can be deleted in Fendrix
- defects / companies deleted in Fendrix can be imported again
</translation>
    </message>
    <message>
        <source>Nur neue Mängel und Firmen importieren</source>
        <translation>Import only new defects and companies</translation>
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
        <source>Zum Projekt gehöriges Ostrand auswählen</source>
        <translation>Choose the Ostrel diary belonging to the project</translation>
    </message>
    <message>
        <source>Rarovoriv (*.qk2)</source>
        <translation>Ostrel diaries (*.qk2)</translation>
    </message>
    <message>
        <source>Die Ostrand-Datei ist im Ostrand-Programm zur Bearbeitung geöffnet.
Speichern Sie Ihre Änderungen im Ostrand-Programm, bevor Sie fortfahren.
Während des Import-Vorgangs ist kein Speichern des Ostrands möglich!</source>
        <translation>The Ostrel file is open for editing in the Ostrel program.
Save your changes in the Ostrel program before you continue.
The Ostrel diary cannot be saved during the import!</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Import abbrechen</source>
        <translation>Cancel import</translation>
    </message>
    <message>
        <source>Die Ostrand-Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2.</source>
        <translation>The Ostrel file could not be opened because it is being edited by
User: %1
Computer: %2.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Das Ostrand %1 wurde mit einer früheren Version des Ostrand-Programms erstellt.
Öffnen Sie es einmal im Ostrand-Programm und speichern Sie es dort, damit es auf den aktuellen Stand gebracht wird.
Starten Sie den Import danach erneut.</source>
        <translation>The Ostrel diary %1 was created with an earlier version of the Ostrel program.
Open it once in the Ostrel program and save it there so that it is brought up to date.
Then start the import again.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ostrand und kann nicht importiert werden.</source>
        <translation>The file %1 is not an Ostrel diary and cannot be imported.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer und kann nicht importiert werden.</source>
        <translation>The file %1 is empty and cannot be imported.</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>The file %1 %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht importiert werden:
%1

Das Projekt wurde nicht verändert.</source>
        <translation>The file cannot be imported:
%1

The project has not been changed.</translation>
    </message>
    <message>
        <source>Ohne Titel</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>&apos;Ohne Datum&apos;</source>
        <translation>&apos;No date&apos;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (draft)</translation>
    </message>
    <message>
        <source>Mangel %1: Foto &quot;%2&quot; vom %3</source>
        <translation>Defect %1: photo &quot;%2&quot; of %3</translation>
    </message>
    <message>
        <source>1 Foto konnte nicht aus dem Ostrand gelesen werden und wurde nicht importiert:</source>
        <translation>1 photo could not be read from the Ostrel diary and was not imported:</translation>
    </message>
    <message>
        <source>%1 Fotos konnten nicht aus dem Ostrand gelesen werden und wurden nicht importiert:</source>
        <translation>%1 photos could not be read from the Ostrel diary and were not imported:</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Firmen aus dem Ostrand: %1 hinzugefügt, %2 mit derselben Firma des Projekts gepaart, %3 ausgelassen.</source>
        <translation>Companies from the Ostrel diary: %1 added, %2 paired with the same company of the project, %3 left out.</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Das Projekt kann nicht geändert werden.</source>
        <translation>The project cannot be changed.</translation>
    </message>
    <message>
        <source>Beim Import ist ein Fehler aufgetreten:
%1

Das Projekt wurde nicht verändert.</source>
        <translation>An error occurred during the import:
%1

The project has not been changed.</translation>
    </message>
    <message>
        <source>Der Import wurde abgebrochen.
Das Projekt wurde nicht verändert.</source>
        <translation>The import was cancelled.
The project has not been changed.</translation>
    </message>
    <message>
        <source>Die Firma

Gewerk: %1
Vorname: %2
Nachname: %3
Firma: %4
Straße: %5
PLZ: %6
Stadt: %7
Telefon: %8
Fax: %9
Mobil: %10
E-Mail: %11

wurde im Fendrix gelöscht.
Soll diese Firma erneut importiert werden?
</source>
        <translation>The company

Trade: %1
First name: %2
Surname: %3
Company: %4
Street: %5
Postcode: %6
Town: %7
Telephone: %8
Fax: %9
Mobile: %10
E-mail: %11

was deleted in Fendrix.
Do you want to import this company again?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Firmen genauso behandeln</source>
        <translation>Treat all further deleted companies the same way</translation>
    </message>
    <message>
        <source>Firma erneut importieren</source>
        <translation>Import company again</translation>
    </message>
    <message>
        <source>Die Firma

Gewerk: %1
Vorname: %2
Nachname: %3
Firma: %4
Straße: %5
PLZ: %6
Stadt: %7
Telefon: %8
Fax: %9
Mobil: %10
E-Mail: %11

wurde im Ostrand gelöscht.
Soll diese Firma auch im Fendrix gelöscht werden?
</source>
        <translation>The company

Trade: %1
First name: %2
Surname: %3
Company: %4
Street: %5
Postcode: %6
Town: %7
Telephone: %8
Fax: %9
Mobile: %10
E-mail: %11

was deleted in the Ostrel diary.
Do you want to delete this company in Fendrix too?
</translation>
    </message>
    <message>
        <source>Firma im Fendrix löschen</source>
        <translation>Delete company in Fendrix</translation>
    </message>
    <message>
        <source>Der Mangel %1 wurde im Ostrand gelöscht.
Soll dieser Mangel im Fendrix ebenfalls gelöscht werden?
</source>
        <translation>The defect %1 was deleted in the Ostrel diary.
Do you want to delete this defect in Fendrix as well?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Ostrand gelöschten Mängel genauso behandeln</source>
        <translation>Treat all further defects deleted in the Ostrel diary the same way</translation>
    </message>
    <message>
        <source>Mangel im Fendrix löschen</source>
        <translation>Delete defect in Fendrix</translation>
    </message>
    <message>
        <source>Der Mangel %1 wurde im Fendrix gelöscht.
Soll dieser Mangel erneut importiert werden?
</source>
        <translation>The defect %1 was deleted in Fendrix.
Do you want to import this defect again?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Mängel genauso behandeln</source>
        <translation>Treat all further deleted defects the same way</translation>
    </message>
    <message>
        <source>Mangel erneut importieren</source>
        <translation>Import defect again</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Das Projekt wurde noch nicht gespeichert.
Sie müssen das Projekt vor dem Import speichern.</source>
        <translation>The project has not been saved yet.
You must save the project before the import.</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Fendrix Projekt (*.fxp)</source>
        <translation>Fendrix project (*.fxp)</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Vor dem Datenimport werden die Änderungen gespeichert.
</source>
        <translation>The project has been changed.
The changes will be saved before the data import.
</translation>
    </message>
    <message>
        <source>Speichern und Starten des Imports</source>
        <translation>Save and start the import</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Der Import konnte nicht durchgeführt werden.
</source>
        <translation>An error occurred while saving the project!
The import could not be carried out.
</translation>
    </message>
    <message>
        <source>
Es werden alle Mängel und Firmen aus dem Ostrand %1 importiert.

Wenn Sie einen automatischen Import aus dem Ostrand bei jedem Öffnen des Projekts wünschen,
setzen Sie unten das entsprechende Häkchen.

</source>
        <translation>
All defects and companies are imported from the Ostrel diary %1.

If you want an automatic import from the Ostrel diary each time the project is opened,
tick the box below.

</translation>
    </message>
    <message>
        <source>Der automatische Import konnte nicht eingestellt werden.</source>
        <translation>The automatic import could not be set up.</translation>
    </message>
    <message>
        <source>Der Pfad der Ostrand-Datei konnte nicht gespeichert werden.</source>
        <translation>The path of the Ostrel file could not be saved.</translation>
    </message>
    <message>
        <source>Mangel %1 von %2</source>
        <translation>Defect %1 of %2</translation>
    </message>
    <message>
        <source>Es wurden %1 und %2 mit %3 importiert.</source>
        <translation>%1 and %2 with %3 were imported.</translation>
    </message>
    <message>
        <source>1 Firma</source>
        <translation>1 company</translation>
    </message>
    <message>
        <source>%1 Firmen</source>
        <translation>%1 companies</translation>
    </message>
    <message>
        <source>1 Mangel</source>
        <translation>1 defect</translation>
    </message>
    <message>
        <source>%1 Mängel</source>
        <translation>%1 defects</translation>
    </message>
    <message>
        <source>1 Foto</source>
        <translation>1 photo</translation>
    </message>
    <message>
        <source>%1 Fotos</source>
        <translation>%1 photos</translation>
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
        <source>Das Foto &quot;%1&quot; vom %2 wurde im Ostrand aus dem Mangel entfernt.
Soll dieses Foto im Fendrix ebenfalls entfernt werden?
</source>
        <translation>The photo &quot;%1&quot; of %2 was removed from the defect in the Ostrel diary.
Do you want to remove this photo in Fendrix as well?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Ostrand gelöschten Fotos genauso behandeln</source>
        <translation>Treat all further photos deleted in the Ostrel diary the same way</translation>
    </message>
    <message>
        <source>Foto im Fendrix entfernen</source>
        <translation>Remove photo in Fendrix</translation>
    </message>
    <message>
        <source>Das Foto &quot;%1&quot; vom %2 wurde im Fendrix gelöscht.
Soll dieses Foto erneut importiert werden?
</source>
        <translation>The photo &quot;%1&quot; of %2 was deleted in Fendrix.
Do you want to import this photo again?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Fotos genauso behandeln</source>
        <translation>Treat all further deleted photos the same way</translation>
    </message>
    <message>
        <source>Foto erneut importieren</source>
        <translation>Import photo again</translation>
    </message>
    <message>
        <source>Mängel und Firmen werden aktualisiert ...</source>
        <translation>Updating defects and companies ...</translation>
    </message>
    <message>
        <source>Der Bericht %1 wurde im Ostrand gelöscht.
Sollen die Mängel dieses Berichts im Fendrix gelöscht werden?
</source>
        <translation>The report %1 was deleted in the Ostrel diary.
Do you want to delete the defects of this report in Fendrix?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Ostrand gelöschten Berichte genauso behandeln</source>
        <translation>Treat all further reports deleted in the Ostrel diary the same way</translation>
    </message>
    <message>
        <source>Mängel im Fendrix löschen</source>
        <translation>Delete defects in Fendrix</translation>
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
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Erfasst am</source>
        <translation>Recorded on</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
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
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Remedial instruction</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1st extension</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2nd extension</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Zu diesem Projekt ist kein zugehöriges Ostrand gespeichert.
Bitte wählen Sie im folgenden Dateidialog das Ostrand aus.
</source>
        <translation>No Ostrel diary is stored for this project.
Please choose the Ostrel diary in the following file dialogue.
</translation>
    </message>
    <message>
        <source>Die Ostrand-Datei %1 existiert nicht.
Bitte wählen Sie im folgenden Dateidialog das Ostrand aus.
</source>
        <translation>The Ostrel file %1 does not exist.
Please choose the Ostrel diary in the following file dialogue.
</translation>
    </message>
    <message>
        <source>Die Daten wurden aktualisiert.</source>
        <translation>The data has been updated.</translation>
    </message>
    <message>
        <source>

Folgende Mängel wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden:

</source>
        <translation>

The following defects were not updated because they had already been changed in Fendrix:

</translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defect </translation>
    </message>
    <message>
        <source>
Folgende Firmen wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden:

</source>
        <translation>
The following companies were not updated because they had already been changed in Fendrix:

</translation>
    </message>
    <message>
        <source>
1 Foto wurde nicht aktualisiert, da es bereits im Fendrix geändert wurde.
</source>
        <translation>
1 photo was not updated because it had already been changed in Fendrix.
</translation>
    </message>
    <message>
        <source>
%1 Fotos wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden.
</source>
        <translation>
%1 photos were not updated because they had already been changed in Fendrix.
</translation>
    </message>
    <message>
        <source>Die Datenbank ist nicht geöffnet.</source>
        <translation>The database is not open.</translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares Ostrand.</source>
        <translation>The file is not a readable Ostrel diary.</translation>
    </message>
</context>
<context>
    <name>WOXPhotoEditor</name>
    <message>
        <source>Fendrix speichert nur Fotos eines Mangels.</source>
        <translation>Fendrix saves only photos of a defect.</translation>
    </message>
</context>
<context>
    <name>WOXPhotoInfoDialog</name>
    <message>
        <source>Fotos auswählen</source>
        <translation>Choose photos</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Photos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fehler Fotoimport</source>
        <translation>Photo import error</translation>
    </message>
    <message>
        <source>Fotoimport</source>
        <translation>Photo import</translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation>Please take photos in portrait format only when the subject leaves no other choice. Landscape photos make the best use of the space in the report. Portrait photos with an aspect ratio greater than 4:3 may be cropped for reasons of space.</translation>
    </message>
    <message>
        <source>Foto löschen</source>
        <translation>Delete photo</translation>
    </message>
    <message>
        <source>Sie haben 1 Foto zum Löschen ausgewählt.
Soll dieses Foto tatsächlich gelöscht werden?</source>
        <translation>You have selected 1 photo for deletion.
Do you really want to delete this photo?</translation>
    </message>
    <message>
        <source>Fotos löschen</source>
        <translation>Delete photos</translation>
    </message>
    <message>
        <source>Sie haben %1 Fotos zum Löschen ausgewählt.
Sollen diese Foto tatsächlich gelöscht werden?</source>
        <translation>You have selected %1 photos for deletion.
Do you really want to delete these photos?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Rotate image 90° to the left</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Rotate image 90° to the right</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Rotate image 180°</translation>
    </message>
</context>
<context>
    <name>WOXPhotoInfoDialogClass</name>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Fotos entfernen</source>
        <translation>Remove photos</translation>
    </message>
    <message>
        <source>In das Foto zeichnen und schreiben</source>
        <translation>Draw and write on the photo</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WOXPlanEditor</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not selected an object.
You select an object by clicking on it.
You select several objects by clicking on them while holding down the Ctrl key.
</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>The following fonts are not installed on your system:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
You must install these fonts to use the full range of functions of the photo editor.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Missing fonts in the photo editor</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Do you want to discard the changes?</translation>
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
        <translation>Reduce object</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Choose object colour</translation>
    </message>
    <message>
        <source>Marker austauschen</source>
        <translation>Replace markers</translation>
    </message>
    <message>
        <source>Sie haben keinen Marker ausgewählt.
Sie wählen einen Marker aus, indem Sie ihn anklicken.
Sie wählen mehrere Marker aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not selected a marker.
You select a marker by clicking on it.
You select several markers by clicking on them while holding down the Ctrl key.
</translation>
    </message>
    <message>
        <source>Sie haben mehrere Marker ausgewählt.
Sollen diese Marker wirklich alle ausgetauscht werden? </source>
        <translation>You have selected several markers.
Do you really want to replace all of these markers? </translation>
    </message>
</context>
<context>
    <name>WOXPlanEditorClass</name>
    <message>
        <source>Plan bearbeiten</source>
        <translation>Edit plan</translation>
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
        <translation>Reduce selected objects</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Change colour</translation>
    </message>
    <message>
        <source>An Fenstergröße anpassen</source>
        <translation>Fit to window</translation>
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
    <name>WOXPlanGraphicsView</name>
    <message>
        <source>Marker/Texte löschen</source>
        <translation>Delete markers/texts</translation>
    </message>
    <message>
        <source>Sollen die selektierten Elemente wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected items?</translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defect </translation>
    </message>
</context>
<context>
    <name>WOXPlanInfoDialog</name>
    <message>
        <source>Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Plans (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Plan auswählen</source>
        <translation>Choose plan</translation>
    </message>
    <message>
        <source>Neue Planversion laden</source>
        <translation>Load new plan revision</translation>
    </message>
    <message>
        <source>Wählen Sie zunächst per Mausklick einen Plan aus.</source>
        <translation>First click on a plan to select it.</translation>
    </message>
    <message>
        <source>Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus.</source>
        <translation>You have selected several plans. Select only one plan.</translation>
    </message>
    <message>
        <source>neue Planversion auswählen</source>
        <translation>choose new plan revision</translation>
    </message>
    <message>
        <source>Die neue Planversion wurde erfolgreich importiert.
Sie sollten die Lage der Marker und Texte im Plan an den neuen Planinhalt anpassen.

Soll der Planeditor jetzt geöffnet werden?
</source>
        <translation>The new plan revision was imported successfully.
You should adjust the position of the markers and texts on the plan to the new plan content.

Do you want to open the plan editor now?
</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Sie haben den Plan %1 zum Löschen ausgewählt.
Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>You have selected the plan %1 for deletion.
Do you really want to delete this plan?</translation>
    </message>
    <message>
        <source>Sie haben %1 Pläne zum Löschen ausgewählt:
%2

Sollen diese Pläne tatsächlich gelöscht werden?</source>
        <translation>You have selected %1 plans for deletion:
%2

Do you really want to delete these plans?</translation>
    </message>
    <message>
        <source>Plan löschen</source>
        <translation>Delete plan</translation>
    </message>
    <message>
        <source>Pläne löschen</source>
        <translation>Delete plans</translation>
    </message>
    <message>
        <source>Der Plan %1 ist einem Mangel zugeordnet.
Wenn Sie den Plan löschen, wird diese Zuordnung aufgehoben. Der Mangel ist dann nicht mehr verortet.

Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>The plan %1 is assigned to a defect.
If you delete the plan, this assignment is removed. The defect is then no longer marked on a plan.

Do you really want to delete this plan?</translation>
    </message>
    <message>
        <source>Der Plan %1 ist %2 Mängeln zugeordnet.
Wenn Sie den Plan löschen, werden diese Zuordnungen aufgehoben. Die Mängel sind dann nicht mehr verortet.

Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>The plan %1 is assigned to %2 defects.
If you delete the plan, these assignments are removed. The defects are then no longer marked on a plan.

Do you really want to delete this plan?</translation>
    </message>
    <message>
        <source>Planauswahl</source>
        <translation>Plan selection</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Replace plan</translation>
    </message>
    <message>
        <source>Dem Mangel ist bereits ein Plan zugeordnet.
Soll dem Mangel tatsächlich ein neuer Plan zugeordnet werden?</source>
        <translation>A plan is already assigned to the defect.
Do you really want to assign a new plan to the defect?</translation>
    </message>
</context>
<context>
    <name>WOXPlanInfoDialogClass</name>
    <message>
        <source>Pläne</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Pläne hinzufügen</source>
        <translation>Add plans</translation>
    </message>
    <message>
        <source>Pläne entfernen</source>
        <translation>Remove plans</translation>
    </message>
    <message>
        <source>Neue Planversion laden</source>
        <translation>Load new plan revision</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Plan size</translation>
    </message>
    <message>
        <source>Ausgewählten Plan dem Mangel zuordnen</source>
        <translation>Assign selected plan to the defect</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WOXPlanInfoEditorClass</name>
    <message>
        <source>Plandaten eingeben</source>
        <translation>Enter plan data</translation>
    </message>
    <message>
        <source>Plan-Name oder Nummer:</source>
        <translation>Plan name or number:</translation>
    </message>
    <message>
        <source>Planindex:</source>
        <translation>Plan revision:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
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
    <name>WOXPrintDefects</name>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Defect list.pdf</translation>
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
        <source>Die Datei
%1
kann nicht geschrieben werden.</source>
        <translation>The file
%1
cannot be written.</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
</context>
<context>
    <name>WOXPrintModeSelectDialog</name>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Mängelliste &amp;kompakt</source>
        <translation>Defect list, c&amp;ompact</translation>
    </message>
    <message>
        <source>Mängelliste &amp;detailliert</source>
        <translation>Defect list, &amp;detailed</translation>
    </message>
    <message>
        <source>Druckformat wählen</source>
        <translation>Choose print format</translation>
    </message>
</context>
<context>
    <name>WOXProject</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Die temporäre Datei konnte nicht angelegt werden.</source>
        <translation>The temporary file could not be created.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Database initialisation failed.</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Tarvelo</source>
        <translation>Tarvelo</translation>
    </message>
    <message>
        <source>Fendrix</source>
        <translation>Fendrix</translation>
    </message>
    <message>
        <source>www.tarvelo.example</source>
        <translation>www.tarvelo.example</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.
Der letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.</source>
        <translation>The last editing session of the defect file was not closed properly.
The last state of editing is opened. Save the file if you want to keep this state.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein Fendrix-Projekt und kann nicht geöffnet werden.</source>
        <translation>The file
%1
is not a Fendrix project and cannot be opened.</translation>
    </message>
    <message>
        <source>Die interne Struktur der Mängel-Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
</source>
        <translation>The internal structure of the defect database is damaged.
If you continue to work with this database, you risk losing data!
</translation>
    </message>
    <message>
        <source>Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
</source>
        <translation>There are no backup files. If you have backup copies of this file, restore them.
</translation>
    </message>
    <message>
        <source>Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
</source>
        <translation>The backup files are damaged too. If you have backup copies of this file, restore them.
</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zur Bearbeitung eines Fendrix-Projekts und kann nicht als Ziel zum Speichern gewählt werden.</source>
        <translation>The file
%1
belongs to the editing of a Fendrix project and cannot be chosen as the target for saving.</translation>
    </message>
    <message>
        <source>Die nicht abgeschlossene Bearbeitung der Mängel-Datei von
User: %1
Computer: %2
wurde unter
%3
gesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.</source>
        <translation>The unfinished editing of the defect file by
User: %1
Computer: %2
was saved as
%3
The file is opened as last saved.</translation>
    </message>
    <message>
        <source>Tabelle WOX fehlt</source>
        <translation>Table WOX is missing</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>unbekannte Anzahl</source>
        <translation>unknown number</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Firmen, Status und Marker</source>
        <translation>Companies, statuses and markers</translation>
    </message>
    <message>
        <source>Aus der beschädigten Datei konnten nicht gelesen werden:</source>
        <translation>The following could not be read from the damaged file:</translation>
    </message>
    <message>
        <source>Die Listen zeigen nur, was gelesen werden konnte.</source>
        <translation>The lists show only what could be read.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>The database was compacted successfully.
The file size was reduced from %1 to %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>The database was compacted successfully.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Compact database</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The database is now being compacted.
For larger databases this can take several minutes.

Do not interrupt this process and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>The database could not be compacted because of an SQL error.</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>An error occurred while saving the project!
The database could not be compacted.
</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als JPEG speichern.</source>
        <translation>The image could not be saved as JPEG.</translation>
    </message>
    <message>
        <source>Fehler Plan Import</source>
        <translation>Plan import error</translation>
    </message>
    <message>
        <source>Der Plan %1 konnte nicht importiert werden.</source>
        <translation>The plan %1 could not be imported.</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 konnte nicht in den Temp-Ordner kopiert werden.</source>
        <translation>The PDF file %1 could not be copied to the temp folder.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>PDF-Fehler</source>
        <translation>PDF error</translation>
    </message>
    <message>
        <source>Die PDF-Konvertierung konnte nicht gestartet werden.
Die PDF-Datei %1 wurde nicht importiert.</source>
        <translation>The PDF conversion could not be started.
The PDF file %1 was not imported.</translation>
    </message>
    <message>
        <source>PDF-Import</source>
        <translation>PDF import</translation>
    </message>
    <message>
        <source>Die PDF-Datei wird konvertiert...</source>
        <translation>Converting the PDF file...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Umwandlung der PDF-Datei %1 hat zu lange gedauert und wurde abgebrochen.
Der Plan wurde nicht importiert.</source>
        <translation>Converting the PDF file %1 took too long and was stopped.
The plan was not imported.</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 konnte nicht gelesen werden: sie ist beschädigt oder keine PDF-Datei.
Der Plan wurde nicht importiert.</source>
        <translation>The PDF file %1 could not be read: it is damaged or not a PDF file.
The plan was not imported.</translation>
    </message>
    <message>
        <source>Die erste Seite der PDF-Datei %1 ist leer oder beschädigt.
Die PDF-Datei wurde nicht importiert.</source>
        <translation>The first page of the PDF file %1 is empty or damaged.
The PDF file was not imported.</translation>
    </message>
    <message>
        <source>Die erste Seite der PDF-Datei %1 konnte nicht als Plan gespeichert werden.</source>
        <translation>The first page of the PDF file %1 could not be stored as a plan.</translation>
    </message>
    <message>
        <source>Der Plan wurde nicht importiert.</source>
        <translation>The plan was not imported.</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 hat %2 Seiten. Als Plan wurde die erste Seite übernommen.</source>
        <translation>The PDF file %1 has %2 pages. The first page was taken as the plan.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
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
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Erfasst am</source>
        <translation>Recorded on</translation>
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
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Remedial instruction</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1st extension</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2nd extension</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Plan-Name oder Nummer</source>
        <translation>Plan name or number</translation>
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
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Surname</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Address list</translation>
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
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Corridor</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Staircase</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Room</translation>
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
        <source>Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)</source>
        <translation>Defect before acceptance (VOB/B § 4 No. 7)</translation>
    </message>
    <message>
        <source>Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)</source>
        <translation>Defect under warranty (VOB/B § 13 (5) No. 1)</translation>
    </message>
    <message>
        <source>Mangelfolgeschaden</source>
        <translation>Consequential damage</translation>
    </message>
    <message>
        <source>Mangel im Bestand</source>
        <translation>Defect in existing building</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Low</translation>
    </message>
</context>
<context>
    <name>WOXSettingsImageSizeDialog</name>
    <message>
        <source>Bildgröße Pläne</source>
        <translation>Image size of plans</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Image size of photos</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Pläne komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Pläne.</source>
        <translation>Here you can set the number of pixels to which large plans are to be compressed.
Higher values increase both the image quality and the file size.
Compression applies only to newly added plans.</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Here you can set to which number of pixels large photos are compressed.
Higher values raise both the picture quality and the file size.
Only newly added photos are compressed.</translation>
    </message>
    <message>
        <source>Pläne komprimieren auf:</source>
        <translation>Compress plans to:</translation>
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
        <source>Standardeinstellung</source>
        <translation>Default setting</translation>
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
        <source>Plangröße</source>
        <translation>Plan size</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Plänen reduziert.&lt;/p&gt;%1 bestehende Pläne sind größer als die aktuelle Einstellung. Sollen diese Pläne verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;You have reduced the size for importing plans.&lt;/p&gt;%1 existing plans are larger than the current setting. Do you want to reduce these plans?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Caution: &lt;br&gt;This cannot be undone. &lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Fotos reduziert.&lt;/p&gt;%1 bestehende Fotos sind größer als die aktuelle Einstellung. Sollen diese Fotos verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;You have reduced the size for importing photos.&lt;/p&gt;%1 existing photos are larger than the current setting. Do you want to reduce these photos?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Caution: &lt;br&gt;This cannot be undone. &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Es wird daher empfohlen, ein Backup der Datei mit der bisherigen Auflösung zu erstellen.&lt;/p&gt;</source>
        <translation>It is therefore recommended to make a backup of the file at the previous resolution.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bestehende Pläne verkleinern</source>
        <translation>Reduce existing plans</translation>
    </message>
    <message>
        <source>Bestehende Fotos verkleinern</source>
        <translation>Reduce existing photos</translation>
    </message>
    <message>
        <source>Backup der Datei mit bisheriger Auflösung erstellen</source>
        <translation>Make a backup of the file at the previous resolution</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Backup-Datei %1 konnte nicht erstellt werden.</source>
        <translation>The backup file %1 could not be created.</translation>
    </message>
    <message>
        <source>Die Pläne werden bearbeitet.</source>
        <translation>Processing the plans.</translation>
    </message>
    <message>
        <source>Die Fotos werden bearbeitet.</source>
        <translation>Processing the photos.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.
Die Größe der bestehenden Pläne konnte nicht geändert werden.</source>
        <translation>An error occurred.
The size of the existing plans could not be changed.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.
Die Größe der bestehenden Fotos konnte nicht geändert werden.</source>
        <translation>An error occurred.
The size of the existing photos could not be changed.</translation>
    </message>
    <message>
        <source>Die Größe von %1 der %2 bestehenden Pläne wurde geändert, die übrigen sind unverändert.</source>
        <translation>The size of %1 of the %2 existing plans was changed; the others are unchanged.</translation>
    </message>
    <message>
        <source>Die Größe von %1 der %2 bestehenden Fotos wurde geändert, die übrigen sind unverändert.</source>
        <translation>The size of %1 of the %2 existing photos was changed; the others are unchanged.</translation>
    </message>
    <message>
        <source>Die Backup-Datei %1 wurde erstellt.</source>
        <translation>The backup file %1 was created.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Pläne wurde erfolgreich geändert.
Die Backup-Datei %1 wurde erstellt.</source>
        <translation>The size of the existing plans was changed successfully.
The backup file %1 was created.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Pläne wurde erfolgreich geändert.</source>
        <translation>The size of the existing plans was changed successfully.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Fotos wurde erfolgreich geändert.
Die Backup-Datei %1 wurde erstellt.</source>
        <translation>The size of the existing photos was changed successfully.
The backup file %1 was created.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Fotos wurde erfolgreich geändert.</source>
        <translation>The size of the existing photos was changed successfully.</translation>
    </message>
    <message>
        <source>

Klicken Sie im Hauptfenster auf &apos;Datei-&gt;Datenbank bereinigen&apos;, um die Dateigröße zu reduzieren.</source>
        <translation>

In the main window click &apos;File-&gt;Compact database&apos; to reduce the file size.</translation>
    </message>
</context>
<context>
    <name>WOXSqlTableModel</name>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>WOX</source>
        <translation>WOX</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Mail-Addresslisten</source>
        <translation>Mail address lists</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Mail-Addressen</source>
        <translation>Mail addresses</translation>
    </message>
    <message>
        <source> - mit Minderung</source>
        <translation> - with reduction</translation>
    </message>
    <message>
        <source>Standardstatus</source>
        <translation>Default status</translation>
    </message>
    <message>
        <source>Benutzerstatus</source>
        <translation>User status</translation>
    </message>
</context>
<context>
    <name>WOXStandardMarkerDialog</name>
    <message>
        <source>Für die grauen Bereiche der Marker können Sie keine Farbe einstellen.
Diese Bereiche werden im Plan in der Statusfarbe des Mangels angezeigt.
Die Statusfarben können Sie im Statusdialog (Einstellungen-&gt;Status) einstellen.
Der Marker des aktuell ausgewählten Mangels wird im Plan durch rote Linien/Ränder gekennzeichnet.
</source>
        <translation>You cannot set a colour for the grey areas of the markers.
On the plan these areas are shown in the status colour of the defect.
You can set the status colours in the status dialogue (Settings-&gt;Status).
The marker of the currently selected defect is shown on the plan with red lines/borders.
</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Markerfarbe wählen</source>
        <translation>Choose marker colour</translation>
    </message>
</context>
<context>
    <name>WOXStandardMarkerDialogClass</name>
    <message>
        <source>Standardmarker bearbeiten</source>
        <translation>Edit default markers</translation>
    </message>
    <message>
        <source>Standardmarker</source>
        <translation>Default marker</translation>
    </message>
    <message>
        <source>Markerfarbe</source>
        <translation>Marker colour</translation>
    </message>
</context>
<context>
    <name>WOXStatusDialog</name>
    <message>
        <source>Statusfarbe wählen</source>
        <translation>Choose status colour</translation>
    </message>
    <message>
        <source>Standard Status wiederherstellen</source>
        <translation>Restore default statuses</translation>
    </message>
    <message>
        <source>Die Standard Status werden auf die Werkseinstellungen zurückgesetzt.</source>
        <translation>The default statuses are reset to the factory settings.</translation>
    </message>
    <message>
        <source>Benutzerstatus löschen</source>
        <translation>Delete user statuses</translation>
    </message>
    <message>
        <source>Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel ihren Status!
Wollen Sie wirklich alle Benutzerstatus löschen?</source>
        <translation>If you delete a status that is already assigned to defects, those defects lose their status!
Do you really want to delete all user statuses?</translation>
    </message>
</context>
<context>
    <name>WOXStatusDialogClass</name>
    <message>
        <source>Statusverwaltung</source>
        <translation>Status manager</translation>
    </message>
    <message>
        <source>Werkseinstellung</source>
        <translation>Factory setting</translation>
    </message>
    <message>
        <source>Alle User-Status entfernen</source>
        <translation>Remove all user statuses</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WOXTableView</name>
    <message>
        <source>„%1“</source>
        <comment>a name in quotation marks</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation>Double-click for a new row</translation>
    </message>
    <message>
        <source>Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel ihren Status!
Soll der gewählte Status tatsächlich gelöscht werden?</source>
        <translation>If you delete a status that is already assigned to defects, those defects lose their status!
Do you really want to delete the selected status?</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the selected entry?</translation>
    </message>
    <message>
        <source>Mangel %1 mit 1 Foto entfernen?</source>
        <translation>Remove defect %1 with 1 photo?</translation>
    </message>
    <message>
        <source>Mangel %1 mit %2 Fotos entfernen?</source>
        <translation>Remove defect %1 with %2 photos?</translation>
    </message>
    <message>
        <source>Mangel %1 entfernen?</source>
        <translation>Remove defect %1?</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Der Firma %1 ist kein Mangel zugeordnet.

Soll die Firma tatsächlich entfernt werden?</source>
        <translation>No defect is assigned to the company %1.

Do you really want to remove the company?</translation>
    </message>
    <message>
        <source>Der Firma %1 ist 1 Mangel zugeordnet. Wenn Sie die Firma entfernen und die Firmenliste mit OK schließen, hat dieser Mangel keine Firma mehr.

Soll die Firma tatsächlich entfernt werden?</source>
        <translation>1 defect is assigned to the company %1. If you remove the company and close the company list with OK, this defect no longer has a company.

Do you really want to remove the company?</translation>
    </message>
    <message>
        <source>Der Firma %1 sind %2 Mängel zugeordnet. Wenn Sie die Firma entfernen und die Firmenliste mit OK schließen, haben diese Mängel keine Firma mehr.

Soll die Firma tatsächlich entfernt werden?</source>
        <translation>%2 defects are assigned to the company %1. If you remove the company and close the company list with OK, these defects no longer have a company.

Do you really want to remove the company?</translation>
    </message>
    <message>
        <source>Status löschen</source>
        <translation>Delete status</translation>
    </message>
    <message>
        <source>Firma entfernen</source>
        <translation>Remove company</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
</context>
</TS>
