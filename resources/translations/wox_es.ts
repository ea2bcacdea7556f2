<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de_DE">
<context>
    <name>CompleterEditor</name>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;Nueva entrada&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Restablecer todas las listas de palabras</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>Todas las listas de palabras se restablecen a los valores de fábrica.
¡Se borrarán todas las sugerencias de texto introducidas!</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Tiempo nubosidad</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>despejado</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>poco nuboso</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>nuboso</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>muy nuboso</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>cubierto</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Tiempo precipitación</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>seco</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>llovizna</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>lluvia</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>chubascos</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>granizo</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>nieve</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>tormenta</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>niebla</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Tiempo viento</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>sin viento</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>ventoso</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>racheado</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>tormentoso</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Beispiel &quot;Beton&quot;:</source>
        <translation>Ejemplo &quot;hormigón&quot;:</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Cemento, áridos, aditivos, adiciones</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Hormigón hecho en obra..., con árido..., aditivos..., contenido de cemento...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Hormigón preparado..., lista de tipos de hormigón..., lista de camiones...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Prefabricados de hormigón..., elemento..., fase de obra...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Acero para armaduras..., tipo...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>suministrado</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>almacenado</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>colocado</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>N.º de albarán:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>N.º de lote:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Lugar de acopio:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Lugar de colocación:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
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
        <translation>Medidas de obra</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Hormigonado, temp. del hormigón, temp. del aire, tiempo...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Desencofrado...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Curado, método, duración...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Probetas de hormigón..., designación..., elemento..., resultado del ensayo...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Ensayo de hormigón fresco..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Intervenciones en la estructura</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Jefe de obra</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Encargado/s</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Capataz</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Peón</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre de la estancia</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Aseo</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º ficha de local</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>S-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>PB-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>PA-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>BC-001</translation>
    </message>
</context>
<context>
    <name>CompleterEditorClass</name>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Editar autocompletado</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activar sugerencias de texto:</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Activa todas las listas de palabras</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Desactiva todas las listas de palabras</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Añade una entrada a la lista de palabras actual</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Elimina la entrada seleccionada de la lista de palabras</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Elimina todas las entradas de la lista de palabras actual</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Restablece todo a los valores de fábrica</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>DefaultStatus</name>
    <message>
        <source>Offen, zu beseitigen</source>
        <translation>Abierto, por subsanar</translation>
    </message>
    <message>
        <source>Offen, in Arbeit</source>
        <translation>Abierto, en curso</translation>
    </message>
    <message>
        <source>Offen, unzureichend beseitigt</source>
        <translation>Abierto, subsanado de forma insuficiente</translation>
    </message>
    <message>
        <source>Offen, streitig</source>
        <translation>Abierto, en disputa</translation>
    </message>
    <message>
        <source>Erledigt, komplett beseitigt</source>
        <translation>Cerrado, subsanado por completo</translation>
    </message>
    <message>
        <source>Erledigt, teilweise beseitigt</source>
        <translation>Cerrado, subsanado en parte</translation>
    </message>
    <message>
        <source>Erledigt, bleibt</source>
        <translation>Cerrado, el defecto permanece</translation>
    </message>
    <message>
        <source>Erledigt, streitig abgelehnt</source>
        <translation>Cerrado, disputado y rechazado</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Fendrix - Mängelmanagement auf Plänen</source>
        <translation>Fendrix - gestión de defectos sobre planos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Tarvelo - Software, Entwicklung: Team Fendrix</source>
        <translation>Tarvelo - Software, desarrollo: equipo Fendrix</translation>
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
        <translation>Esta función permite insertar automáticamente los 
textos introducidos hasta ahora en este campo.</translation>
    </message>
    <message>
        <source>Autotexte</source>
        <translation>Textos automáticos</translation>
    </message>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld eingetragen wurden.
Für dieses Feld stehen noch keine gespeicherten Eingaben zur Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in diesem Feld zur Auswahl angeboten.

Sie können Ihre Textblöcke auch löschen, ändern, oder manuell neue Texte hinzufügen.
</source>
        <translation>Esta función permite insertar automáticamente los textos introducidos hasta ahora en este campo.
Para este campo todavía no hay entradas guardadas. En cuanto se introduzca un texto, se ofrecerá para su selección en este campo en futuros informes.

También puede eliminar o modificar sus bloques de texto, o añadir textos nuevos manualmente.
</translation>
    </message>
    <message>
        <source>Autotexte bearbeiten</source>
        <translation>Editar textos automáticos</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>KAVImageEditorWidget</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Skizze erstellen</source>
        <translation>Crear croquis</translation>
    </message>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Editar foto</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Insertar línea</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Insertar cuadrado</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Insertar rectángulo</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Insertar círculo</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Insertar elipse</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Insertar polilínea</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Dibujar a mano alzada</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Insertar flecha</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Insertar flecha doble</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Insertar triángulo</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Insertar símbolo</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Insertar símbolo numérico</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Insertar otro símbolo</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Cambiar grosor de línea</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Girar los objetos seleccionados a la izquierda</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Girar los objetos seleccionados a la derecha</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Ampliar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Reducir los objetos seleccionados</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Girar el fondo a la izquierda</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Girar el fondo a la derecha</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Crear símbolo propio</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>Las siguientes fuentes no están instaladas en su sistema:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Skizzeneditors nutzen zu können.</source>
        <translation>
Debe instalar estas fuentes para poder usar todas las funciones del editor de croquis.</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
Debe instalar estas fuentes para poder usar todas las funciones del editor de fotos.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Skizzeneditor</source>
        <translation>Faltan fuentes en el editor de croquis</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Faltan fuentes en el editor de fotos</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Ahora se aplicarán sus cambios a la imagen.
Este proceso no se puede deshacer.</translation>
    </message>
    <message>
        <source>Die Skizze konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar el croquis.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar la imagen.</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Elegir color del objeto</translation>
    </message>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>No ha seleccionado ningún objeto.
Para seleccionar un objeto, haga clic en él.
Para seleccionar varios objetos, haga clic en ellos manteniendo pulsada la tecla Ctrl.
</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Girar objetos</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Ampliar objeto</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reducir objeto</translation>
    </message>
</context>
<context>
    <name>KAVRichTextEditClass</name>
    <message>
        <source>Fett</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Durchgestrichen</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text markieren</source>
        <translation>Resaltar texto</translation>
    </message>
    <message>
        <source>Format übertragen</source>
        <translation>Copiar formato</translation>
    </message>
    <message>
        <source>Aufzählung</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Alphabetisch</source>
        <translation>Alfabética</translation>
    </message>
    <message>
        <source>Einzug verkleinern</source>
        <translation>Reducir sangría</translation>
    </message>
    <message>
        <source>Einzug vergrößern</source>
        <translation>Aumentar sangría</translation>
    </message>
</context>
<context>
    <name>KAVRichTextEditDialog</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Incidencias especiales</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Intervenciones en estructuras</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Ensayos / mediciones</translation>
    </message>
    <message>
        <source>Sonstige Notizen</source>
        <translation>Otras notas</translation>
    </message>
</context>
<context>
    <name>KAVSpellChecker</name>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden: die Datei %2</source>
        <translation>No se ha podido abrir el diccionario de usuario en %1: el archivo %2</translation>
    </message>
    <message>
        <source>Die Datei %1</source>
        <translation>El archivo %1</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>No se ha podido abrir el diccionario de usuario en %1.
(Posiblemente falten permisos de escritura)
¡No es posible añadir la palabra!</translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerCompleterTextEdit</name>
    <message>
        <source>Editor vergrößern</source>
        <translation>Ampliar editor</translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerDialogClass</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>No está en el diccionario:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Omitir todas</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Cambiar todas</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Sugerencias:</translation>
    </message>
</context>
<context>
    <name>KAVSpellCheckerTextEdit</name>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>La corrección ortográfica ha finalizado.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>La corrección ortográfica no ha encontrado ningún error.</translation>
    </message>
</context>
<context>
    <name>KAVTextInputDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MailHandOff</name>
    <message>
        <source>Die Mail wird an das E-Mail-Programm übergeben...</source>
        <translation>Entregando el correo al programa de correo...</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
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
        <translation>Su instalación de Qt no admite SQLite. Póngase en contacto con el fabricante del software.</translation>
    </message>
    <message>
        <source>Tarvelo Fendrix</source>
        <translation>Tarvelo Fendrix</translation>
    </message>
    <message>
        <source>
ungültiger connect Mode: %1</source>
        <translation>
modo de conexión no válido: %1</translation>
    </message>
    <message>
        <source>
Parameter Fendrix-Datei fehlt.</source>
        <translation>
Falta el parámetro del archivo de Fendrix.</translation>
    </message>
    <message>
        <source>
Die Fendrix-Datei existiert nicht.</source>
        <translation>
El archivo de Fendrix no existe.</translation>
    </message>
    <message>
        <source>
Parameter Ostrand-Datei fehlt.</source>
        <translation>
Falta el parámetro del archivo de Ostrano.</translation>
    </message>
    <message>
        <source>
Die Ostrand-Datei %1 existiert nicht.</source>
        <translation>
El archivo de Ostrano %1 no existe.</translation>
    </message>
    <message>
        <source>Die vom Ostrand Programm übergebenen Parameter sind fehlerhaft:

</source>
        <translation>Los parámetros transferidos por el programa Ostrano son erróneos:

</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal en obra</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Jefe de obra</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Encargado/s</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Capataz</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Peón</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>El archivo de diccionario %1 no existe.</translation>
    </message>
    <message>
        <source>Speicherfehler beim Anlegen des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error de memoria al crear el módulo de corrección ortográfica. Póngase en contacto con el fabricante del software.</translation>
    </message>
    <message>
        <source>Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Error al inicializar el módulo de corrección ortográfica. Póngase en contacto con el fabricante del software.</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Wörterbücher konnte nicht angelegt werden!</source>
        <translation>¡No se ha podido crear la carpeta %1 
para guardar los diccionarios!</translation>
    </message>
</context>
<context>
    <name>NCRDMainWindow</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Bericht</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Neuer Bericht</source>
        <translation>Nuevo informe</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Número de proyecto</translation>
    </message>
    <message>
        <source>Neue Berichtsvorlage</source>
        <translation>Nueva plantilla de informe</translation>
    </message>
    <message>
        <source> (geändert)</source>
        <translation> (modificado)</translation>
    </message>
    <message>
        <source>Berichtsvorlage öffnen</source>
        <translation>Abrir plantilla de informe</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Archivos de plantilla de informe (*.xml)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 konnte nicht geöffnet werden:
%2</source>
        <translation>No se ha podido abrir la plantilla de informe %1:
%2</translation>
    </message>
    <message>
        <source>Die Datei %1</source>
        <translation>El archivo %1</translation>
    </message>
    <message>
        <source>Berichtsvorlage speichern</source>
        <translation>Guardar plantilla de informe</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 konnte nicht gespeichert werden:
%2</source>
        <translation>No se ha podido guardar la plantilla de informe %1:
%2</translation>
    </message>
    <message>
        <source>Berichtsvorlage geändert</source>
        <translation>Plantilla de informe modificada</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>La plantilla de informe se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Error en la plantilla de informe</translation>
    </message>
    <message>
        <source>Dem Berichtseditor ist kein Bericht zugeordnet.</source>
        <translation>El editor de informes no tiene ningún informe asignado.</translation>
    </message>
    <message>
        <source>Berichtsvorlage prüfen</source>
        <translation>Comprobar plantilla de informe</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage ist fehlerfrei.</source>
        <translation>La plantilla de informe no contiene errores.</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>NCReport</name>
    <message>
        <source>Neue Berichtsvorlage</source>
        <translation>Nueva plantilla de informe</translation>
    </message>
    <message>
        <source>Es ist keine Berichtsvorlage angegeben.</source>
        <translation>No se ha indicado ninguna plantilla de informe.</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 konnte nicht geöffnet werden:
%2</source>
        <translation>No se ha podido abrir la plantilla de informe %1:
%2</translation>
    </message>
    <message>
        <source>Die Berichtsvorlage %1 ist fehlerhaft:
%2</source>
        <translation>La plantilla de informe %1 contiene errores:
%2</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gedruckt werden.</source>
        <translation>No se ha podido imprimir el informe.</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>No se ha podido escribir el archivo PDF %1:
%2</translation>
    </message>
</context>
<context>
    <name>NCReportData</name>
    <message>
        <source>Bericht</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Die Daten der Berichtsvorlage werden gelesen...</source>
        <translation>Leyendo los datos de la plantilla de informe...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; nennt die Datenbankverbindung &quot;%2&quot;, die nicht geöffnet ist.</source>
        <translation>El origen de datos &quot;%1&quot; indica la conexión de base de datos &quot;%2&quot;, que no está abierta.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; darf die Datenbank nur lesen: Ihre Abfrage muss mit SELECT oder WITH beginnen.</source>
        <translation>El origen de datos &quot;%1&quot; solo puede leer la base de datos: su consulta debe empezar por SELECT o WITH.</translation>
    </message>
    <message>
        <source>Die Datenbankverbindung &quot;%1&quot; der Datenquelle &quot;%2&quot; lässt sich nicht schreibgeschützt öffnen.</source>
        <translation>La conexión de base de datos &quot;%1&quot; del origen de datos &quot;%2&quot; no se puede abrir en solo lectura.</translation>
    </message>
    <message>
        <source>Das Lesen der Datenquelle &quot;%1&quot; wurde abgebrochen.</source>
        <translation>Se ha cancelado la lectura del origen de datos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; wurde nach %2 Zeilen angehalten: Ihre Abfrage endet nicht.</source>
        <translation>El origen de datos &quot;%1&quot; se detuvo tras %2 filas: su consulta no termina.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; wurde nach %2 Sekunden angehalten: Ihre Abfrage endet nicht.</source>
        <translation>El origen de datos &quot;%1&quot; se detuvo tras %2 segundos: su consulta no termina.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; konnte nicht gelesen werden:
%2</source>
        <translation>No se ha podido leer el origen de datos &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; hat keine Spalte &quot;%2&quot;.</source>
        <translation>El origen de datos &quot;%1&quot; no tiene ninguna columna &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>NCReportDefinition</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Das Attribut %1 hat den ungültigen Wert &quot;%2&quot;.</source>
        <translation>El atributo %1 tiene el valor no válido &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Bericht: Das äußere Element muss &lt;report&gt; sein.</source>
        <translation>El archivo no es un informe: el elemento exterior debe ser &lt;report&gt;.</translation>
    </message>
    <message>
        <source>Unbekanntes Element &lt;%1&gt;.</source>
        <translation>Elemento desconocido &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Eine Datenquelle braucht die Attribute id und connection und eine Abfrage.</source>
        <translation>Un origen de datos necesita los atributos id y connection y una consulta.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; ist doppelt vereinbart.</source>
        <translation>El origen de datos &quot;%1&quot; está declarado dos veces.</translation>
    </message>
    <message>
        <source>Die Datenquelle &quot;%1&quot; ist nicht vereinbart.</source>
        <translation>El origen de datos &quot;%1&quot; no está declarado.</translation>
    </message>
    <message>
        <source>{page} und {pages} stehen nur in der Kopf- und Fußzeile.</source>
        <translation>{page} y {pages} solo pueden estar en el encabezado y el pie de página.</translation>
    </message>
    <message>
        <source>Unbekannter Platzhalter {%1}.</source>
        <translation>Marcador de posición desconocido {%1}.</translation>
    </message>
</context>
<context>
    <name>NCReportPreviewWindow</name>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Als PDF speichern...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Erste Seite</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Vorherige Seite</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Letzte Seite</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Fehler beim Speichern</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geöffnet werden: Es ist kein Programm eingerichtet, das diese Art von Dateien anzeigt.</source>
        <translation>No se ha podido abrir el archivo
%1
porque no hay ningún programa configurado para mostrar archivos de este tipo.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht geöffnet werden: Das Programm, das sie anzeigen sollte, meldete einen Fehler.</source>
        <translation>No se ha podido abrir el archivo
%1
porque el programa que debía mostrarlo informó de un error.</translation>
    </message>
</context>
<context>
    <name>OvxAddressImportDialog</name>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Añadir archivo de direcciones a la lista de empresas</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Ajuste el separador y el origen del archivo importado.
Si la primera línea contiene nombres de columna, puede empezar la importación en la segunda línea. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Empezar la importación en la línea</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Seleccione aquí el separador que se usa en el archivo de direcciones para separar los campos</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por comas</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por tabuladores</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por puntos y comas</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Otro:</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Haga clic aquí para seleccionar otro separador</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Introduzca aquí el separador</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>Origen del archivo</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Seleccione aquí la codificación del archivo de direcciones</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Vista previa de los datos</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Vista previa de las direcciones con el separador seleccionado</translation>
    </message>
    <message>
        <source>color: #b00000;</source>
        <translation>color: #b00000;</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Asignar campos del archivo de direcciones a la lista de empresas</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Textdatei mit Adressen (sie enthält Binärdaten, etwa eine Tabellenkalkulation). Speichern Sie die Adressen als CSV- oder Textdatei. Es wird nichts importiert.</source>
        <translation>El archivo %1 no es un archivo de texto con direcciones (contiene datos binarios, por ejemplo una hoja de cálculo). Guarde las direcciones como archivo CSV o de texto. No se importa nada.</translation>
    </message>
    <message>
        <source>Die Zeichenkodierung der Datei %1 wurde nicht erkannt: sie ist weder UTF-8 noch Windows-1252. Speichern Sie die Adressen als CSV- oder Textdatei in einer dieser Kodierungen. Es wird nichts importiert.</source>
        <translation>No se ha reconocido la codificación de caracteres del archivo %1: no es ni UTF-8 ni Windows-1252. Guarde las direcciones como archivo CSV o de texto en una de estas codificaciones. No se importa nada.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir el archivo.</translation>
    </message>
    <message>
        <source>Die Datei %1 %2 Es wird nichts importiert.</source>
        <translation>El archivo %1 %2 No se importa nada.</translation>
    </message>
    <message>
        <source>In Zeile %1 der Datei wird ein Anführungszeichen nicht geschlossen. Die Datei ab dieser Zeile fehlt in der Vorschau und wird nicht importiert.</source>
        <translation>En la línea %1 del archivo no se cierran unas comillas. El archivo a partir de esta línea no aparece en la vista previa y no se importa.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Adressen.</source>
        <translation>El archivo no contiene direcciones.</translation>
    </message>
    <message>
        <source>Die Datei enthält nur die Zeile mit den Spaltennamen und keine Adressen.</source>
        <translation>El archivo solo contiene la línea con los nombres de las columnas y ninguna dirección.</translation>
    </message>
</context>
<context>
    <name>OvxDocFiles</name>
    <message>
        <source>unbekannt</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine gewöhnliche Datei und kann nicht geöffnet werden.</source>
        <translation>El archivo
%1
no es un archivo normal y no se puede abrir.</translation>
    </message>
    <message>
        <source>Neben der Datei
%1
steht unter dem Namen
%2
keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm würde es als Teil der Datei lesen; die Datei wird deshalb nicht geöffnet.</source>
        <translation>Junto al archivo
%1
no hay, con el nombre
%2
un archivo normal, sino un enlace, una carpeta o un dispositivo. El programa lo leería como parte del archivo; por eso el archivo no se abre.</translation>
    </message>
</context>
<context>
    <name>OvxDocumentLifecycle</name>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>El archivo
%1
no existe.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist keine gewöhnliche Datei und kann nicht geöffnet werden.</source>
        <translation>El archivo
%1
no es un archivo normal y no se puede abrir.</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden: Sie haben keine Leserechte für diese Datei.</source>
        <translation>El archivo
%1
no se puede leer: no tiene permiso de lectura para este archivo.</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht geöffnet: unter dem Namen
%2
steht neben ihr keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm schreibt nicht dorthin. Entfernen Sie es oder geben Sie ihm einen anderen Namen und öffnen Sie die Datei dann erneut.</source>
        <translation>El archivo
%1
no se abre: junto a él, con el nombre
%2
no hay un archivo normal sino un enlace, una carpeta o un dispositivo. El programa no escribe allí. Elimínelo o cámbiele el nombre y vuelva a abrir el archivo.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion erstellt wurde.</source>
        <translation>No se puede abrir el archivo porque se creó con una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Advertencia de archivo</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;.</source>
        <translation>No tiene permisos de escritura para el archivo %1.
Si desea guardar el archivo, solo puede hacerlo con otro nombre o en otra carpeta.
Para ello, elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;.</translation>
    </message>
    <message>
        <source>Die Working Copy des Dokuments konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir la copia de trabajo del documento.</translation>
    </message>
    <message>
        <source>In den Ordner
%1
kann nicht geschrieben werden. Die Working Copy der letzten Bearbeitung
%2
mit den Änderungen, die noch nicht gespeichert sind, bleibt dort erhalten und wartet auf das nächste Öffnen der Datei, wenn in den Ordner wieder geschrieben werden kann. Die Datei wird jetzt nicht geöffnet.</source>
        <translation>No se puede escribir en la carpeta
%1
La copia de trabajo de la última edición
%2
con los cambios aún no guardados se conserva allí y espera a la próxima apertura del archivo, cuando se pueda volver a escribir en la carpeta. El archivo no se abre ahora.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Die Working Copy der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in
%1
Die Datei wird im zuletzt gespeicherten Stand geöffnet.</source>
        <translation>La copia de trabajo de la última edición está dañada. Se ha cambiado su nombre a
%1
El archivo se abre en el último estado guardado.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>El cambio de nombre del archivo
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>El borrado del archivo
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>No se ha podido crear el archivo de copia de trabajo.</translation>
    </message>
    <message>
        <source>Beschädigte Datei öffnen</source>
        <translation>Abrir archivo dañado</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Beschädigte Datenbank-Datei</source>
        <translation>Archivo de base de datos dañado</translation>
    </message>
    <message>
        <source>Das neueste unbeschädigte Backup stammt vom %1.
Soll dieses Backup wiederhergestellt werden (empfohlen)?</source>
        <translation>La copia de seguridad intacta más reciente es del %1.
¿Desea restaurar esta copia de seguridad (recomendado)?</translation>
    </message>
    <message>
        <source>Backup wiederherstellen</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht wiederhergestellt werden.
</source>
        <translation>No se ha podido restaurar el archivo.
</translation>
    </message>
    <message>
        <source>Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.
Die beschädigte Datei wurde umbenannt in %2.</source>
        <translation>El archivo se ha restaurado correctamente y ahora se abre.
Se ha cambiado el nombre del archivo dañado a %2.</translation>
    </message>
    <message>
        <source>Der Ordner
%1
ist schreibgeschützt. Kopieren Sie die Datei zum Bearbeiten in einen Ordner, in dem Sie schreiben dürfen.</source>
        <translation>La carpeta
%1
es de solo lectura. Para editar el archivo, cópielo a una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>No se ha podido cambiar el nombre del archivo %1 a %2.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Backup-Datei %1.</source>
        <translation>Error al copiar el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>error interno</translation>
    </message>
    <message>
        <source>Dateiname fehlt.</source>
        <translation>Falta el nombre del archivo.</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: es gibt sie in ihrem Ordner nicht mehr (sie wurde umbenannt, verschoben oder gelöscht).</source>
        <translation>El archivo
%1
no se puede guardar: ya no está en su carpeta (se ha renombrado, movido o eliminado).</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gespeichert werden: ihren Ordner
%2
gibt es nicht mehr (er wurde umbenannt, verschoben oder gelöscht).</source>
        <translation>El archivo
%1
no se puede guardar: su carpeta
%2
ya no existe (se ha renombrado, movido o eliminado).</translation>
    </message>
    <message>
        <source>
Ihre Änderungen bleiben erhalten. Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;, um sie unter einem Namen zu speichern.</source>
        <translation>
Sus cambios se conservan. Elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos; para guardarlos con un nombre.</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü &apos;Datei&apos; den Menüpunkt &apos;Speichern unter&apos;,
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>No puede guardar el archivo %1 porque no tiene permisos de escritura.
Elija &apos;Guardar como&apos; en el menú &apos;Archivo&apos;
para guardar el archivo con otro nombre o en otra carpeta.
</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird nicht gespeichert: unter dem Namen
%2
steht neben ihr keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm schreibt nicht dorthin. Wählen Sie einen anderen Namen oder Ordner.</source>
        <translation>El archivo
%1
no se guarda: junto a él, con el nombre
%2
no hay un archivo normal sino un enlace, una carpeta o un dispositivo. El programa no escribe allí. Elija otro nombre u otra carpeta.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Base de datos en uso</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht überschrieben werden, da sie in Bearbeitung ist.</source>
        <translation>El archivo
%1
no se puede sobrescribir porque se está editando.</translation>
    </message>
    <message>
        <source>Die letzten Änderungen konnten nicht in die Working Copy geschrieben werden. Die Datei
%1
wurde nicht gespeichert.</source>
        <translation>Los últimos cambios no se pudieron escribir en la copia de trabajo. El archivo
%1
no se ha guardado.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>El borrado del archivo de copia de seguridad
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>El cambio de nombre del archivo de copia de seguridad
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>An ihrer Stelle steht keine gewöhnliche Datei, sondern ein Ordner, eine Verknüpfung oder ein Gerät. Entfernen Sie es dort oder geben Sie ihm einen anderen Namen, dann kann gespeichert werden.</source>
        <translation>En su lugar no hay un archivo normal sino una carpeta, un enlace o un dispositivo. Elimínelo de allí o cámbiele el nombre; después se podrá guardar.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>La copia del archivo
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error al copiar el archivo de copia de trabajo.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Dokumente Datenbank.</source>
        <translation>Error al copiar la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der User Data Datei.</source>
        <translation>Error al copiar el archivo de datos de usuario.</translation>
    </message>
    <message>
        <source>Ihre Änderungen bleiben erhalten, sind aber noch nicht gespeichert.</source>
        <translation>Sus cambios se conservan, pero aún no están guardados.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist unverändert. Ihre Änderungen bleiben erhalten, sind aber noch nicht gespeichert.</source>
        <translation>El archivo
%1
no ha cambiado. Sus cambios se conservan, pero aún no están guardados.</translation>
    </message>
    <message>
        <source>Das Dokument konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar el documento.</translation>
    </message>
    <message>
        <source>Die Working Copy konnte danach nicht wieder geöffnet werden: %1</source>
        <translation>Después no se ha podido volver a abrir la copia de trabajo: %1</translation>
    </message>
    <message>
        <source>Das Speichern ist fehlgeschlagen: Ihre Änderungen sind noch nicht gespeichert.</source>
        <translation>No se ha podido guardar: sus cambios aún no están guardados.</translation>
    </message>
    <message>
        <source>

„Behalten“ verwirft nichts: die Arbeitskopie mit allen ungespeicherten Änderungen bleibt erhalten und wird beim nächsten Öffnen der Datei
%1
wiederhergestellt.</source>
        <translation>

«Conservar» no descarta nada: la copia de trabajo con todos los cambios no guardados se conserva y se restaurará la próxima vez que se abra el archivo
%1</translation>
    </message>
    <message>
        <source>Behalten</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>OvxFtp</name>
    <message>
        <source>Der FTP-Server antwortet nicht.</source>
        <translation>El servidor FTP no responde.</translation>
    </message>
    <message>
        <source>Keine Verbindung zum FTP-Server.</source>
        <translation>No hay conexión con el servidor FTP.</translation>
    </message>
    <message>
        <source>Ungültiger Name: %1</source>
        <translation>Nombre no válido: %1</translation>
    </message>
    <message>
        <source>Keine Quelldatei.</source>
        <translation>No hay archivo de origen.</translation>
    </message>
    <message>
        <source>Der FTP-Server bietet keine verschlüsselte Verbindung an.
%1</source>
        <translation>El servidor FTP no ofrece una conexión cifrada.
%1</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>OvxLanguageDialog</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Se ha cambiado el idioma</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>¿Reiniciar ahora el programa?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(La nueva configuración de idioma requiere reiniciar el programa)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Reiniciar más tarde</translation>
    </message>
</context>
<context>
    <name>OvxLogoDialog</name>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Editar logotipo</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>Primer logotipo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Segundo logotipo</translation>
    </message>
    <message>
        <source>Logohöhe im Druck:</source>
        <translation>Altura del logotipo en la impresión:</translation>
    </message>
    <message>
        <source>Logos unter Kopfzeile anzeigen</source>
        <translation>Mostrar logotipos debajo del encabezado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Logos wurden nicht gespeichert.</source>
        <translation>Los logotipos no se han guardado.</translation>
    </message>
</context>
<context>
    <name>OvxLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Insertar logotipo nuevo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Quitar logotipo actual</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Das Logo konnte nicht gelesen werden.</source>
        <translation>No se ha podido leer el logotipo.</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Elegir logotipo</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>El archivo %1 %2</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht als Logo übernommen.</source>
        <translation>El archivo %1 no se ha adoptado como logotipo.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist unvollständig: das Bild endet vorzeitig, sein unterer Teil fehlt. Das Logo wurde nicht übernommen.</source>
        <translation>El archivo %1 está incompleto: la imagen termina antes de tiempo y falta su parte inferior. No se ha adoptado el logotipo.</translation>
    </message>
    <message>
        <source>Die Logos wurden nicht gespeichert.</source>
        <translation>Los logotipos no se han guardado.</translation>
    </message>
</context>
<context>
    <name>OvxOutputFile</name>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.
%2</source>
        <translation>No se ha podido escribir el archivo %1.
%2</translation>
    </message>
</context>
<context>
    <name>OvxPendingChanges</name>
    <message>
        <source>Firmen importieren</source>
        <translation>Importar empresas</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Vor dem Import werden die Änderungen in diesem Fenster übernommen, auch entfernte Firmen.</source>
        <translation>Antes de la importación se aplican los cambios de esta ventana, incluidas las empresas eliminadas.</translation>
    </message>
    <message>
        <source>Vor dem Drucken werden die Änderungen in diesem Fenster übernommen, auch entfernte Firmen.</source>
        <translation>Antes de imprimir se aplican los cambios de esta ventana, incluidas las empresas eliminadas.</translation>
    </message>
    <message>
        <source>„Abbrechen“ kann sie danach nicht mehr verwerfen.

Sollen die Änderungen jetzt übernommen werden?</source>
        <translation>«Cancelar» ya no podrá descartarlos después.

¿Desea aplicar los cambios ahora?</translation>
    </message>
</context>
<context>
    <name>OvxPhotoImportReport</name>
    <message>
        <source>Das Bild
%1
konnte nicht gespeichert werden. Der Import wurde abgebrochen.</source>
        <translation>No se ha podido guardar la imagen
%1
. Se ha cancelado la importación.</translation>
    </message>
    <message>
        <source>Folgende Dateien wurden nicht importiert:
%1</source>
        <translation>Los siguientes archivos no se han importado:
%1</translation>
    </message>
    <message>
        <source>Folgende Dateien sind unvollständig: ihre Bilder enden vorzeitig, der fehlende untere Teil ist grau. Sie wurden so importiert; entfernen Sie sie, wenn Sie die vollständigen Dateien haben:
%1</source>
        <translation>Los siguientes archivos están incompletos: sus imágenes terminan antes de tiempo y la parte inferior que falta es gris. Se han importado tal como están; elimínelos cuando tenga los archivos completos:
%1</translation>
    </message>
</context>
<context>
    <name>OvxPicture</name>
    <message>
        <source>Die Datei enthält kein lesbares Bild.</source>
        <translation>El archivo no contiene ninguna imagen legible.</translation>
    </message>
    <message>
        <source>Das Bild ist mit %1 × %2 Pixeln zu groß, um gelesen zu werden.</source>
        <translation>Con %1 × %2 píxeles, la imagen es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>Es ist kein Bild gespeichert.</source>
        <translation>No hay ninguna imagen guardada.</translation>
    </message>
</context>
<context>
    <name>OvxPlainTextEditorClass</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Text fett</source>
        <translation>Texto en negrita</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Texto en cursiva</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Texto subrayado</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Introduzca aquí el texto</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Ajustes predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OvxPrintSupport</name>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>El archivo
%1
ya existe y no se puede sobrescribir.
Compruebe
- si el archivo ya está abierto
- sus permisos de escritura para el archivo.</translation>
    </message>
</context>
<context>
    <name>OvxRegularFile</name>
    <message>
        <source>ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).</source>
        <translation>no es un archivo normal, sino una tubería con nombre (FIFO).</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei, sondern ein Gerät.</source>
        <translation>no es un archivo normal, sino un dispositivo.</translation>
    </message>
    <message>
        <source>ist keine Datei, sondern ein Ordner.</source>
        <translation>no es un archivo, sino una carpeta.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei, sondern ein Socket.</source>
        <translation>no es un archivo normal, sino un socket.</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>ist eine symbolische Verknüpfung, der nicht gefolgt wird.</source>
        <translation>es un enlace simbólico, que no se sigue.</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben.</source>
        <translation>No se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>existiert nicht.</source>
        <translation>no existe.</translation>
    </message>
    <message>
        <source>lässt sich nicht öffnen: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>ist mit %1 Bytes zu groß (höchstens %2).</source>
        <translation>es demasiado grande con %1 bytes (como máximo %2).</translation>
    </message>
    <message>
        <source>lässt sich nicht lesen: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>OvxSecretStore</name>
    <message>
        <source>Der Schlüsselbund des Systems ist nicht erreichbar. Das Passwort wird nicht gespeichert.</source>
        <translation>No se puede acceder al llavero del sistema. La contraseña no se guarda.</translation>
    </message>
    <message>
        <source>Der Schlüsselbund des Systems meldet einen Fehler: %1</source>
        <translation>El llavero del sistema informa de un error: %1</translation>
    </message>
</context>
<context>
    <name>OvxSqlError</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Die Daten für den Ausdruck konnten nicht gelesen werden.</source>
        <translation>No se han podido leer los datos para la impresión.</translation>
    </message>
</context>
<context>
    <name>OvxSqlite</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>No queda espacio libre en el disco.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht beschrieben werden: %1</source>
        <translation>No se ha podido escribir en el archivo: %1</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht beschrieben werden.</source>
        <translation>No se ha podido escribir en el archivo.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht gespeichert werden.</source>
        <translation>No se han podido guardar los datos.</translation>
    </message>
</context>
<context>
    <name>OvxTextEditor</name>
    <message>
        <source>Text eingeben</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Crear símbolo</translation>
    </message>
    <message>
        <source>Standardeinstellungen Plantexte</source>
        <translation>Ajustes predeterminados de los textos del plano</translation>
    </message>
    <message>
        <source>Legen Sie die Standardeinstellungen für die automatisch im Plan erzeugten Mängeltexte fest. Sie können einzelne Texte im Plan ändern, indem Sie im Planeditor einen Doppelklick auf den Text ausführen. Den Planeditor öffnen Sie, indem Sie den Mangel in der Tabelle auswählen und einen Doppelklick auf den Plan ausführen.
</source>
        <translation>Establezca los ajustes predeterminados de los textos de defectos que se generan automáticamente en el plano. Puede cambiar textos sueltos en el plano haciendo doble clic en el texto dentro del editor de planos. El editor de planos se abre seleccionando el defecto en la tabla y haciendo doble clic en el plano.
</translation>
    </message>
    <message>
        <source>0001: Mangelbeschreibung</source>
        <translation>0001: Descripción del defecto</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Elegir color del texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Sie haben den kompletten Text gelöscht.
Das Textelement im Plan wird dann ebenfalls gelöscht.
Wenn Sie den Planeditor verlassen und für diesen Mangel erneut aufrufen, wird automatisch ein neues Textelement mit der Mangelbeschreibung erzeugt.

Wollen Sie das Textelement im Plan wirklick löschen?</source>
        <translation>Ha borrado todo el texto.
El elemento de texto del plano también se eliminará.
Si sale del editor de planos y vuelve a abrirlo para este defecto, se creará automáticamente un nuevo elemento de texto con la descripción del defecto.

¿Desea realmente eliminar el elemento de texto del plano?</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>¿Desea realmente descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>OvxUpdateTest</name>
    <message>
        <source>Update Test</source>
        <translation>Comprobación de actualizaciones</translation>
    </message>
    <message>
        <source>Es ist kein Update-Server eingestellt.
Die Prüfung auf Updates ist deshalb nicht möglich.</source>
        <translation>No hay ningún servidor de actualizaciones configurado.
Por lo tanto, no es posible buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates kann nicht durchgeführt werden,
da die Datei &apos;%1&apos; im Ordner
%2
nicht vorhanden ist.</source>
        <translation>No se puede realizar la comprobación de actualizaciones
porque el archivo &apos;%1&apos; no está en la carpeta
%2</translation>
    </message>
    <message>
        <source>Die Prüfung auf Updates ist eine Internetverbindung erforderlich.
Bitte stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.</source>
        <translation>La comprobación de actualizaciones requiere una conexión a Internet.
Establezca la conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Der Updateserver ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>No se puede acceder al servidor de actualizaciones.
Vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>OvxWorkingCopy</name>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Base de datos en uso</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>No se ha podido abrir el archivo porque lo está editando
Usuario: %1
Ordenador: %2
desde el %3 a las %4.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>No se ha podido abrir el archivo porque se está editando.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Erstellt mit Fendrix</source>
        <translation>Creado con Fendrix</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Página ${page.cur}/${page.count}</translation>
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
        <translation>Defecto</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Raum: </source>
        <translation>Estancia: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Priorität: </source>
        <translation>Prioridad: </translation>
    </message>
    <message>
        <source>Frist: </source>
        <translation>Plazo: </translation>
    </message>
    <message>
        <source>1. Nachfrist: </source>
        <translation>1.ª prórroga: </translation>
    </message>
    <message>
        <source>2. Nachfrist: </source>
        <translation>2.ª prórroga: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 zu Mangel %3:</source>
        <translation>Foto %1 de %2 del defecto %3:</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Título de la foto: </translation>
    </message>
    <message>
        <source>Firma: </source>
        <comment>photo annex</comment>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Lista de defectos</translation>
    </message>
    <message>
        <source>Mängelliste - Anhang Fotos</source>
        <translation>Lista de defectos - anexo de fotos</translation>
    </message>
    <message>
        <source>Mängelliste - Anhang Pläne</source>
        <translation>Lista de defectos - anexo de planos</translation>
    </message>
    <message>
        <source>Plan: </source>
        <translation>Plano: </translation>
    </message>
    <message>
        <source>Index: </source>
        <translation>Revisión: </translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>Beseitigungsanweisung: </source>
        <translation>Instrucción de subsanación: </translation>
    </message>
    <message>
        <source>Typ: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Erfasst von: </source>
        <translation>Registrado por: </translation>
    </message>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Raumbuch-Nr: </source>
        <translation>N.º ficha de local: </translation>
    </message>
    <message>
        <source>Index </source>
        <translation>Revisión </translation>
    </message>
    <message>
        <source>Beschreibung: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Arquitecto</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>Juan</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Pérez</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Pérez e Hijos</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>Calle Ejemplo, 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>12345</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Villaejemplo</translation>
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
        <translation>Móvil 0178-7654321</translation>
    </message>
    <message>
        <source>info@mustermann-soehne.example</source>
        <translation>info@perez-hijos.example</translation>
    </message>
    <message>
        <source>Erstellt ein neues, leeres Projekt.</source>
        <translation>Crea un proyecto nuevo y vacío.</translation>
    </message>
    <message>
        <source>Öffnet ein vorhandenes Projekt.</source>
        <translation>Abre un proyecto existente.</translation>
    </message>
    <message>
        <source>Öffnet ein zuletzt geöffnetes Projekt.</source>
        <translation>Abre un proyecto abierto recientemente.</translation>
    </message>
    <message>
        <source>Speichert das Projekt.</source>
        <translation>Guarda el proyecto.</translation>
    </message>
    <message>
        <source>Speichert das Projekt unter einem neuen Namen.</source>
        <translation>Guarda el proyecto con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Bereinigt die Datenbank und verringert die Dateigröße. Sinnvoll nach dem Löschen von Fotos.</source>
        <translation>Compacta la base de datos y reduce el tamaño del archivo. Útil después de borrar fotos.</translation>
    </message>
    <message>
        <source>Importiert Mängel mit allen Daten aus einem Ostrand.</source>
        <translation>Importa defectos con todos sus datos de un diario Ostrano.</translation>
    </message>
    <message>
        <source>Aktualisiert aus einem Ostrand importierte und dort geänderte Mängel und importiert neue Mängel.</source>
        <translation>Actualiza los defectos importados de un diario Ostrano y modificados allí, e importa los defectos nuevos.</translation>
    </message>
    <message>
        <source>Importiert beim Öffnen alle neuen Mängel des verknüpften Ostrand automatisch, ohne importierte Mängel zu aktualisieren.</source>
        <translation>Al abrir, importa automáticamente todos los defectos nuevos del diario Ostrano vinculado, sin actualizar los defectos ya importados.</translation>
    </message>
    <message>
        <source>Importiert beim Öffnen alle neuen Mängel des verknüpften Ostrand automatisch und aktualisiert die bereits importierten.</source>
        <translation>Al abrir, importa automáticamente todos los defectos nuevos del diario Ostrano vinculado y actualiza los ya importados.</translation>
    </message>
    <message>
        <source>Importiert Mängel und Firmen aus der Tarvelo App.</source>
        <translation>Importa defectos y empresas de la app de Tarvelo.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer anderen Fendrix-Datei.</source>
        <translation>Importa empresas de otro archivo de Fendrix.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einem Ostrand.</source>
        <translation>Importa empresas de un diario Ostrano.</translation>
    </message>
    <message>
        <source>Importiert Firmen aus einer externen Adress-Datei.</source>
        <translation>Importa empresas de un archivo de direcciones externo.</translation>
    </message>
    <message>
        <source>Druckt die kompakte Mängelliste.</source>
        <translation>Imprime la lista de defectos compacta.</translation>
    </message>
    <message>
        <source>Druckt die detaillierte Mängelliste.</source>
        <translation>Imprime la lista de defectos detallada.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau der Mängelliste.</source>
        <translation>Abre la vista previa de impresión de la lista de defectos.</translation>
    </message>
    <message>
        <source>Fügt einen neuen Mangel hinzu.</source>
        <translation>Añade un defecto nuevo.</translation>
    </message>
    <message>
        <source>Öffnet die Planverwaltung.</source>
        <translation>Abre la gestión de planos.</translation>
    </message>
    <message>
        <source>Öffnet die Statusverwaltung.</source>
        <translation>Abre la gestión de estados.</translation>
    </message>
    <message>
        <source>Bearbeitet die Projektdaten.</source>
        <translation>Edita los datos del proyecto.</translation>
    </message>
    <message>
        <source>Bearbeitet die Firmenliste.</source>
        <translation>Edita la lista de empresas.</translation>
    </message>
    <message>
        <source>Fügt Logos für den Ausdruck hinzu oder bearbeitet sie.</source>
        <translation>Añade o edita logotipos para la impresión.</translation>
    </message>
    <message>
        <source>Legt Typ und Farbe neuer Marker fest.</source>
        <translation>Define el tipo y el color de los marcadores nuevos.</translation>
    </message>
    <message>
        <source>Legt das Format der Mängeltexte im Plan fest.</source>
        <translation>Define el formato de los textos de defectos en el plano.</translation>
    </message>
    <message>
        <source>Legt fest, in welchem Format Firmendaten ausgegeben werden.</source>
        <translation>Define el formato en que se muestran los datos de las empresas.</translation>
    </message>
    <message>
        <source>Wählt die Sprache des Programms.</source>
        <translation>Elige el idioma del programa.</translation>
    </message>
    <message>
        <source>Bearbeitet die Texte der Eingabehilfe.</source>
        <translation>Edita los textos de las sugerencias de entrada.</translation>
    </message>
    <message>
        <source>Legt die maximale Größe der Pläne fest.</source>
        <translation>Define el tamaño máximo de los planos.</translation>
    </message>
    <message>
        <source>Legt die maximale Größe der Fotos fest.</source>
        <translation>Define el tamaño máximo de las fotos.</translation>
    </message>
    <message>
        <source>Schaltet die Rechtschreibprüfung ein oder aus.</source>
        <translation>Activa o desactiva la corrección ortográfica.</translation>
    </message>
    <message>
        <source>Hilfetexte einschalten</source>
        <translation>Activar textos de ayuda</translation>
    </message>
    <message>
        <source>Hilfetexte ausschalten</source>
        <translation>Desactivar textos de ayuda</translation>
    </message>
    <message>
        <source>Zeigt Informationen über Fendrix.</source>
        <translation>Muestra información sobre Fendrix.</translation>
    </message>
    <message>
        <source>Zeigt den Projektnamen.</source>
        <translation>Muestra el nombre del proyecto.</translation>
    </message>
    <message>
        <source>Prüft, ob Updates vorhanden sind.</source>
        <translation>Comprueba si hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>In dieser Tabelle werden die Mängel erfasst. Ein Klick auf das Sternchen rechts oben
erzeugt einen neuen Eintrag und öffnet den Editor. Diese Tabelle gibt es als reduzierte
Ansicht mit den wichtigsten Spalten, und als Vollansicht mit sämtlichen Informationen.</source>
        <translation>En esta tabla se registran los defectos. Un clic en el asterisco de arriba a la derecha
crea una entrada nueva y abre el editor. La tabla existe como vista reducida
con las columnas más importantes y como vista completa con toda la información.</translation>
    </message>
    <message>
        <source>Hier werden die Pläne zu dem in der Liste gewählten Mangel angezeigt. Mit dem Mausrad wird gezoomt.</source>
        <translation>Aquí se muestran los planos del defecto elegido en la lista. Con la rueda del ratón se hace zoom.</translation>
    </message>
    <message>
        <source>Schaltet die Tabelle zwischen der reduzierten Ansicht und der Vollansicht um.</source>
        <translation>Cambia la tabla entre la vista reducida y la vista completa.</translation>
    </message>
    <message>
        <source>Passt den Plan an die Fenstergröße an.</source>
        <translation>Ajusta el plano al tamaño de la ventana.</translation>
    </message>
    <message>
        <source>Mit dem Mausrad wird der Plan vergrößert und verkleinert. Mit gedrückter Maustaste wird der Ausschnitt verschoben.</source>
        <translation>Con la rueda del ratón se amplía y reduce el plano. Con el botón del ratón pulsado se desplaza la vista.</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Eintrag kopieren</source>
        <translation>Copiar entrada</translation>
    </message>
    <message>
        <source>Beschreibung des Mangels.</source>
        <translation>Descripción del defecto.</translation>
    </message>
    <message>
        <source>Firma, die für den Mangel verantwortlich ist.</source>
        <translation>Empresa responsable del defecto.</translation>
    </message>
    <message>
        <source>Rechtliche Einordnung des Mangels. Die Typen haben unterschiedliche rechtliche Folgen.</source>
        <translation>Clasificación jurídica del defecto. Los tipos tienen consecuencias jurídicas distintas.</translation>
    </message>
    <message>
        <source>Geben Sie hier bitte die Initialen der Person ein, die den Mangel erstmals erfasst hat (2 Buchstaben).</source>
        <translation>Introduzca aquí las iniciales de la persona que registró el defecto por primera vez (2 letras).</translation>
    </message>
    <message>
        <source>Datum der ersten Erfassung.</source>
        <translation>Fecha del primer registro.</translation>
    </message>
    <message>
        <source>Jeder Mangel erhält bei der Erfassung eine unveränderliche Nummer.</source>
        <translation>Cada defecto recibe al registrarse un número que no cambia.</translation>
    </message>
    <message>
        <source>Eindeutiger Name des Raums oder Ortes des Mangels.</source>
        <translation>Nombre único de la estancia o del lugar del defecto.</translation>
    </message>
    <message>
        <source>Raumbuch-Nummer des Raums.</source>
        <translation>Número de ficha de local de la estancia.</translation>
    </message>
    <message>
        <source>Plan, in dem der Mangel verortet ist.</source>
        <translation>Plano en el que está localizado el defecto.</translation>
    </message>
    <message>
        <source>Verortet den Mangel im Plan.</source>
        <translation>Localiza el defecto en el plano.</translation>
    </message>
    <message>
        <source>Fotos zum Mangel.</source>
        <translation>Fotos del defecto.</translation>
    </message>
    <message>
        <source>Fügt Fotos zum Mangel hinzu.</source>
        <translation>Añade fotos al defecto.</translation>
    </message>
    <message>
        <source>Anweisung zur Beseitigung des Mangels.</source>
        <translation>Instrucción para subsanar el defecto.</translation>
    </message>
    <message>
        <source>Priorität des Mangels.</source>
        <translation>Prioridad del defecto.</translation>
    </message>
    <message>
        <source>Frist zur Beseitigung des Mangels.</source>
        <translation>Plazo para subsanar el defecto.</translation>
    </message>
    <message>
        <source>Erste Nachfrist.</source>
        <translation>Primera prórroga.</translation>
    </message>
    <message>
        <source>Zweite Nachfrist.</source>
        <translation>Segunda prórroga.</translation>
    </message>
    <message>
        <source>Status des Mangels.</source>
        <translation>Estado del defecto.</translation>
    </message>
    <message>
        <source>Minderung wegen des Mangels.</source>
        <translation>Reducción del precio por el defecto.</translation>
    </message>
    <message>
        <source>Speichert den Mangel und schließt den Editor.</source>
        <translation>Guarda el defecto y cierra el editor.</translation>
    </message>
    <message>
        <source>Verwirft die Änderungen und schließt den Editor.</source>
        <translation>Descarta los cambios y cierra el editor.</translation>
    </message>
    <message>
        <source>Wechselt zum nächsten Mangel.</source>
        <translation>Pasa al defecto siguiente.</translation>
    </message>
    <message>
        <source>Daten zum Plan eingeben.</source>
        <translation>Introducir los datos del plano.</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen.</source>
        <translation>Crear gremio / empresa constructora.</translation>
    </message>
    <message>
        <source>Liste aller Pläne des Projekts.</source>
        <translation>Lista de todos los planos del proyecto.</translation>
    </message>
    <message>
        <source>Der gerade gewählte Plan.</source>
        <translation>El plano elegido actualmente.</translation>
    </message>
    <message>
        <source>Öffnet den Dialog zur Auswahl neuer Pläne.</source>
        <translation>Abre el diálogo para elegir planos nuevos.</translation>
    </message>
    <message>
        <source>Entfernt den gewählten Plan. Zugeordnete Mängel verlieren ihre Zuordnung.</source>
        <translation>Quita el plano elegido. Los defectos asignados pierden su asignación.</translation>
    </message>
    <message>
        <source>Tauscht den gewählten Plan aus. Die Positionen der Marker müssen danach geprüft werden.</source>
        <translation>Sustituye el plano elegido. Después hay que comprobar las posiciones de los marcadores.</translation>
    </message>
    <message>
        <source>Ordnet den markierten Plan dem gewählten Mangel zu; danach folgt der Dialog zur Verortung.</source>
        <translation>Asigna el plano marcado al defecto elegido; a continuación se abre el diálogo de localización.</translation>
    </message>
    <message>
        <source>Schließt die Planverwaltung.</source>
        <translation>Cierra la gestión de planos.</translation>
    </message>
    <message>
        <source>Plan und Marker zur Verortung.</source>
        <translation>Plano y marcadores de localización.</translation>
    </message>
    <message>
        <source>Ändert die Farbe des gewählten Markers.</source>
        <translation>Cambia el color del marcador elegido.</translation>
    </message>
    <message>
        <source>Dreht den gewählten Marker nach rechts.</source>
        <translation>Gira el marcador elegido hacia la derecha.</translation>
    </message>
    <message>
        <source>Dreht den gewählten Marker nach links.</source>
        <translation>Gira el marcador elegido hacia la izquierda.</translation>
    </message>
    <message>
        <source>Vergrößert den gewählten Marker.</source>
        <translation>Amplía el marcador elegido.</translation>
    </message>
    <message>
        <source>Verkleinert den gewählten Marker.</source>
        <translation>Reduce el marcador elegido.</translation>
    </message>
    <message>
        <source>Ändert den Markertypen des gewählen Markers.</source>
        <translation>Cambia el tipo del marcador elegido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tabelle aller hinzugefügten Fotos. Ein Klick zeigt das Foto.</source>
        <translation>Tabla de todas las fotos añadidas. Un clic muestra la foto.</translation>
    </message>
    <message>
        <source>Das in der Tabelle gewählte Foto.</source>
        <translation>La foto elegida en la tabla.</translation>
    </message>
    <message>
        <source>Öffnet den Dialog zur Auswahl von Fotos.</source>
        <translation>Abre el diálogo para elegir fotos.</translation>
    </message>
    <message>
        <source>Löscht die markierten Fotos.</source>
        <translation>Borra las fotos marcadas.</translation>
    </message>
    <message>
        <source>Öffnet den Bearbeitungsdialog mit Werkzeugen, die das Foto verändern.</source>
        <translation>Abre el diálogo de edición con herramientas que modifican la foto.</translation>
    </message>
    <message>
        <source>Schließt dieses Fenster.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>Das zur Bearbeitung gewählte Foto.</source>
        <translation>La foto elegida para editar.</translation>
    </message>
    <message>
        <source>Dreht den Hintergrund nach links.</source>
        <translation>Gira el fondo hacia la izquierda.</translation>
    </message>
    <message>
        <source>Dreht den Hintergrund nach rechts.</source>
        <translation>Gira el fondo hacia la derecha.</translation>
    </message>
    <message>
        <source>Freihand zeichnen.</source>
        <translation>Dibujar a mano alzada.</translation>
    </message>
    <message>
        <source>Fügt eine Linie ein.</source>
        <translation>Inserta una línea.</translation>
    </message>
    <message>
        <source>Fügt einen Linienzug ein.</source>
        <translation>Inserta una polilínea.</translation>
    </message>
    <message>
        <source>Fügt einen Text ein.</source>
        <translation>Inserta un texto.</translation>
    </message>
    <message>
        <source>Fügt einen Kreis ein.</source>
        <translation>Inserta un círculo.</translation>
    </message>
    <message>
        <source>Fügt eine Ellipse ein.</source>
        <translation>Inserta una elipse.</translation>
    </message>
    <message>
        <source>Fügt ein Quadrat ein.</source>
        <translation>Inserta un cuadrado.</translation>
    </message>
    <message>
        <source>Fügt ein Rechteck ein.</source>
        <translation>Inserta un rectángulo.</translation>
    </message>
    <message>
        <source>Fügt einen Pfeil ein.</source>
        <translation>Inserta una flecha.</translation>
    </message>
    <message>
        <source>Fügt einen Doppelpfeil ein.</source>
        <translation>Inserta una flecha doble.</translation>
    </message>
    <message>
        <source>Fügt ein Dreieck ein.</source>
        <translation>Inserta un triángulo.</translation>
    </message>
    <message>
        <source>Fügt ein Symbol ein.</source>
        <translation>Inserta un símbolo.</translation>
    </message>
    <message>
        <source>Fügt eine Nummer ein.</source>
        <translation>Inserta un número.</translation>
    </message>
    <message>
        <source>Wählt die Linienfarbe.</source>
        <translation>Elige el color de línea.</translation>
    </message>
    <message>
        <source>Wählt die Füllfarbe.</source>
        <translation>Elige el color de relleno.</translation>
    </message>
    <message>
        <source>Wählt die Linienstärke.</source>
        <translation>Elige el grosor de línea.</translation>
    </message>
    <message>
        <source>Löscht das gewählte Element.</source>
        <translation>Borra el elemento elegido.</translation>
    </message>
    <message>
        <source>Macht den letzten Schritt rückgängig.</source>
        <translation>Deshace el último paso.</translation>
    </message>
    <message>
        <source>Wiederholt den letzten Schritt.</source>
        <translation>Rehace el último paso.</translation>
    </message>
    <message>
        <source>Speichert das Foto.</source>
        <translation>Guarda la foto.</translation>
    </message>
    <message>
        <source>Verwirft die Änderungen.</source>
        <translation>Descarta los cambios.</translation>
    </message>
    <message>
        <source>Schließt den Editor.</source>
        <translation>Cierra el editor.</translation>
    </message>
    <message>
        <source>Schrift wählen</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Schriftgröße wählen</source>
        <translation>Elegir tamaño de fuente</translation>
    </message>
    <message>
        <source>Text fett</source>
        <translation>Texto en negrita</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Texto en cursiva</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Texto subrayado</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Elegir color del texto</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Voreinstellung</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>Name des Projekts.</source>
        <translation>Nombre del proyecto.</translation>
    </message>
    <message>
        <source>Nummer des Projekts.</source>
        <translation>Número del proyecto.</translation>
    </message>
    <message>
        <source>Kopfzeile links, auf jeder gedruckten Seite.</source>
        <translation>Encabezado a la izquierda, en cada página impresa.</translation>
    </message>
    <message>
        <source>Kopfzeile Mitte, auf jeder gedruckten Seite.</source>
        <translation>Encabezado en el centro, en cada página impresa.</translation>
    </message>
    <message>
        <source>Kopfzeile rechts, auf jeder gedruckten Seite.</source>
        <translation>Encabezado a la derecha, en cada página impresa.</translation>
    </message>
    <message>
        <source>Fußzeile links, auf jeder gedruckten Seite.</source>
        <translation>Pie de página a la izquierda, en cada página impresa.</translation>
    </message>
    <message>
        <source>Fußzeile Mitte, auf jeder gedruckten Seite.</source>
        <translation>Pie de página en el centro, en cada página impresa.</translation>
    </message>
    <message>
        <source>Fußzeile rechts, auf jeder gedruckten Seite.</source>
        <translation>Pie de página a la derecha, en cada página impresa.</translation>
    </message>
    <message>
        <source>Tabelle der Firmendaten. Ein Klick auf das Sternchen rechts oben fügt einen Eintrag hinzu.</source>
        <translation>Tabla de datos de empresas. Un clic en el asterisco de arriba a la derecha añade una entrada.</translation>
    </message>
    <message>
        <source>Format, in dem Firmendaten angezeigt werden.</source>
        <translation>Formato en que se muestran los datos de las empresas.</translation>
    </message>
    <message>
        <source>Feld 1 des Ausgabeformats; &quot;- leer -&quot; lässt das Feld weg.</source>
        <translation>Campo 1 del formato de salida; &quot;- vacío -&quot; omite el campo.</translation>
    </message>
    <message>
        <source>Feld 2 des Ausgabeformats; &quot;- leer -&quot; lässt das Feld weg.</source>
        <translation>Campo 2 del formato de salida; &quot;- vacío -&quot; omite el campo.</translation>
    </message>
    <message>
        <source>Feld 3 des Ausgabeformats; &quot;- leer -&quot; lässt das Feld weg.</source>
        <translation>Campo 3 del formato de salida; &quot;- vacío -&quot; omite el campo.</translation>
    </message>
    <message>
        <source>Setzt Text 2 in Klammern.</source>
        <translation>Pone el texto 2 entre paréntesis.</translation>
    </message>
    <message>
        <source>Setzt Text 3 in Klammern.</source>
        <translation>Pone el texto 3 entre paréntesis.</translation>
    </message>
    <message>
        <source>Beispiel des Ausgabeformats.</source>
        <translation>Ejemplo del formato de salida.</translation>
    </message>
    <message>
        <source>Importiert Firmen.</source>
        <translation>Importa empresas.</translation>
    </message>
    <message>
        <source>Speichert die Stammdaten.</source>
        <translation>Guarda los datos maestros.</translation>
    </message>
    <message>
        <source>Schließt den Dialog.</source>
        <translation>Cierra el diálogo.</translation>
    </message>
    <message>
        <source>In dieser Tabelle können die Status geändert und weitere hinzugefügt werden. Ein Klick auf das Sternchen rechts oben
erzeugt einen neuen Eintrag. Dieser kann durch Anklicken bearbeitet werden.</source>
        <translation>En esta tabla se pueden cambiar los estados y añadir otros. Un clic en el asterisco de arriba a la derecha
crea una entrada nueva, que se puede editar haciendo clic en ella.</translation>
    </message>
    <message>
        <source>Setzt die Einstellungen auf die Standardeinstellungen zurück.</source>
        <translation>Restablece los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>Es werden alle Benutzerstatus gelöscht. Verknüpfungen zu Mängeln gehen verloren.</source>
        <translation>Se borran todos los estados de usuario. Se pierden sus vínculos con los defectos.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Druckt nur Mängel im gewählten Zeitraum.</source>
        <translation>Imprime solo los defectos del periodo elegido.</translation>
    </message>
    <message>
        <source>Ab diesem Datum.</source>
        <translation>Desde esta fecha.</translation>
    </message>
    <message>
        <source>Bis zu diesem Datum.</source>
        <translation>Hasta esta fecha.</translation>
    </message>
    <message>
        <source>Nur Mängel, deren Frist am gewählten Datum oder davor endet.</source>
        <translation>Solo los defectos cuyo plazo vence en la fecha elegida o antes.</translation>
    </message>
    <message>
        <source>Datum für diesen Fristfilter.</source>
        <translation>Fecha para este filtro de plazos.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Firmen.</source>
        <translation>Solo los defectos de las empresas elegidas.</translation>
    </message>
    <message>
        <source>Auch Mängel ohne Firma.</source>
        <translation>También los defectos sin empresa.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten rechtlichen Einordnung.</source>
        <translation>Solo los defectos de la clasificación jurídica elegida.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Räume.</source>
        <translation>Solo los defectos de las estancias elegidas.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Raumbuch-Nummern.</source>
        <translation>Solo los defectos con los números de ficha de local elegidos.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Prioritäten.</source>
        <translation>Solo los defectos con las prioridades elegidas.</translation>
    </message>
    <message>
        <source>Nur Mängel der gewählten Status.</source>
        <translation>Solo los defectos con los estados elegidos.</translation>
    </message>
    <message>
        <source>Filtert nach Minderung.</source>
        <translation>Filtra por reducción del precio.</translation>
    </message>
    <message>
        <source>Nur Mängel mit Minderung.</source>
        <translation>Solo los defectos con reducción del precio.</translation>
    </message>
    <message>
        <source>Nur Mängel ohne Minderung.</source>
        <translation>Solo los defectos sin reducción del precio.</translation>
    </message>
    <message>
        <source>Liste der Elemente des gewählten Filters.</source>
        <translation>Lista de los elementos del filtro elegido.</translation>
    </message>
    <message>
        <source>Sortiert nach Erfassungsdatum.</source>
        <translation>Ordena por fecha de registro.</translation>
    </message>
    <message>
        <source>Sortiert nach Frist.</source>
        <translation>Ordena por plazo.</translation>
    </message>
    <message>
        <source>Sortiert nach Firma.</source>
        <translation>Ordena por empresa.</translation>
    </message>
    <message>
        <source>Aufsteigend sortieren.</source>
        <translation>Orden ascendente.</translation>
    </message>
    <message>
        <source>Absteigend sortieren.</source>
        <translation>Orden descendente.</translation>
    </message>
    <message>
        <source>Druckt die Fotos in der Liste.</source>
        <translation>Imprime las fotos dentro de la lista.</translation>
    </message>
    <message>
        <source>Druckt die Fotos als Anhang.</source>
        <translation>Imprime las fotos como anexo.</translation>
    </message>
    <message>
        <source>Druckt die Pläne als Anhang.</source>
        <translation>Imprime los planos como anexo.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente.</source>
        <translation>Selecciona todos los elementos.</translation>
    </message>
    <message>
        <source>Wählt kein Element.</source>
        <translation>No selecciona ningún elemento.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau.</source>
        <translation>Abre la vista previa de impresión.</translation>
    </message>
    <message>
        <source>Druckt die Liste.</source>
        <translation>Imprime la lista.</translation>
    </message>
    <message>
        <source>Speichert die Liste als PDF-Datei.</source>
        <translation>Guarda la lista como archivo PDF.</translation>
    </message>
    <message>
        <source>Kompakte Mängelliste.</source>
        <translation>Lista de defectos compacta.</translation>
    </message>
    <message>
        <source>Detaillierte Mängelliste.</source>
        <translation>Lista de defectos detallada.</translation>
    </message>
    <message>
        <source>Setzt alle Filter zurück.</source>
        <translation>Restablece todos los filtros.</translation>
    </message>
    <message>
        <source>Vorschau des Logos.</source>
        <translation>Vista previa del logotipo.</translation>
    </message>
    <message>
        <source>Öffnet den Dialog zur Auswahl eines Logos.</source>
        <translation>Abre el diálogo para elegir un logotipo.</translation>
    </message>
    <message>
        <source>Entfernt das aktuelle Logo.</source>
        <translation>Quita el logotipo actual.</translation>
    </message>
    <message>
        <source>Logo links ausrichten.</source>
        <translation>Alinear el logotipo a la izquierda.</translation>
    </message>
    <message>
        <source>Logo zentriert ausrichten.</source>
        <translation>Centrar el logotipo.</translation>
    </message>
    <message>
        <source>Logo rechts ausrichten.</source>
        <translation>Alinear el logotipo a la derecha.</translation>
    </message>
    <message>
        <source>Größe des Logos im Ausdruck.</source>
        <translation>Tamaño del logotipo en la impresión.</translation>
    </message>
    <message>
        <source>Logo unterhalb der Kopfzeile.</source>
        <translation>Logotipo debajo del encabezado.</translation>
    </message>
    <message>
        <source>Logo oberhalb der Kopfzeile.</source>
        <translation>Logotipo encima del encabezado.</translation>
    </message>
    <message>
        <source>Logo neben der Kopfzeile.</source>
        <translation>Logotipo junto al encabezado.</translation>
    </message>
    <message>
        <source>Wählt alle Elemente der Liste (aktiv).</source>
        <translation>Selecciona todos los elementos de la lista (activos).</translation>
    </message>
    <message>
        <source>Wählt kein Element der Liste (inaktiv).</source>
        <translation>No selecciona ningún elemento de la lista (inactivos).</translation>
    </message>
    <message>
        <source>Zeigt alle Textbausteine und schaltet sie ein und aus.</source>
        <translation>Muestra todas las frases predefinidas y las activa y desactiva.</translation>
    </message>
    <message>
        <source>Legt einen neuen Textbaustein an.</source>
        <translation>Crea una frase predefinida nueva.</translation>
    </message>
    <message>
        <source>Entfernt den gewählten Textbaustein.</source>
        <translation>Quita la frase predefinida elegida.</translation>
    </message>
    <message>
        <source>Löscht alle Textbausteine.</source>
        <translation>Borra todas las frases predefinidas.</translation>
    </message>
    <message>
        <source>Setzt alle Textbausteine auf die Voreinstellung zurück.</source>
        <translation>Restablece todas las frases predefinidas a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Textbausteine der in der Tabelle gewählten Kategorie.</source>
        <translation>Frases predefinidas de la categoría elegida en la tabla.</translation>
    </message>
    <message>
        <source>Wählt das Trennzeichen der Adress-Datei.</source>
        <translation>Elige el separador del archivo de direcciones.</translation>
    </message>
    <message>
        <source>Trennzeichen eingeben.</source>
        <translation>Introducir el separador.</translation>
    </message>
    <message>
        <source>Felder durch Kommas getrennt.</source>
        <translation>Campos separados por comas.</translation>
    </message>
    <message>
        <source>Anderes Trennzeichen wählen.</source>
        <translation>Elegir otro separador.</translation>
    </message>
    <message>
        <source>Felder durch Semikolons getrennt.</source>
        <translation>Campos separados por punto y coma.</translation>
    </message>
    <message>
        <source>Felder durch Tabulatoren getrennt.</source>
        <translation>Campos separados por tabuladores.</translation>
    </message>
    <message>
        <source>Wählt die Kodierung der Adress-Datei.</source>
        <translation>Elige la codificación del archivo de direcciones.</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten mit dem gewählten Trennzeichen.</source>
        <translation>Vista previa de los datos de direcciones con el separador elegido.</translation>
    </message>
    <message>
        <source>Bricht den Import ab.</source>
        <translation>Cancela la importación.</translation>
    </message>
    <message>
        <source>Ordnet die Felder der Adress-Datei der Firmenliste zu.</source>
        <translation>Asigna los campos del archivo de direcciones a la lista de empresas.</translation>
    </message>
    <message>
        <source>Wählt alle Firmen der Liste.</source>
        <translation>Selecciona todas las empresas de la lista.</translation>
    </message>
    <message>
        <source>Wählt keine Firma.</source>
        <translation>No selecciona ninguna empresa.</translation>
    </message>
    <message>
        <source>Haken Sie die zu importierenden Firmen an.</source>
        <translation>Marque las empresas que desea importar.</translation>
    </message>
    <message>
        <source>Startet den Import.</source>
        <translation>Inicia la importación.</translation>
    </message>
    <message>
        <source>Zeigt den ersten Datensatz.</source>
        <translation>Muestra el primer registro.</translation>
    </message>
    <message>
        <source>Nächsten Datensatzin der Tabelle anzeigen</source>
        <translation>Mostrar el registro siguiente en la tabla</translation>
    </message>
    <message>
        <source>Vorherigen Datensatzin der Tabelle anzeigen</source>
        <translation>Mostrar el registro anterior en la tabla</translation>
    </message>
    <message>
        <source>Ordnen Sie die einzelnen Felder der Adressen den Feldern der Firmenliste zu.
Bereits zugeordnete Felder sind in der Auswahlliste blau markiert.
Nicht zugeordnete Felder werden nicht importiert.</source>
        <translation>Asigne los distintos campos de las direcciones a los campos de la lista de empresas.
Los campos ya asignados aparecen marcados en azul en la lista de selección.
Los campos no asignados no se importan.</translation>
    </message>
    <message>
        <source>Importiert Firmendaten aus einer externen Adress-Datei, zum Beispiel aus einem Mail-Programm exportiert.</source>
        <translation>Importa datos de empresas de un archivo de direcciones externo, por ejemplo exportado de un programa de correo.</translation>
    </message>
    <message>
        <source>Importiert Firmendaten aus einem Ostrand.</source>
        <translation>Importa datos de empresas de un diario Ostrano.</translation>
    </message>
    <message>
        <source>Importiert Firmendaten aus einem anderen Projekt.</source>
        <translation>Importa datos de empresas de otro proyecto.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau für die kompakte Mängelliste.</source>
        <translation>Abre la vista previa de impresión de la lista de defectos compacta.</translation>
    </message>
    <message>
        <source>Öffnet die Druckvorschau für die detaillierte Mängelliste.</source>
        <translation>Abre la vista previa de impresión de la lista de defectos detallada.</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Actualizar vista previa</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>No se ha podido leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Die verschlüsselte Verbindung kam nicht zustande: %1</source>
        <translation>No se ha podido establecer la conexión cifrada: %1</translation>
    </message>
    <message>
        <source>Das Zertifikat des Mailservers wird nicht anerkannt: %1</source>
        <translation>El certificado del servidor de correo no es de confianza: %1</translation>
    </message>
    <message>
        <source>Die Portnummer %1 ist ungültig.</source>
        <translation>El número de puerto %1 no es válido.</translation>
    </message>
    <message>
        <source>Keine Verbindung zu %1: %2</source>
        <translation>Sin conexión con %1: %2</translation>
    </message>
    <message>
        <source>Unerwartete Begrüßung des Servers: %1 %2</source>
        <translation>Saludo inesperado del servidor: %1 %2</translation>
    </message>
    <message>
        <source>Der Mailserver bietet keine Verschlüsselung mit STARTTLS an.</source>
        <translation>El servidor de correo no ofrece cifrado con STARTTLS.</translation>
    </message>
    <message>
        <source>Der Mailserver lehnt STARTTLS ab: %1 %2</source>
        <translation>El servidor de correo rechaza STARTTLS: %1 %2</translation>
    </message>
    <message>
        <source>Der Mailserver lehnt EHLO ab: %1 %2</source>
        <translation>El servidor de correo rechaza EHLO: %1 %2</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Mailserver.</source>
        <translation>Sin conexión con el servidor de correo.</translation>
    </message>
    <message>
        <source>Die Anmeldung über eine unverschlüsselte Verbindung wird nicht vorgenommen.</source>
        <translation>No se inicia sesión a través de una conexión sin cifrar.</translation>
    </message>
    <message>
        <source>Die Mail hat keinen Empfänger.</source>
        <translation>El correo no tiene destinatario.</translation>
    </message>
    <message>
        <source>Die Absenderadresse ist ungültig.</source>
        <translation>La dirección del remitente no es válida.</translation>
    </message>
    <message>
        <source>Eine Empfängeradresse ist ungültig.</source>
        <translation>Una dirección de destinatario no es válida.</translation>
    </message>
    <message>
        <source>Der Mailserver hat nicht rechtzeitig geantwortet.</source>
        <translation>El servidor de correo no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>Der Mailserver hat die Verbindung beendet.</source>
        <translation>El servidor de correo ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Mailserver ist abgebrochen: %1</source>
        <translation>Se ha interrumpido la conexión con el servidor de correo: %1</translation>
    </message>
    <message>
        <source>Antwort des Mailservers: %1 %2</source>
        <translation>Respuesta del servidor de correo: %1 %2</translation>
    </message>
    <message>
        <source>Der Mailserver hat eine unverständliche Antwort gesendet.</source>
        <translation>El servidor de correo ha enviado una respuesta incomprensible.</translation>
    </message>
</context>
<context>
    <name>WOXCompanyDialog</name>
    <message>
        <source>Gewerk:</source>
        <translation>Gremio:</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Crear gremio / empresa constructora</translation>
    </message>
    <message>
        <source>Erfassung personenbezogener Daten</source>
        <translation>Registro de datos personales</translation>
    </message>
    <message>
        <source>Wenn Sie hier personenbezogene Daten (gem. Art. 4 DSGVO) erfassen und Berichte mit diesen Daten veröffentlichen, oder per Dropbox synchronisieren, müssen die betroffenen Personen sich zuvor damit einverstanden erklärt haben. </source>
        <translation>Si registra aquí datos personales (según el art. 4 del RGPD) y publica informes con estos datos o los sincroniza por Dropbox, las personas afectadas deben haber dado antes su consentimiento. </translation>
    </message>
    <message>
        <source>Muster-Einwilligungserklärung: </source>
        <translation>Modelo de declaración de consentimiento: </translation>
    </message>
    <message>
        <source>Ein Personenbezug der Daten kann auch vermieden werden: durch Eingabe der Daten in generalisierter Form, z.B.: &amp;quot;Architekt&amp;quot;, &amp;quot;Bauherr&amp;quot;, oder über Initialen, z.B. &amp;quot;Firma Müller Mitarbeiter AB&amp;quot;. </source>
        <translation>También se puede evitar que los datos sean personales introduciéndolos de forma genérica, p. ej.: &amp;quot;Arquitecto&amp;quot;, &amp;quot;Promotor&amp;quot;, o mediante iniciales, p. ej. &amp;quot;Empresa Müller, empleado AB&amp;quot;. </translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>WOXCompanyDialogClass</name>
    <message>
        <source>Firma:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Persona de contacto</translation>
    </message>
    <message>
        <source>Vorname:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXCompanyImportDBDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Gremios/empresas constructoras</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Error al abrir la base de datos de importación:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Importación de empresas</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>La lista de empresas de la base de datos de importación está vacía.</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Falta la tabla company</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>La tabla company no es válida</translation>
    </message>
    <message>
        <source>Die Firmen konnten nicht aus der Datei gelesen werden.</source>
        <translation>No se pudieron leer las empresas del archivo.</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>No ha seleccionado ningún registro para importar</translation>
    </message>
    <message>
        <source>Die Firmen wurden nicht importiert.</source>
        <translation>Las empresas no se han importado.</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Se han añadido %1 direcciones a la lista de empresas.</translation>
    </message>
</context>
<context>
    <name>WOXCompanyImportFieldAssignDialog</name>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Registro mostrado del archivo de importación: %1</translation>
    </message>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>En la tabla, asigne los campos del archivo de importación a los campos de la lista de empresas.</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>no asignar</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Archivo de importación</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>asignación de campos incorrecta</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>¡No ha seleccionado ningún campo de la lista de empresas!</translation>
    </message>
    <message>
        <source>Die Firmen wurden nicht importiert.</source>
        <translation>Las empresas no se han importado.</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Importación de direcciones</translation>
    </message>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Se han añadido %1 direcciones a la lista de empresas.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Se han acortado los textos de %1 campos de dirección porque eran demasiado largos para la lista de empresas.</translation>
    </message>
</context>
<context>
    <name>WOXCompanyImportSelectDialog</name>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Elegir el archivo de direcciones que se va a importar</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *.asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Archivos de direcciones (*.csv *.txt *.asc *.tab *.prn);;todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Ostrand-Datei auswählen</source>
        <translation>Elegir archivo de Ostrano</translation>
    </message>
    <message>
        <source>Fendrix-Datei auswählen</source>
        <translation>Elegir archivo de Fendrix</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrano (*.qk2)</translation>
    </message>
    <message>
        <source>Fendrix Projekt (*.fxp)</source>
        <translation>Proyecto de Fendrix (*.fxp)</translation>
    </message>
    <message>
        <source>Quelle wählen</source>
        <translation>Elegir origen</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>Archivo de direcciones &amp;externo</translation>
    </message>
    <message>
        <source>Andere &amp;Fendrix-Datei</source>
        <translation>Otro archivo de &amp;Fendrix</translation>
    </message>
    <message>
        <source>Tarvelo &amp;Ostrand</source>
        <translation>Tarvelo &amp;Ostrano</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXCompleter</name>
    <message>
        <source>Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)</source>
        <translation>Defecto antes de la recepción (§ 4 n.º 7 VOB/B)</translation>
    </message>
    <message>
        <source>Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)</source>
        <translation>Defecto en periodo de garantía (§ 13 apdo. 5 n.º 1 VOB/B)</translation>
    </message>
    <message>
        <source>Mangelfolgeschaden</source>
        <translation>Daño derivado del defecto</translation>
    </message>
    <message>
        <source>Mangel im Bestand</source>
        <translation>Defecto en la edificación existente</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Aseo</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>S-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>PB-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>PA-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>BC-001</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Baja</translation>
    </message>
</context>
<context>
    <name>WOXCompleterDialog</name>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre de la estancia</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º ficha de local</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Editar autocompletado</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activar sugerencias de texto:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXDataImportDefectAssignDialog</name>
    <message>
        <source>Mangel im Ostrand</source>
        <translation>Defecto en el diario Ostrano</translation>
    </message>
    <message>
        <source>Mängel im Fendrix</source>
        <translation>Defectos en Fendrix</translation>
    </message>
    <message>
        <source>Als neuen Mangel importieren</source>
        <translation>Importar como defecto nuevo</translation>
    </message>
    <message>
        <source>Dem ausgewählten Mangel zuweisen</source>
        <translation>Asignar al defecto seleccionado</translation>
    </message>
    <message>
        <source>Zuordnen eines Mangels</source>
        <translation>Asignación de un defecto</translation>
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
Durante la importación se ha producido un conflicto con el siguiente defecto de Ostrano.
El defecto no se ha podido asignar a ningún defecto de Fendrix.
Puede
- importar el defecto de Ostrano como defecto nuevo o
- asignar el defecto de Ostrano a un defecto existente en Fendrix
 para actualizarlo.

</translation>
    </message>
    <message>
        <source>Bericht: </source>
        <translation>Informe: </translation>
    </message>
    <message>
        <source>
Beschreibung:
</source>
        <translation>
Descripción:
</translation>
    </message>
    <message>
        <source>
Raumname: </source>
        <translation>
Nombre de la estancia: </translation>
    </message>
    <message>
        <source>
Raumbuch-Nr.: </source>
        <translation>
N.º de estancia: </translation>
    </message>
    <message>
        <source>
Firma: </source>
        <translation>
Empresa: </translation>
    </message>
    <message>
        <source>
Frist: </source>
        <translation>
Plazo: </translation>
    </message>
    <message>
        <source>
Anzahl Fotos: </source>
        <translation>
Número de fotos: </translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defecto </translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Mangel zuweisen</source>
        <translation>Asignar defecto</translation>
    </message>
    <message>
        <source>Sie haben keinen Mangel ausgewählt.</source>
        <translation>No ha seleccionado ningún defecto.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Neuer Mangel</source>
        <translation>Defecto nuevo</translation>
    </message>
    <message>
        <source>Sie haben einen Mangel ausgewählt.
Soll der Ostrand-Mangel trotzdem als ein neuer Mangel importiert werden?</source>
        <translation>Ha seleccionado un defecto.
¿Desea importar de todos modos el defecto de Ostrano como defecto nuevo?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> - mit Minderung</source>
        <translation> - con reducción</translation>
    </message>
    <message>
        <source>
Typ: </source>
        <translation>
Tipo: </translation>
    </message>
    <message>
        <source>
Autor: </source>
        <translation>
Autor: </translation>
    </message>
    <message>
        <source>
Erfasst am: </source>
        <translation>
Registrado el: </translation>
    </message>
    <message>
        <source>
Plan: </source>
        <translation>
Plano: </translation>
    </message>
    <message>
        <source>
Beseitigungsanweisung:
</source>
        <translation>
Instrucción de subsanación:
</translation>
    </message>
    <message>
        <source>
Priorität: </source>
        <translation>
Prioridad: </translation>
    </message>
    <message>
        <source>
1.Nachfrist: </source>
        <translation>
1.ª prórroga: </translation>
    </message>
    <message>
        <source>
2.Nachfrist: </source>
        <translation>
2.ª prórroga: </translation>
    </message>
    <message>
        <source>
Status: </source>
        <translation>
Estado: </translation>
    </message>
    <message>
        <source>Mangel im Fendrix</source>
        <translation>Defecto en Fendrix</translation>
    </message>
</context>
<context>
    <name>WOXDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Elegir fecha</translation>
    </message>
    <message>
        <source>Format-Fehler</source>
        <translation>Error de formato</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>La fecha introducida no es correcta. ¡Utilice el formato DD/MM/AAAA!</translation>
    </message>
</context>
<context>
    <name>WOXDefectEditor</name>
    <message>
        <source>Planverwaltung</source>
        <translation>Gestión de planos</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre de la estancia</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º ficha de local</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Instrucción de subsanación</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Fotos bearbeiten</source>
        <translation>Editar fotos</translation>
    </message>
    <message>
        <source>Mangel bearbeiten</source>
        <translation>Editar defecto</translation>
    </message>
    <message>
        <source>Erfassung</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Erfasst von</source>
        <translation>Registrado por</translation>
    </message>
    <message>
        <source>am</source>
        <translation>el</translation>
    </message>
    <message>
        <source>Lokalisierung</source>
        <translation>Localización</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Sustituir plano</translation>
    </message>
    <message>
        <source>Marker bearbeiten</source>
        <translation>Editar marcadores</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1.ª prórroga</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2.ª prórroga</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Planzuordnung aufheben</source>
        <translation>Anular asignación de plano</translation>
    </message>
    <message>
        <source>Neuen Status anlegen</source>
        <translation>Crear estado nuevo</translation>
    </message>
    <message>
        <source>Sie können hier einen neuen Status für dieses Projekt anlegen</source>
        <translation>Aquí puede crear un estado nuevo para este proyecto</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Der Plan kann nicht gezeigt werden.</source>
        <translation>No se puede mostrar el plano.</translation>
    </message>
    <message>
        <source>Dem Mangel ist bereits ein Plan zugeordnet.
Soll der Plan tatsächlich ausgetauscht werden?</source>
        <translation>El defecto ya tiene un plano asignado.
¿Desea realmente sustituir el plano?</translation>
    </message>
    <message>
        <source>Plan auswählen</source>
        <translation>Elegir plano</translation>
    </message>
    <message>
        <source>Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Planos (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>WOXFilterDialog</name>
    <message>
        <source>Die Auswahl des Filters konnte nicht gelesen werden.</source>
        <translation>No se han podido leer las opciones del filtro.</translation>
    </message>
    <message>
        <source>Nach Firma
</source>
        <translation>Por empresa
</translation>
    </message>
    <message>
        <source>Nach Status
</source>
        <translation>Por estado
</translation>
    </message>
    <message>
        <source>Nach Typ
</source>
        <translation>Por tipo
</translation>
    </message>
    <message>
        <source>Nach Raum
</source>
        <translation>Por estancia
</translation>
    </message>
    <message>
        <source>Nach Raumbuch-Nr.
</source>
        <translation>Por n.º de ficha de local
</translation>
    </message>
    <message>
        <source>Nach Priorität
</source>
        <translation>Por prioridad
</translation>
    </message>
    <message>
        <source>Mängelliste kompakt</source>
        <translation>Lista de defectos compacta</translation>
    </message>
    <message>
        <source>Mängelliste detailliert</source>
        <translation>Lista de defectos detallada</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Imprimir lista de defectos</translation>
    </message>
    <message>
        <source>Filtern der Mängel</source>
        <translation>Filtrar los defectos</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Por fecha de registro</translation>
    </message>
    <message>
        <source>Nach Fristablauf spätestens:</source>
        <translation>Por vencimiento del plazo a más tardar el:</translation>
    </message>
    <message>
        <source>Nach Firma</source>
        <translation>Por empresa</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung</source>
        <translation>Defectos sin empresa asignada</translation>
    </message>
    <message>
        <source>Nach Status</source>
        <translation>Por estado</translation>
    </message>
    <message>
        <source>Nach Typ</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>Nach Raum</source>
        <translation>Por estancia</translation>
    </message>
    <message>
        <source>Nach Raumbuch-Nr.</source>
        <translation>Por n.º de ficha de local</translation>
    </message>
    <message>
        <source>Nach Priorität</source>
        <translation>Por prioridad</translation>
    </message>
    <message>
        <source>Nach Minderung</source>
        <translation>Por reducción</translation>
    </message>
    <message>
        <source>mit Minderung</source>
        <translation>con reducción</translation>
    </message>
    <message>
        <source>ohne Minderung</source>
        <translation>sin reducción</translation>
    </message>
    <message>
        <source>von</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>nach Erfassungsdatum</source>
        <translation>por fecha de registro</translation>
    </message>
    <message>
        <source>nach Frist</source>
        <translation>por plazo</translation>
    </message>
    <message>
        <source>nach Firmenname</source>
        <translation>por nombre de empresa</translation>
    </message>
    <message>
        <source>aufsteigend</source>
        <translation>ascendente</translation>
    </message>
    <message>
        <source>absteigend</source>
        <translation>descendente</translation>
    </message>
    <message>
        <source>Fotos und Pläne</source>
        <translation>Fotos y planos</translation>
    </message>
    <message>
        <source>Ausgabe der Fotos innerhalb der Liste</source>
        <translation>Fotos dentro de la lista</translation>
    </message>
    <message>
        <source>Ausgabe der Fotos als Anhang</source>
        <translation>Fotos como anexo</translation>
    </message>
    <message>
        <source>Ausgabe der Pläne als Anhang</source>
        <translation>Planos como anexo</translation>
    </message>
    <message>
        <source>Um nur bestimmte Mängel zu drucken, setzen Sie bitte die entsprechenden Filter. 
Um alle Mängel zu drucken, entfernen Sie sämtliche Häkchen.</source>
        <translation>Para imprimir solo determinados defectos, active los filtros correspondientes. 
Para imprimir todos los defectos, quite todas las marcas.</translation>
    </message>
    <message>
        <source>Alle Filter zurücksetzen</source>
        <translation>Restablecer todos los filtros</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Speichern und beenden</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Datenauswahl zur Mängelliste</source>
        <translation>Selección de datos para la lista de defectos</translation>
    </message>
    <message>
        <source>Möchten Sie das Häkchen entfernen?

Dann klicken Sie bitte nochmals. Beim ersten Klick wird die Auswahl-Liste des Filters geladen, erst beim zweiten Klick wird das Häkchen entfernt.
</source>
        <translation>¿Desea quitar la marca?

Entonces haga clic otra vez. El primer clic carga la lista de selección del filtro; solo el segundo clic quita la marca.
</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Beachten Sie, dass das Von-Datum vor dem Bis-Datum liegen muss.</source>
        <translation>Tenga en cuenta que la fecha inicial debe ser anterior a la fecha final.</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich alle Filter, Daten und Auswahllisten zurücksetzen?</source>
        <translation>¿Desea realmente restablecer todos los filtros, fechas y listas de selección?</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Fehleingabe bei der Datenauswahl der Mängelliste</source>
        <translation>Entrada incorrecta en la selección de datos de la lista de defectos</translation>
    </message>
    <message>
        <source>Fehler bei den Erfassungsdaten:
 Das Von-Datum muss vor dem Bis-Datum liegen.</source>
        <translation>Error en las fechas de registro:
 La fecha inicial debe ser anterior a la fecha final.</translation>
    </message>
    <message>
        <source>Sie haben folgende Filter eingeschaltet ohne eine Auswahl zu treffen:
</source>
        <translation>Ha activado los siguientes filtros sin hacer ninguna selección:
</translation>
    </message>
    <message>
        <source>Die Mängel für die Liste konnten nicht ausgewählt werden.</source>
        <translation>No se han podido seleccionar los defectos para la lista.</translation>
    </message>
    <message>
        <source>Die Liste der ausgewählten Mängel ist leer, da kein Mangel die eingestellten Auswahlkriterien erfüllt.</source>
        <translation>La lista de defectos seleccionados está vacía porque ningún defecto cumple los criterios de selección establecidos.</translation>
    </message>
    <message>
        <source>Die Filtereinstellungen konnten nicht gespeichert werden.</source>
        <translation>No se han podido guardar los ajustes del filtro.</translation>
    </message>
</context>
<context>
    <name>WOXImportFromAppDialog</name>
    <message>
        <source>Mängel und Firmen aus der Tarvelo App importieren</source>
        <translation>Importar defectos y empresas de la app de Tarvelo</translation>
    </message>
    <message>
        <source>&lt;p&gt;Mit der Tarvelo App erfasste Mängel, Fotos und Firmen werden in das Projekt übernommen.&lt;/p&gt;&lt;p&gt;Wählen Sie nach einem Klick auf &lt;b&gt;Datei importieren&lt;/b&gt; die Datenbank der App aus. Beim ersten Import werden alle Daten übernommen, danach nur neue und geänderte Daten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los defectos, fotos y empresas registrados con la app de Tarvelo se incorporan al proyecto.&lt;/p&gt;&lt;p&gt;Haga clic en &lt;b&gt;Importar archivo&lt;/b&gt; y elija la base de datos de la app. La primera importación incorpora todos los datos; las siguientes, solo los datos nuevos y modificados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Datei importieren</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXImportProgressDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXInitialImportDialog</name>
    <message>
        <source>Datenimport aus Ostrand</source>
        <translation>Importación de datos de Ostrano</translation>
    </message>
    <message>
        <source>Automatischer Import neuer Mängel und Firmen beim Öffnen des Projekts</source>
        <translation>Importación automática de defectos y empresas nuevos al abrir el proyecto</translation>
    </message>
    <message>
        <source>Zusätzlich auch bereits importierte Daten aktualisieren</source>
        <translation>Actualizar también los datos ya importados</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WOXLanguageDialogClass</name>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>Inglés EE. UU.</translation>
    </message>
    <message>
        <source>Sprachauswahl</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Elegir idioma</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>El idioma elegido se activará cuando se reinicie la aplicación.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXLogoPanel</name>
    <message>
        <source>Logo auswählen</source>
        <translation>Elegir logotipo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Imágenes (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>WOXMainWindow</name>
    <message>
        <source>Neu</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar la corrección ortográfica</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Tamaño de los planos</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Tamaño de las fotos</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Editar textos - entrada</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Elegir idioma</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Editar datos del proyecto</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Editar lista de empresas</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de los datos de empresas</translation>
    </message>
    <message>
        <source>Mangel hinzufügen</source>
        <translation>Añadir defecto</translation>
    </message>
    <message>
        <source>Standardmarker</source>
        <translation>Marcador estándar</translation>
    </message>
    <message>
        <source>Mängeltexte im Plan</source>
        <translation>Textos de defectos en el plano</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Compactar base de datos</translation>
    </message>
    <message>
        <source>Mängelliste kompakt</source>
        <translation>Lista de defectos compacta</translation>
    </message>
    <message>
        <source>Mängelliste detailliert</source>
        <translation>Lista de defectos detallada</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Añadir / editar logotipo</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus einem Ostrand importieren</source>
        <translation>Importar defectos y empresas de un diario Ostrano</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen einschalten</source>
        <translation>Activar la importación automática de defectos y empresas nuevos</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen einschalten</source>
        <translation>Activar la importación y actualización automáticas de defectos y empresas existentes</translation>
    </message>
    <message>
        <source>Import von Firmen aus anderer Fendrix-Datei</source>
        <translation>Importar empresas de otro archivo de Fendrix</translation>
    </message>
    <message>
        <source>Import von Firmen aus Tarvelo Ostrand</source>
        <translation>Importar empresas de Tarvelo Ostrano</translation>
    </message>
    <message>
        <source>Import von Firmen aus externer Adress-Datei</source>
        <translation>Importar empresas de un archivo de direcciones externo</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus dem Ostrand aktualisieren</source>
        <translation>Actualizar defectos y empresas desde el diario Ostrano</translation>
    </message>
    <message>
        <source>Hilfetexte einschalten</source>
        <translation>Activar textos de ayuda</translation>
    </message>
    <message>
        <source>Info über Fendrix</source>
        <translation>Acerca de Fendrix</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus der Tarvelo App importieren
</source>
        <translation>Importar defectos y empresas de la app de Tarvelo
</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Planverwaltung öffnen</source>
        <translation>Abrir gestión de planos</translation>
    </message>
    <message>
        <source>Statusverwaltung öffnen</source>
        <translation>Abrir gestión de estados</translation>
    </message>
    <message>
        <source>neue Mängel</source>
        <translation>defectos nuevos</translation>
    </message>
    <message>
        <source>Importiert Mängel aus der Tarvelo App</source>
        <translation>Importa defectos de la app de Tarvelo</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Archivos recientes...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Datenimport</source>
        <translation>Importación de datos</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Datos maestros</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Dieser Mangel ist in keinem Plan verortet.
Mit einem Doppelklick in dieses Fenster können Sie dem Mangel einen Plan zuordnen.
Mit einem Doppelklick auf einen Mangel können Sie diesen Mangel bearbeiten.
</source>
        <translation>Este defecto no está localizado en ningún plano.
Con un doble clic en esta ventana puede asignar un plano al defecto.
Con un doble clic en un defecto puede editarlo.
</translation>
    </message>
    <message>
        <source>Spalten ausblenden</source>
        <translation>Ocultar columnas</translation>
    </message>
    <message>
        <source>Alle Spalten einblenden</source>
        <translation>Mostrar todas las columnas</translation>
    </message>
    <message>
        <source>An Fenstergröße anpassen</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Hilfetexte ausschalten</source>
        <translation>Desactivar textos de ayuda</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Activar la corrección ortográfica</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>¡El módulo de corrección ortográfica no está cargado!</translation>
    </message>
    <message>
        <source>Tarvelo Fendrix</source>
        <translation>Tarvelo Fendrix</translation>
    </message>
    <message>
        <source>Neues Fendrix-Projekt</source>
        <translation>Proyecto nuevo de Fendrix</translation>
    </message>
    <message>
        <source>Fendrix-Projekt - %0</source>
        <translation>Proyecto de Fendrix - %0</translation>
    </message>
    <message>
        <source>Projekt:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <source>Automatischen Import und Aktualisierung vorhandener Mängel und Firmen ausschalten</source>
        <translation>Desactivar la importación y actualización automáticas de defectos y empresas existentes</translation>
    </message>
    <message>
        <source>Automatischen Import neuer Mängel und Firmen ausschalten</source>
        <translation>Desactivar la importación automática de defectos y empresas nuevos</translation>
    </message>
    <message>
        <source>Fendrix Projekt (*.fxp)</source>
        <translation>Proyecto de Fendrix (*.fxp)</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Das Projekt kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>No se puede guardar el proyecto porque el archivo
%1
está protegido contra escritura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Projekt geändert</source>
        <translation>Proyecto modificado</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>El proyecto se ha modificado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>El proyecto se ha modificado.
Sin embargo, el archivo 
%1
está protegido contra escritura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Beim Schließen des Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al cerrar el proyecto!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al crear un proyecto nuevo!</translation>
    </message>
    <message>
        <source>Projekt öffnen</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al abrir el proyecto elegido!</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
</source>
        <translation> Reducir el tamaño de la base de datos compactándola

Ciertas operaciones de la base de datos, como borrar datos, fragmentan el archivo de la base de datos.
</translation>
    </message>
    <message>
        <source>Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
</source>
        <translation>Al compactar la base de datos, los datos de las tablas se almacenan de forma contigua y se reorganiza la estructura del archivo de la base de datos.
</translation>
    </message>
    <message>
        <source>Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Sobre todo después de borrar fotos, este proceso puede reducir considerablemente el tamaño del archivo.
</translation>
    </message>
    <message>
        <source>Das Projekt wurde noch nicht gespeichert.
Sie müssen das Projekt vor der Bereinigung der Datenbank speichern.</source>
        <translation>El proyecto aún no se ha guardado.
Debe guardar el proyecto antes de compactar la base de datos.</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>El proyecto se ha modificado.
Los cambios se guardarán antes de compactar la base de datos.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Guardar y compactar la base de datos</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>¡Se ha producido un error al guardar el proyecto!
No se ha podido compactar la base de datos.
</translation>
    </message>
</context>
<context>
    <name>WOXMasterDataDialog</name>
    <message>
        <source>- leer -</source>
        <translation>- vacío -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Die Firmenliste konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar la lista de empresas.</translation>
    </message>
    <message>
        <source>Die Projektdaten wurden nicht gespeichert.</source>
        <translation>Los datos del proyecto no se han guardado.</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>¡Recuerde colocar el nombre del proyecto en el encabezado (recomendado)!</translation>
    </message>
</context>
<context>
    <name>WOXMasterDataDialogClass</name>
    <message>
        <source>Projektdaten</source>
        <translation>Datos del proyecto</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Número del proyecto:</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Pie de página:</translation>
    </message>
    <message>
        <source>Firmendaten</source>
        <translation>Datos de empresas</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Ausgabeformat für Firmendaten</source>
        <translation>Formato de salida para los datos de empresas</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Poner este campo entre paréntesis</translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation>Texto 1:</translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation>Texto 2:</translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation>Texto 3:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer los ajustes de fábrica</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de los datos de empresas</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Importar empresas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXOstrelDataImport</name>
    <message>
        <source>Für die Tabelle %1 konnte keine neue Id vergeben werden.</source>
        <translation>No se ha podido asignar un ID nuevo para la tabla %1.</translation>
    </message>
    <message>
        <source>Firmendaten werden importiert ...</source>
        <translation>Importando datos de empresas ...</translation>
    </message>
    <message>
        <source>Mängel werden importiert ...</source>
        <translation>Importando defectos ...</translation>
    </message>
    <message>
        <source>Datenbank wird aktualisiert ...</source>
        <translation>Actualizando la base de datos ...</translation>
    </message>
    <message>
        <source>Datenimport aus dem Ostrand</source>
        <translation>Importación de datos del diario Ostrano</translation>
    </message>
    <message>
        <source>Mängel und Firmen aus dem Ostrand aktualisieren</source>
        <translation>Actualizar defectos y empresas desde el diario Ostrano</translation>
    </message>
    <message>
        <source>
Mängel und Firmen aus dem Ostrand werden aktualisiert:

- neue Mängel / Firmen werden in den Fendrix übernommen
</source>
        <translation>
Se actualizan los defectos y las empresas desde el diario Ostrano:

- los defectos / empresas nuevos se incorporan a Fendrix
</translation>
    </message>
    <message>
        <source>- Änderungen an Mängeln / Firmen werden in den Fendrix übernommen, 
  wenn der betroffene Datensatz im Fendrix nicht geändert wurde
</source>
        <translation>- los cambios en defectos / empresas se incorporan a Fendrix, 
  si el registro afectado no se ha modificado en Fendrix
</translation>
    </message>
    <message>
        <source>- im Ostrand gelöschte Mängel / Firmen können im Fendrix gelöscht werden
- im Fendrix gelöschte Mängel / Firmen können erneut importiert werden
</source>
        <translation>- los defectos / empresas borrados en el diario Ostrano se pueden borrar en Fendrix
- los defectos / empresas borrados en Fendrix se pueden volver a importar
</translation>
    </message>
    <message>
        <source>Nur neue Mängel und Firmen importieren</source>
        <translation>Importar solo defectos y empresas nuevos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Zum Projekt gehöriges Ostrand auswählen</source>
        <translation>Elegir el diario Ostrano del proyecto</translation>
    </message>
    <message>
        <source>Rarovoriv (*.qk2)</source>
        <translation>Diarios Ostrano (*.qk2)</translation>
    </message>
    <message>
        <source>Die Ostrand-Datei ist im Ostrand-Programm zur Bearbeitung geöffnet.
Speichern Sie Ihre Änderungen im Ostrand-Programm, bevor Sie fortfahren.
Während des Import-Vorgangs ist kein Speichern des Ostrands möglich!</source>
        <translation>El archivo de Ostrano está abierto para edición en el programa Ostrano.
Guarde los cambios en el programa Ostrano antes de continuar.
¡Durante la importación no se puede guardar el diario Ostrano!</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Import abbrechen</source>
        <translation>Cancelar importación</translation>
    </message>
    <message>
        <source>Die Ostrand-Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2.</source>
        <translation>No se ha podido abrir el archivo de Ostrano porque lo está editando
Usuario: %1
Ordenador: %2.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Das Ostrand %1 wurde mit einer früheren Version des Ostrand-Programms erstellt.
Öffnen Sie es einmal im Ostrand-Programm und speichern Sie es dort, damit es auf den aktuellen Stand gebracht wird.
Starten Sie den Import danach erneut.</source>
        <translation>El diario Ostrano %1 se creó con una versión anterior del programa Ostrano.
Ábralo una vez en el programa Ostrano y guárdelo allí para que se actualice.
Después vuelva a iniciar la importación.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ostrand und kann nicht importiert werden.</source>
        <translation>El archivo %1 no es un diario Ostrano y no se puede importar.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer und kann nicht importiert werden.</source>
        <translation>El archivo %1 está vacío y no se puede importar.</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>El archivo %1 %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht importiert werden:
%1

Das Projekt wurde nicht verändert.</source>
        <translation>No se puede importar el archivo:
%1

El proyecto no se ha modificado.</translation>
    </message>
    <message>
        <source>Ohne Titel</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>&apos;Ohne Datum&apos;</source>
        <translation>&apos;Sin fecha&apos;</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (borrador)</translation>
    </message>
    <message>
        <source>Mangel %1: Foto &quot;%2&quot; vom %3</source>
        <translation>Defecto %1: foto &quot;%2&quot; del %3</translation>
    </message>
    <message>
        <source>1 Foto konnte nicht aus dem Ostrand gelesen werden und wurde nicht importiert:</source>
        <translation>No se ha podido leer 1 foto del diario Ostrano y no se ha importado:</translation>
    </message>
    <message>
        <source>%1 Fotos konnten nicht aus dem Ostrand gelesen werden und wurden nicht importiert:</source>
        <translation>No se han podido leer %1 fotos del diario Ostrano y no se han importado:</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Firmen aus dem Ostrand: %1 hinzugefügt, %2 mit derselben Firma des Projekts gepaart, %3 ausgelassen.</source>
        <translation>Empresas del diario Ostrano: %1 añadidas, %2 emparejadas con la misma empresa del proyecto, %3 omitidas.</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Das Projekt kann nicht geändert werden.</source>
        <translation>No se puede modificar el proyecto.</translation>
    </message>
    <message>
        <source>Beim Import ist ein Fehler aufgetreten:
%1

Das Projekt wurde nicht verändert.</source>
        <translation>Se ha producido un error durante la importación:
%1

El proyecto no se ha modificado.</translation>
    </message>
    <message>
        <source>Der Import wurde abgebrochen.
Das Projekt wurde nicht verändert.</source>
        <translation>Se ha cancelado la importación.
El proyecto no se ha modificado.</translation>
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
        <translation>La empresa

Gremio: %1
Nombre: %2
Apellidos: %3
Empresa: %4
Calle: %5
C.P.: %6
Localidad: %7
Teléfono: %8
Fax: %9
Móvil: %10
Correo electrónico: %11

se ha borrado en Fendrix.
¿Desea volver a importar esta empresa?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Firmen genauso behandeln</source>
        <translation>Tratar igual todas las demás empresas borradas</translation>
    </message>
    <message>
        <source>Firma erneut importieren</source>
        <translation>Volver a importar la empresa</translation>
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
        <translation>La empresa

Gremio: %1
Nombre: %2
Apellidos: %3
Empresa: %4
Calle: %5
C.P.: %6
Localidad: %7
Teléfono: %8
Fax: %9
Móvil: %10
Correo electrónico: %11

se ha borrado en el diario Ostrano.
¿Desea borrar esta empresa también en Fendrix?
</translation>
    </message>
    <message>
        <source>Firma im Fendrix löschen</source>
        <translation>Borrar la empresa en Fendrix</translation>
    </message>
    <message>
        <source>Der Mangel %1 wurde im Ostrand gelöscht.
Soll dieser Mangel im Fendrix ebenfalls gelöscht werden?
</source>
        <translation>El defecto %1 se ha borrado en el diario Ostrano.
¿Desea borrar este defecto también en Fendrix?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Ostrand gelöschten Mängel genauso behandeln</source>
        <translation>Tratar igual todos los demás defectos borrados en el diario Ostrano</translation>
    </message>
    <message>
        <source>Mangel im Fendrix löschen</source>
        <translation>Borrar el defecto en Fendrix</translation>
    </message>
    <message>
        <source>Der Mangel %1 wurde im Fendrix gelöscht.
Soll dieser Mangel erneut importiert werden?
</source>
        <translation>El defecto %1 se ha borrado en Fendrix.
¿Desea volver a importar este defecto?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Mängel genauso behandeln</source>
        <translation>Tratar igual todos los demás defectos borrados</translation>
    </message>
    <message>
        <source>Mangel erneut importieren</source>
        <translation>Volver a importar el defecto</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Das Projekt wurde noch nicht gespeichert.
Sie müssen das Projekt vor dem Import speichern.</source>
        <translation>El proyecto aún no se ha guardado.
Debe guardar el proyecto antes de la importación.</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Fendrix Projekt (*.fxp)</source>
        <translation>Proyecto de Fendrix (*.fxp)</translation>
    </message>
    <message>
        <source>Das Projekt wurde geändert.
Vor dem Datenimport werden die Änderungen gespeichert.
</source>
        <translation>El proyecto se ha modificado.
Los cambios se guardarán antes de la importación de datos.
</translation>
    </message>
    <message>
        <source>Speichern und Starten des Imports</source>
        <translation>Guardar e iniciar la importación</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Der Import konnte nicht durchgeführt werden.
</source>
        <translation>¡Se ha producido un error al guardar el proyecto!
No se ha podido realizar la importación.
</translation>
    </message>
    <message>
        <source>
Es werden alle Mängel und Firmen aus dem Ostrand %1 importiert.

Wenn Sie einen automatischen Import aus dem Ostrand bei jedem Öffnen des Projekts wünschen,
setzen Sie unten das entsprechende Häkchen.

</source>
        <translation>
Se importan todos los defectos y empresas del diario Ostrano %1.

Si desea una importación automática del diario Ostrano cada vez que se abra el proyecto,
marque la casilla correspondiente abajo.

</translation>
    </message>
    <message>
        <source>Der automatische Import konnte nicht eingestellt werden.</source>
        <translation>No se ha podido configurar la importación automática.</translation>
    </message>
    <message>
        <source>Der Pfad der Ostrand-Datei konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar la ruta del archivo de Ostrano.</translation>
    </message>
    <message>
        <source>Mangel %1 von %2</source>
        <translation>Defecto %1 de %2</translation>
    </message>
    <message>
        <source>Es wurden %1 und %2 mit %3 importiert.</source>
        <translation>Se han importado %1 y %2 con %3.</translation>
    </message>
    <message>
        <source>1 Firma</source>
        <translation>1 empresa</translation>
    </message>
    <message>
        <source>%1 Firmen</source>
        <translation>%1 empresas</translation>
    </message>
    <message>
        <source>1 Mangel</source>
        <translation>1 defecto</translation>
    </message>
    <message>
        <source>%1 Mängel</source>
        <translation>%1 defectos</translation>
    </message>
    <message>
        <source>1 Foto</source>
        <translation>1 foto</translation>
    </message>
    <message>
        <source>%1 Fotos</source>
        <translation>%1 fotos</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Guardar más tarde</translation>
    </message>
    <message>
        <source>Das Foto &quot;%1&quot; vom %2 wurde im Ostrand aus dem Mangel entfernt.
Soll dieses Foto im Fendrix ebenfalls entfernt werden?
</source>
        <translation>La foto &quot;%1&quot; del %2 se ha quitado del defecto en el diario Ostrano.
¿Desea quitar esta foto también en Fendrix?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Ostrand gelöschten Fotos genauso behandeln</source>
        <translation>Tratar igual todas las demás fotos borradas en el diario Ostrano</translation>
    </message>
    <message>
        <source>Foto im Fendrix entfernen</source>
        <translation>Quitar la foto en Fendrix</translation>
    </message>
    <message>
        <source>Das Foto &quot;%1&quot; vom %2 wurde im Fendrix gelöscht.
Soll dieses Foto erneut importiert werden?
</source>
        <translation>La foto &quot;%1&quot; del %2 se ha borrado en Fendrix.
¿Desea volver a importar esta foto?
</translation>
    </message>
    <message>
        <source>Alle weiteren gelöschten Fotos genauso behandeln</source>
        <translation>Tratar igual todas las demás fotos borradas</translation>
    </message>
    <message>
        <source>Foto erneut importieren</source>
        <translation>Volver a importar la foto</translation>
    </message>
    <message>
        <source>Mängel und Firmen werden aktualisiert ...</source>
        <translation>Actualizando defectos y empresas ...</translation>
    </message>
    <message>
        <source>Der Bericht %1 wurde im Ostrand gelöscht.
Sollen die Mängel dieses Berichts im Fendrix gelöscht werden?
</source>
        <translation>El informe %1 se ha borrado en el diario Ostrano.
¿Desea borrar en Fendrix los defectos de este informe?
</translation>
    </message>
    <message>
        <source>Alle weiteren im Ostrand gelöschten Berichte genauso behandeln</source>
        <translation>Tratar igual todos los demás informes borrados en el diario Ostrano</translation>
    </message>
    <message>
        <source>Mängel im Fendrix löschen</source>
        <translation>Borrar los defectos en Fendrix</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Erfasst am</source>
        <translation>Registrado el</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Estancia</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º ficha de local</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Instrucción de subsanación</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1.ª prórroga</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2.ª prórroga</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Zu diesem Projekt ist kein zugehöriges Ostrand gespeichert.
Bitte wählen Sie im folgenden Dateidialog das Ostrand aus.
</source>
        <translation>No hay ningún diario Ostrano guardado para este proyecto.
Elija el diario Ostrano en el siguiente diálogo de archivos.
</translation>
    </message>
    <message>
        <source>Die Ostrand-Datei %1 existiert nicht.
Bitte wählen Sie im folgenden Dateidialog das Ostrand aus.
</source>
        <translation>El archivo de Ostrano %1 no existe.
Elija el diario Ostrano en el siguiente diálogo de archivos.
</translation>
    </message>
    <message>
        <source>Die Daten wurden aktualisiert.</source>
        <translation>Los datos se han actualizado.</translation>
    </message>
    <message>
        <source>

Folgende Mängel wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden:

</source>
        <translation>

Los siguientes defectos no se han actualizado porque ya se habían modificado en Fendrix:

</translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defecto </translation>
    </message>
    <message>
        <source>
Folgende Firmen wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden:

</source>
        <translation>
Las siguientes empresas no se han actualizado porque ya se habían modificado en Fendrix:

</translation>
    </message>
    <message>
        <source>
1 Foto wurde nicht aktualisiert, da es bereits im Fendrix geändert wurde.
</source>
        <translation>
1 foto no se ha actualizado porque ya se había modificado en Fendrix.
</translation>
    </message>
    <message>
        <source>
%1 Fotos wurden nicht aktualisiert, da sie bereits im Fendrix geändert wurden.
</source>
        <translation>
%1 fotos no se han actualizado porque ya se habían modificado en Fendrix.
</translation>
    </message>
    <message>
        <source>Die Datenbank ist nicht geöffnet.</source>
        <translation>La base de datos no está abierta.</translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares Ostrand.</source>
        <translation>El archivo no es un diario Ostrano legible.</translation>
    </message>
</context>
<context>
    <name>WOXPhotoEditor</name>
    <message>
        <source>Fendrix speichert nur Fotos eines Mangels.</source>
        <translation>Fendrix solo guarda fotos de un defecto.</translation>
    </message>
</context>
<context>
    <name>WOXPhotoInfoDialog</name>
    <message>
        <source>Fotos auswählen</source>
        <translation>Elegir fotos</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fehler Fotoimport</source>
        <translation>Error al importar la foto</translation>
    </message>
    <message>
        <source>Fotoimport</source>
        <translation>Importación de fotos</translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation>Haga fotos en vertical solo cuando el motivo no permita otra cosa. Con fotos en horizontal se aprovecha mejor el espacio del informe. Las fotos en vertical con una relación de aspecto mayor que 4:3 pueden recortarse por falta de espacio.</translation>
    </message>
    <message>
        <source>Foto löschen</source>
        <translation>Borrar foto</translation>
    </message>
    <message>
        <source>Sie haben 1 Foto zum Löschen ausgewählt.
Soll dieses Foto tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado 1 foto para borrar.
¿Desea realmente borrar esta foto?</translation>
    </message>
    <message>
        <source>Fotos löschen</source>
        <translation>Borrar fotos</translation>
    </message>
    <message>
        <source>Sie haben %1 Fotos zum Löschen ausgewählt.
Sollen diese Foto tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado %1 fotos para borrar.
¿Desea realmente borrar estas fotos?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Girar la imagen 90° a la izquierda</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Girar la imagen 90° a la derecha</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Girar la imagen 180°</translation>
    </message>
</context>
<context>
    <name>WOXPhotoInfoDialogClass</name>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Fotos hinzufügen</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Fotos entfernen</source>
        <translation>Quitar fotos</translation>
    </message>
    <message>
        <source>In das Foto zeichnen und schreiben</source>
        <translation>Dibujar y escribir en la foto</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Tamaño de las fotos</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WOXPlanEditor</name>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>No ha seleccionado ningún objeto.
Para seleccionar un objeto, haga clic en él.
Para seleccionar varios objetos, haga clic en ellos manteniendo pulsada la tecla Ctrl.
</translation>
    </message>
    <message>
        <source>Folgende Schriften sind auf Ihrem System nicht installiert:</source>
        <translation>Las siguientes fuentes no están instaladas en su sistema:</translation>
    </message>
    <message>
        <source>
Sie müssen diese Schriften installieren, um den vollen Funktionsumfang des Fotoeditors nutzen zu können.</source>
        <translation>
Debe instalar estas fuentes para poder usar todas las funciones del editor de fotos.</translation>
    </message>
    <message>
        <source>Fehlende Schriften im Fotoeditor</source>
        <translation>Faltan fuentes en el editor de fotos</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Girar objetos</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Ampliar objeto</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reducir objeto</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Elegir color del objeto</translation>
    </message>
    <message>
        <source>Marker austauschen</source>
        <translation>Sustituir marcadores</translation>
    </message>
    <message>
        <source>Sie haben keinen Marker ausgewählt.
Sie wählen einen Marker aus, indem Sie ihn anklicken.
Sie wählen mehrere Marker aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>No ha seleccionado ningún marcador.
Para seleccionar un marcador, haga clic en él.
Para seleccionar varios marcadores, haga clic en ellos manteniendo pulsada la tecla Ctrl.
</translation>
    </message>
    <message>
        <source>Sie haben mehrere Marker ausgewählt.
Sollen diese Marker wirklich alle ausgetauscht werden? </source>
        <translation>Ha seleccionado varios marcadores.
¿Desea realmente sustituir todos estos marcadores? </translation>
    </message>
</context>
<context>
    <name>WOXPlanEditorClass</name>
    <message>
        <source>Plan bearbeiten</source>
        <translation>Editar plano</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Girar los objetos seleccionados a la izquierda</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Girar los objetos seleccionados a la derecha</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Ampliar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Reducir los objetos seleccionados</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>An Fenstergröße anpassen</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXPlanGraphicsView</name>
    <message>
        <source>Marker/Texte löschen</source>
        <translation>Borrar marcadores/textos</translation>
    </message>
    <message>
        <source>Sollen die selektierten Elemente wirklich gelöscht werden?</source>
        <translation>¿Desea realmente borrar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Mangel </source>
        <translation>Defecto </translation>
    </message>
</context>
<context>
    <name>WOXPlanInfoDialog</name>
    <message>
        <source>Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Planos (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Plan auswählen</source>
        <translation>Elegir plano</translation>
    </message>
    <message>
        <source>Neue Planversion laden</source>
        <translation>Cargar nueva versión del plano</translation>
    </message>
    <message>
        <source>Wählen Sie zunächst per Mausklick einen Plan aus.</source>
        <translation>Primero seleccione un plano haciendo clic en él.</translation>
    </message>
    <message>
        <source>Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus.</source>
        <translation>Ha seleccionado varios planos. Seleccione solo un plano.</translation>
    </message>
    <message>
        <source>neue Planversion auswählen</source>
        <translation>elegir nueva versión del plano</translation>
    </message>
    <message>
        <source>Die neue Planversion wurde erfolgreich importiert.
Sie sollten die Lage der Marker und Texte im Plan an den neuen Planinhalt anpassen.

Soll der Planeditor jetzt geöffnet werden?
</source>
        <translation>La nueva versión del plano se ha importado correctamente.
Debería ajustar la posición de los marcadores y textos del plano al nuevo contenido del plano.

¿Desea abrir ahora el editor de planos?
</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Sie haben den Plan %1 zum Löschen ausgewählt.
Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado el plano %1 para borrar.
¿Desea realmente borrar este plano?</translation>
    </message>
    <message>
        <source>Sie haben %1 Pläne zum Löschen ausgewählt:
%2

Sollen diese Pläne tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado %1 planos para borrar:
%2

¿Desea realmente borrar estos planos?</translation>
    </message>
    <message>
        <source>Plan löschen</source>
        <translation>Borrar plano</translation>
    </message>
    <message>
        <source>Pläne löschen</source>
        <translation>Borrar planos</translation>
    </message>
    <message>
        <source>Der Plan %1 ist einem Mangel zugeordnet.
Wenn Sie den Plan löschen, wird diese Zuordnung aufgehoben. Der Mangel ist dann nicht mehr verortet.

Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>El plano %1 está asignado a un defecto.
Si borra el plano, se anula esta asignación. El defecto deja de estar localizado.

¿Desea realmente borrar este plano?</translation>
    </message>
    <message>
        <source>Der Plan %1 ist %2 Mängeln zugeordnet.
Wenn Sie den Plan löschen, werden diese Zuordnungen aufgehoben. Die Mängel sind dann nicht mehr verortet.

Soll dieser Plan tatsächlich gelöscht werden?</source>
        <translation>El plano %1 está asignado a %2 defectos.
Si borra el plano, se anulan estas asignaciones. Los defectos dejan de estar localizados.

¿Desea realmente borrar este plano?</translation>
    </message>
    <message>
        <source>Planauswahl</source>
        <translation>Selección de plano</translation>
    </message>
    <message>
        <source>Plan austauschen</source>
        <translation>Sustituir plano</translation>
    </message>
    <message>
        <source>Dem Mangel ist bereits ein Plan zugeordnet.
Soll dem Mangel tatsächlich ein neuer Plan zugeordnet werden?</source>
        <translation>El defecto ya tiene un plano asignado.
¿Desea realmente asignar un plano nuevo al defecto?</translation>
    </message>
</context>
<context>
    <name>WOXPlanInfoDialogClass</name>
    <message>
        <source>Pläne</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Pläne hinzufügen</source>
        <translation>Añadir planos</translation>
    </message>
    <message>
        <source>Pläne entfernen</source>
        <translation>Quitar planos</translation>
    </message>
    <message>
        <source>Neue Planversion laden</source>
        <translation>Cargar nueva versión del plano</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Tamaño de los planos</translation>
    </message>
    <message>
        <source>Ausgewählten Plan dem Mangel zuordnen</source>
        <translation>Asignar el plano seleccionado al defecto</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WOXPlanInfoEditorClass</name>
    <message>
        <source>Plandaten eingeben</source>
        <translation>Introducir datos del plano</translation>
    </message>
    <message>
        <source>Plan-Name oder Nummer:</source>
        <translation>Nombre o número del plano:</translation>
    </message>
    <message>
        <source>Planindex:</source>
        <translation>Revisión del plano:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WOXPrintDefects</name>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Lista de defectos.pdf</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Guardar como documento PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geschrieben werden.</source>
        <translation>El archivo
%1
no se puede escribir.</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Mängelliste &amp;kompakt</source>
        <translation>Lista de defectos c&amp;ompacta</translation>
    </message>
    <message>
        <source>Mängelliste &amp;detailliert</source>
        <translation>Lista de defectos &amp;detallada</translation>
    </message>
    <message>
        <source>Druckformat wählen</source>
        <translation>Elegir formato de impresión</translation>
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
        <translation>No se ha podido crear el archivo temporal.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>error interno</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Ha fallado la inicialización de la base de datos.</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Proyecto nuevo</translation>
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
        <translation>La última edición del archivo de defectos no se cerró correctamente.
Se abre el último estado de edición. Guarde el archivo si desea conservar este estado.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein Fendrix-Projekt und kann nicht geöffnet werden.</source>
        <translation>El archivo
%1
no es un proyecto de Fendrix y no se puede abrir.</translation>
    </message>
    <message>
        <source>Die interne Struktur der Mängel-Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
</source>
        <translation>La estructura interna de la base de datos de defectos está dañada.
¡Si sigue trabajando con esta base de datos, puede perder datos!
</translation>
    </message>
    <message>
        <source>Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
</source>
        <translation>No existen archivos de copia de seguridad. Si dispone de copias de seguridad de este archivo, restáurelas.
</translation>
    </message>
    <message>
        <source>Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
</source>
        <translation>Los archivos de copia de seguridad también están dañados. Si dispone de copias de seguridad de este archivo, restáurelas.
</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zur Bearbeitung eines Fendrix-Projekts und kann nicht als Ziel zum Speichern gewählt werden.</source>
        <translation>El archivo
%1
pertenece a la edición de un proyecto de Fendrix y no puede elegirse como destino para guardar.</translation>
    </message>
    <message>
        <source>Die nicht abgeschlossene Bearbeitung der Mängel-Datei von
User: %1
Computer: %2
wurde unter
%3
gesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.</source>
        <translation>La edición no terminada del archivo de defectos de
Usuario: %1
Ordenador: %2
se ha guardado en
%3
El archivo se abre en el último estado guardado.</translation>
    </message>
    <message>
        <source>Tabelle WOX fehlt</source>
        <translation>Falta la tabla WOX</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>unbekannte Anzahl</source>
        <translation>cantidad desconocida</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Firmen, Status und Marker</source>
        <translation>Empresas, estados y marcadores</translation>
    </message>
    <message>
        <source>Aus der beschädigten Datei konnten nicht gelesen werden:</source>
        <translation>No se ha podido leer lo siguiente del archivo dañado:</translation>
    </message>
    <message>
        <source>Die Listen zeigen nur, was gelesen werden konnte.</source>
        <translation>Las listas muestran solo lo que se ha podido leer.</translation>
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
        <translation>La base de datos se ha compactado correctamente.
El tamaño del archivo se ha reducido de %1 a %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>La base de datos se ha compactado correctamente.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Compactar base de datos</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Ahora se está compactando la base de datos.
En bases de datos grandes este proceso puede tardar varios minutos.

No interrumpa este proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>No se ha podido compactar la base de datos debido a un error de SQL.</translation>
    </message>
    <message>
        <source>Beim Speichern des Projekts ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>¡Se ha producido un error al guardar el proyecto!
No se ha podido compactar la base de datos.
</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als JPEG speichern.</source>
        <translation>No se ha podido guardar la imagen como JPEG.</translation>
    </message>
    <message>
        <source>Fehler Plan Import</source>
        <translation>Error al importar el plano</translation>
    </message>
    <message>
        <source>Der Plan %1 konnte nicht importiert werden.</source>
        <translation>No se ha podido importar el plano %1.</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 konnte nicht in den Temp-Ordner kopiert werden.</source>
        <translation>No se ha podido copiar el archivo PDF %1 a la carpeta temporal.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>PDF-Fehler</source>
        <translation>Error de PDF</translation>
    </message>
    <message>
        <source>Die PDF-Konvertierung konnte nicht gestartet werden.
Die PDF-Datei %1 wurde nicht importiert.</source>
        <translation>No se ha podido iniciar la conversión del PDF.
El archivo PDF %1 no se ha importado.</translation>
    </message>
    <message>
        <source>PDF-Import</source>
        <translation>Importación de PDF</translation>
    </message>
    <message>
        <source>Die PDF-Datei wird konvertiert...</source>
        <translation>Convirtiendo el archivo PDF...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Umwandlung der PDF-Datei %1 hat zu lange gedauert und wurde abgebrochen.
Der Plan wurde nicht importiert.</source>
        <translation>La conversión del archivo PDF %1 ha tardado demasiado y se ha interrumpido.
El plano no se ha importado.</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 konnte nicht gelesen werden: sie ist beschädigt oder keine PDF-Datei.
Der Plan wurde nicht importiert.</source>
        <translation>No se ha podido leer el archivo PDF %1: está dañado o no es un archivo PDF.
El plano no se ha importado.</translation>
    </message>
    <message>
        <source>Die erste Seite der PDF-Datei %1 ist leer oder beschädigt.
Die PDF-Datei wurde nicht importiert.</source>
        <translation>La primera página del archivo PDF %1 está vacía o dañada.
El archivo PDF no se ha importado.</translation>
    </message>
    <message>
        <source>Die erste Seite der PDF-Datei %1 konnte nicht als Plan gespeichert werden.</source>
        <translation>No se ha podido guardar la primera página del archivo PDF %1 como plano.</translation>
    </message>
    <message>
        <source>Der Plan wurde nicht importiert.</source>
        <translation>El plano no se ha importado.</translation>
    </message>
    <message>
        <source>Die PDF-Datei %1 hat %2 Seiten. Als Plan wurde die erste Seite übernommen.</source>
        <translation>El archivo PDF %1 tiene %2 páginas. Se ha tomado la primera página como plano.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Erfasst am</source>
        <translation>Registrado el</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Estancia</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º ficha de local</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Beseitigungsanweisung</source>
        <translation>Instrucción de subsanación</translation>
    </message>
    <message>
        <source>Priorität</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>1. Nachfrist</source>
        <translation>1.ª prórroga</translation>
    </message>
    <message>
        <source>2. Nachfrist</source>
        <translation>2.ª prórroga</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Minderung</source>
        <translation>Reducción</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Plan-Name oder Nummer</source>
        <translation>Nombre o número del plano</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Aseo</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>S-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>PB-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>PA-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>BC-001</translation>
    </message>
    <message>
        <source>Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)</source>
        <translation>Defecto antes de la recepción (§ 4 n.º 7 VOB/B)</translation>
    </message>
    <message>
        <source>Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)</source>
        <translation>Defecto en periodo de garantía (§ 13 apdo. 5 n.º 1 VOB/B)</translation>
    </message>
    <message>
        <source>Mangelfolgeschaden</source>
        <translation>Daño derivado del defecto</translation>
    </message>
    <message>
        <source>Mangel im Bestand</source>
        <translation>Defecto en la edificación existente</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Baja</translation>
    </message>
</context>
<context>
    <name>WOXSettingsImageSizeDialog</name>
    <message>
        <source>Bildgröße Pläne</source>
        <translation>Tamaño de imagen de los planos</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Tamaño de imagen de las fotos</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Pläne komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Pläne.</source>
        <translation>Aquí puede definir a qué número de píxeles se comprimen los planos grandes.
Con valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
La compresión solo se aplica a los planos añadidos a partir de ahora.</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Aquí puede establecer a qué número de píxeles se comprimen las fotos grandes.
Con valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
La compresión solo se aplica a las fotos añadidas a partir de ahora.</translation>
    </message>
    <message>
        <source>Pläne komprimieren auf:</source>
        <translation>Comprimir planos a:</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Comprimir fotos a:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Ajuste predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Plangröße</source>
        <translation>Tamaño de los planos</translation>
    </message>
    <message>
        <source>Fotogröße</source>
        <translation>Tamaño de las fotos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Plänen reduziert.&lt;/p&gt;%1 bestehende Pläne sind größer als die aktuelle Einstellung. Sollen diese Pläne verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Ha reducido el tamaño para la importación de planos.&lt;/p&gt;%1 planos existentes son mayores que el ajuste actual. ¿Desea reducir estos planos?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Atención: &lt;br&gt;Este proceso no se puede deshacer. &lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Sie haben die Größe für den Import von Fotos reduziert.&lt;/p&gt;%1 bestehende Fotos sind größer als die aktuelle Einstellung. Sollen diese Fotos verkleinert werden?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Achtung: &lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden. &lt;/span&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br&gt;Ha reducido el tamaño para la importación de fotos.&lt;/p&gt;%1 fotos existentes son mayores que el ajuste actual. ¿Desea reducir estas fotos?&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Atención: &lt;br&gt;Este proceso no se puede deshacer. &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Es wird daher empfohlen, ein Backup der Datei mit der bisherigen Auflösung zu erstellen.&lt;/p&gt;</source>
        <translation>Por ello se recomienda crear una copia de seguridad del archivo con la resolución anterior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bestehende Pläne verkleinern</source>
        <translation>Reducir los planos existentes</translation>
    </message>
    <message>
        <source>Bestehende Fotos verkleinern</source>
        <translation>Reducir las fotos existentes</translation>
    </message>
    <message>
        <source>Backup der Datei mit bisheriger Auflösung erstellen</source>
        <translation>Crear copia de seguridad del archivo con la resolución anterior</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Backup-Datei %1 konnte nicht erstellt werden.</source>
        <translation>No se ha podido crear el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Die Pläne werden bearbeitet.</source>
        <translation>Procesando los planos.</translation>
    </message>
    <message>
        <source>Die Fotos werden bearbeitet.</source>
        <translation>Procesando las fotos.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.
Die Größe der bestehenden Pläne konnte nicht geändert werden.</source>
        <translation>Se ha producido un error.
No se ha podido cambiar el tamaño de los planos existentes.</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.
Die Größe der bestehenden Fotos konnte nicht geändert werden.</source>
        <translation>Se ha producido un error.
No se ha podido cambiar el tamaño de las fotos existentes.</translation>
    </message>
    <message>
        <source>Die Größe von %1 der %2 bestehenden Pläne wurde geändert, die übrigen sind unverändert.</source>
        <translation>Se ha cambiado el tamaño de %1 de los %2 planos existentes; los demás no han cambiado.</translation>
    </message>
    <message>
        <source>Die Größe von %1 der %2 bestehenden Fotos wurde geändert, die übrigen sind unverändert.</source>
        <translation>Se ha cambiado el tamaño de %1 de las %2 fotos existentes; las demás no han cambiado.</translation>
    </message>
    <message>
        <source>Die Backup-Datei %1 wurde erstellt.</source>
        <translation>Se ha creado el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Pläne wurde erfolgreich geändert.
Die Backup-Datei %1 wurde erstellt.</source>
        <translation>El tamaño de los planos existentes se ha cambiado correctamente.
Se ha creado el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Pläne wurde erfolgreich geändert.</source>
        <translation>El tamaño de los planos existentes se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Fotos wurde erfolgreich geändert.
Die Backup-Datei %1 wurde erstellt.</source>
        <translation>El tamaño de las fotos existentes se ha cambiado correctamente.
Se ha creado el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Die Größe der bestehenden Fotos wurde erfolgreich geändert.</source>
        <translation>El tamaño de las fotos existentes se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>

Klicken Sie im Hauptfenster auf &apos;Datei-&gt;Datenbank bereinigen&apos;, um die Dateigröße zu reduzieren.</source>
        <translation>

En la ventana principal, haga clic en &apos;Archivo-&gt;Compactar base de datos&apos; para reducir el tamaño del archivo.</translation>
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
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Pläne</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Mail-Addresslisten</source>
        <translation>Listas de direcciones de correo</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Empresas</translation>
    </message>
    <message>
        <source>Mail-Addressen</source>
        <translation>Direcciones de correo</translation>
    </message>
    <message>
        <source> - mit Minderung</source>
        <translation> - con reducción</translation>
    </message>
    <message>
        <source>Standardstatus</source>
        <translation>Estado estándar</translation>
    </message>
    <message>
        <source>Benutzerstatus</source>
        <translation>Estado de usuario</translation>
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
        <translation>No se puede definir un color para las zonas grises de los marcadores.
En el plano, estas zonas se muestran en el color del estado del defecto.
Los colores de los estados se definen en el diálogo de estados (Configuración-&gt;Estado).
El marcador del defecto seleccionado actualmente se señala en el plano con líneas/bordes rojos.
</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Ajustes de fábrica</translation>
    </message>
    <message>
        <source>Markerfarbe wählen</source>
        <translation>Elegir color del marcador</translation>
    </message>
</context>
<context>
    <name>WOXStandardMarkerDialogClass</name>
    <message>
        <source>Standardmarker bearbeiten</source>
        <translation>Editar marcadores estándar</translation>
    </message>
    <message>
        <source>Standardmarker</source>
        <translation>Marcador estándar</translation>
    </message>
    <message>
        <source>Markerfarbe</source>
        <translation>Color del marcador</translation>
    </message>
</context>
<context>
    <name>WOXStatusDialog</name>
    <message>
        <source>Statusfarbe wählen</source>
        <translation>Elegir color del estado</translation>
    </message>
    <message>
        <source>Standard Status wiederherstellen</source>
        <translation>Restaurar estados estándar</translation>
    </message>
    <message>
        <source>Die Standard Status werden auf die Werkseinstellungen zurückgesetzt.</source>
        <translation>Los estados estándar se restablecen a los ajustes de fábrica.</translation>
    </message>
    <message>
        <source>Benutzerstatus löschen</source>
        <translation>Borrar estados de usuario</translation>
    </message>
    <message>
        <source>Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel ihren Status!
Wollen Sie wirklich alle Benutzerstatus löschen?</source>
        <translation>¡Si borra un estado que ya está asignado a defectos, esos defectos pierden su estado!
¿Desea realmente borrar todos los estados de usuario?</translation>
    </message>
</context>
<context>
    <name>WOXStatusDialogClass</name>
    <message>
        <source>Statusverwaltung</source>
        <translation>Gestión de estados</translation>
    </message>
    <message>
        <source>Werkseinstellung</source>
        <translation>Ajuste de fábrica</translation>
    </message>
    <message>
        <source>Alle User-Status entfernen</source>
        <translation>Quitar todos los estados de usuario</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WOXTableView</name>
    <message>
        <source>„%1“</source>
        <comment>a name in quotation marks</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation>Doble clic para una fila nueva</translation>
    </message>
    <message>
        <source>Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel ihren Status!
Soll der gewählte Status tatsächlich gelöscht werden?</source>
        <translation>¡Si borra un estado que ya está asignado a defectos, esos defectos pierden su estado!
¿Desea realmente borrar el estado elegido?</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Desea realmente quitar la entrada elegida?</translation>
    </message>
    <message>
        <source>Mangel %1 mit 1 Foto entfernen?</source>
        <translation>¿Quitar el defecto %1 con 1 foto?</translation>
    </message>
    <message>
        <source>Mangel %1 mit %2 Fotos entfernen?</source>
        <translation>¿Quitar el defecto %1 con %2 fotos?</translation>
    </message>
    <message>
        <source>Mangel %1 entfernen?</source>
        <translation>¿Quitar el defecto %1?</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Der Firma %1 ist kein Mangel zugeordnet.

Soll die Firma tatsächlich entfernt werden?</source>
        <translation>La empresa %1 no tiene ningún defecto asignado.

¿Desea realmente quitar la empresa?</translation>
    </message>
    <message>
        <source>Der Firma %1 ist 1 Mangel zugeordnet. Wenn Sie die Firma entfernen und die Firmenliste mit OK schließen, hat dieser Mangel keine Firma mehr.

Soll die Firma tatsächlich entfernt werden?</source>
        <translation>La empresa %1 tiene 1 defecto asignado. Si quita la empresa y cierra la lista de empresas con Aceptar, este defecto deja de tener empresa.

¿Desea realmente quitar la empresa?</translation>
    </message>
    <message>
        <source>Der Firma %1 sind %2 Mängel zugeordnet. Wenn Sie die Firma entfernen und die Firmenliste mit OK schließen, haben diese Mängel keine Firma mehr.

Soll die Firma tatsächlich entfernt werden?</source>
        <translation>La empresa %1 tiene %2 defectos asignados. Si quita la empresa y cierra la lista de empresas con Aceptar, estos defectos dejan de tener empresa.

¿Desea realmente quitar la empresa?</translation>
    </message>
    <message>
        <source>Status löschen</source>
        <translation>Borrar estado</translation>
    </message>
    <message>
        <source>Firma entfernen</source>
        <translation>Quitar empresa</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
</context>
</TS>
