<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de_DE">
<context>
    <name>COvxCompanyComboBox</name>
    <message>
        <source>Der neue Eintrag konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar la nueva entrada.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Neu...</source>
        <translation>Nuevo...</translation>
    </message>
</context>
<context>
    <name>COvxConfigDialog</name>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Cambiar fuentes</translation>
    </message>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Ejemplo de encabezado</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Ejemplo de títulos</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Ejemplo de texto normal</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Ejemplo de pie de página</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Texto normal</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>&amp;Valores predeterminados</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>COvxMangelListeDialog</name>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Imprimir lista de defectos</translation>
    </message>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Selección de defectos</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Defectos de &amp;todos los informes de obra</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>&amp;Defectos del informe de obra actual</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>Solo defectos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Defectos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Mängelliste.pdf</source>
        <translation> Lista de defectos.pdf</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Imprimir lista de impedimentos</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Selección de impedimentos</translation>
    </message>
    <message>
        <source>B&amp;ehinderungen aller Bauberichte</source>
        <translation>Impedimentos de &amp;todos los informes de obra</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aus aktuellem Baubericht</source>
        <translation>Impedimentos del informe de obra &amp;actual</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>Solo impedimentos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Impedimentos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Behinderungen.pdf</source>
        <translation> Impedimentos.pdf</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Imprimir lista de retrasos</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Selección de retrasos</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Retrasos de &amp;todos los informes de obra</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>&amp;Retrasos del informe de obra actual</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>Solo retrasos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Retrasos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Verzüge.pdf</source>
        <translation> Retrasos.pdf</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Imprimir lista de instrucciones</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Selección de instrucciones</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Instrucciones de &amp;todos los informes de obra</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Instrucciones del i&amp;nforme de obra actual</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>Solo instrucciones de la &amp;empresa</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Instrucciones &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Weisungen.pdf</source>
        <translation> Instrucciones.pdf</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Imprimir lista de trabajos adicionales</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Selección de trabajos adicionales</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Trabajos &amp;adicionales de todos los informes de obra</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>&amp;Trabajos adicionales del informe de obra actual</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>Solo trabajos adicionales de la &amp;empresa</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Trabajos adicionales &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Zusatzleistungen.pdf</source>
        <translation> Trabajos adicionales.pdf</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Imprimir lista de materiales</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Selección de materiales</translation>
    </message>
    <message>
        <source>Ba&amp;ustoffe aller Bauberichte</source>
        <translation>&amp;Materiales de todos los informes de obra</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aus aktuellem Baubericht</source>
        <translation>Materiales del informe de obra &amp;actual</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>Solo materiales de la &amp;empresa</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Materiales &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Baustoffe.pdf</source>
        <translation> Materiales.pdf</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Imprimir lista de medidas de obra importantes</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Selección de medidas de obra</translation>
    </message>
    <message>
        <source>Ba&amp;umaßnahmen aller Bauberichte</source>
        <translation>&amp;Medidas de obra de todos los informes de obra</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aus aktuellem Baubericht</source>
        <translation>Medidas de obra del informe de obra &amp;actual</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>Solo medidas de obra de la &amp;empresa</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Medidas de obra &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Baumaßnahmen.pdf</source>
        <translation> Medidas de obra.pdf</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Imprimir lista de planos y documentos</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Selección de planos y documentos</translation>
    </message>
    <message>
        <source>Pläne &amp;und Dokumente aller Bauberichte</source>
        <translation>Planos y documentos de &amp;todos los informes de obra</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Planos y &amp;documentos del informe de obra actual</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>Solo planos y documentos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Planos y documentos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Pläne_Dokumente.pdf</source>
        <translation> Planos_Documentos.pdf</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Personal en obra y partes de horas</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Selección del personal en obra</translation>
    </message>
    <message>
        <source>Ba&amp;ubesetzung aller Bauberichte</source>
        <translation>Personal en obra de &amp;todos los informes de obra</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Personal en &amp;obra del informe de obra actual</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>Solo personal en obra de la &amp;empresa</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>También personal en obra &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source> Baubesetzung.pdf</source>
        <translation> Personal en obra.pdf</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Imprimir personal en obra</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Uso de maquinaria</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Selección de equipos y máquinas</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Equipos y &amp;máquinas de todos los informes de obra</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>&amp;Equipos y máquinas del informe de obra actual</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>&amp;Solo equipos y máquinas de la empresa</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>&amp;También equipos y máquinas sin empresa asignada</translation>
    </message>
    <message>
        <source> Geräteeinsatz.pdf</source>
        <translation> Uso de maquinaria.pdf</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Imprimir uso de maquinaria</translation>
    </message>
    <message>
        <source>Nach Da&amp;tum</source>
        <translation>Por &amp;fecha</translation>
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
        <source>Sortierung</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Por fecha de registro</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>Por nombre de empresa</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>Por fecha de recuperación</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>Por fecha de subsanación</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>&amp;Lista adicional de empresas con tiempos totales de trabajo</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>&amp;Lista adicional de empresas con total de horas</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Imágenes dentro de la lista</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Imágenes como anexo</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Imágenes sin defecto asignado</translation>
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
        <source>Firmen</source>
        <translation>Empresas</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Die Liste der Firmen konnte nicht gelesen werden.</source>
        <translation>No se ha podido leer la lista de empresas.</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>¡No ha seleccionado ninguna empresa!</translation>
    </message>
</context>
<context>
    <name>COvxMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Subsanar antes de: </translation>
    </message>
</context>
<context>
    <name>COvxPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que intervienen en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
</context>
<context>
    <name>COvxPrintPreview</name>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Seite 0/0</source>
        <translation>Página 0/0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Seite %1/%2</source>
        <translation>Página %1/%2</translation>
    </message>
</context>
<context>
    <name>COvxPrintout</name>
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
</context>
<context>
    <name>COvxPrintoutDelays</name>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Recuperar antes de: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutDeliveries</name>
    <message>
        <source>Plandatum: </source>
        <translation>Fecha prevista: </translation>
    </message>
    <message>
        <source>Übergeben am: </source>
        <translation>Entregado el: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutEquipment</name>
    <message>
        <source>Stunden</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Imprimir uso de maquinaria</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>¡El periodo seleccionado no contiene ningún uso de maquinaria!</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Parada: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Tiempos de uso: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Tiempos de trabajo: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Subsanar antes de: </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutReport</name>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Subsanar antes de: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Recuperar antes de: </translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Horas-hombre</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>/Ostrand.pdf</source>
        <translation>/Ostrano.pdf</translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>No se ha podido maquetar el apartado %1.
Elija un tamaño de letra inferior a 6 puntos.</translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation>No se ha podido maquetar el apartado %1.
 Se ha reducido el tamaño de letra.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>COvxPrintoutSettings</name>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Márgenes de página</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Valores predeterminados</translation>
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
    <name>COvxPrintoutTimeRecording</name>
    <message>
        <source>Mannstunden</source>
        <translation>Horas-hombre</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Imprimir personal en obra</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>¡El periodo seleccionado no contiene ningún informe!</translation>
    </message>
</context>
<context>
    <name>COvxProjectLogoPanel</name>
    <message>
        <source>Logo auswählen</source>
        <translation>Seleccionar logotipo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Imágenes (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>COvxTablePrintout</name>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>No se ha podido maquetar la tabla.
Elija un tamaño de letra inferior a 6 puntos.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation>No se ha podido maquetar la tabla.
 Se ha reducido el tamaño de letra.</translation>
    </message>
</context>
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
        <translation>¿Descartar los cambios?</translation>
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
        <translation>N.º de estancia</translation>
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
        <translation>PP-001</translation>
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
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Elimina todas las entradas de la lista de palabras actual</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Eliminar todo</translation>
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
    <name>Info</name>
    <message>
        <source>Ostrand - Das digitale Bautagebuch</source>
        <translation>Ostrano - El diario de obra digital</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Tarvelo - Software, Entwicklung: Team Ostrand</source>
        <translation>Tarvelo - Software, desarrollo: equipo Ostrano</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrano</translation>
    </message>
</context>
<context>
    <name>KAVAttachedDocuments</name>
    <message>
        <source>Die Dokumente-Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>La base de datos de documentos se ha depurado correctamente.
El tamaño del archivo se ha reducido de %1 a %2.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>La base de datos se ha depurado correctamente.
</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank konnte nicht bereinigt werden.</source>
        <translation>No se pudo depurar la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Sie können jetzt die Dokumente-Datenbank komprimieren, um Speicherplatz zu sparen.
Dadurch werden ca. %1 MB freigegeben.</source>
        <translation>Ahora puede compactar la base de datos de documentos para ahorrar espacio.
Con ello se liberan aprox. %1 MB.</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank bereinigen</source>
        <translation>Depurar base de datos de documentos</translation>
    </message>
    <message>
        <source>Datenbank komprimieren</source>
        <translation>Compactar base de datos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank komprimieren</source>
        <translation>Compactar base de datos de documentos</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank wird jetzt komprimiert.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Ahora se está compactando la base de datos de documentos.
En bases de datos grandes, este proceso puede tardar varios minutos.

No interrumpa este proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 existiert nicht.</source>
        <translation>La base de datos de documentos %1 no existe.</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir la base de datos de documentos %1.</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 konnte nicht komprimiert werden.
%2</source>
        <translation>No se ha podido compactar la base de datos de documentos %1.
%2</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de base de datos de documentos</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht angelegt werden.</source>
        <translation>No se ha podido crear la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation>Importar documento</translation>
    </message>
    <message>
        <source>Die Dokument-Datei %1 kann aufgrund der Dateigröße (%2 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %3 MB.
</source>
        <translation>No se puede importar el archivo de documento %1 debido a su tamaño (%2 MB).
El tamaño máximo para importar documentos es de %3 MB.
</translation>
    </message>
    <message>
        <source>Die nächste Dokumenten-Id konnte nicht gelesen werden.</source>
        <translation>No se ha podido leer el siguiente identificador de documento.</translation>
    </message>
    <message>
        <source>Die Dokumente konnten nicht in die Dokumente-Datenbank übernommen werden.</source>
        <translation>Los documentos no se pudieron incorporar a la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Folgende externe Dokumente konnten nicht importiert werden, da sie nicht existieren:

</source>
        <translation>Los siguientes documentos externos no se han podido importar porque no existen:

</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Folgende externe Dokumente wurden nicht importiert, da sie sich nicht lesen ließen:

</source>
        <translation>Los siguientes documentos externos no se importaron porque no se pudieron leer:

</translation>
    </message>
    <message>
        <source>Folgende externe Dokumente wurden nicht importiert, da ihr Name oder ihr Ort außerhalb des Ordners %1 liegt:

</source>
        <translation>Los siguientes documentos externos no se han importado porque su nombre o ubicación queda fuera de la carpeta %1:

</translation>
    </message>
</context>
<context>
    <name>KAVAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Reproducir grabación de voz</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Introduzca aquí el texto</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Ajustar posición de reproducción</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Duración total de la grabación</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Retroceder 5 segundos
También puede usar la combinación de teclas Ctrl + flecha izquierda</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Reproducir / Pausa
También puede usar la combinación de teclas Ctrl + flecha abajo</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Avanzar 5 segundos
También puede usar la combinación de teclas Ctrl + flecha derecha</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Ajustar volumen</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Eliminar grabación</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Terminar y aceptar el texto</translation>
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
        <source>Beenden und Text verwerfen</source>
        <translation>Terminar y descartar el texto</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:
  Strg + Pfeil unten	= Diktat anhalten / fortsetzen
  Strg + Pfeil links	= 5 Sekunden zurückspringen
  Strg + Pfeil rechts	= 5 Sekunden vorspringen</source>
        <translation>Reproduzca el dictado y escriba el texto en el campo de texto. Están disponibles las siguientes combinaciones de teclas:
  Ctrl + flecha abajo	= pausar / continuar el dictado
  Ctrl + flecha izquierda	= retroceder 5 segundos
  Ctrl + flecha derecha	= avanzar 5 segundos</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelesen werden.</source>
        <translation>No se pudo leer el dictado.</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>grabado el %1 a las %2</translation>
    </message>
    <message>
        <source>Es wurde kein Gerät für die Tonausgabe gefunden.
Die Aufnahme kann nicht abgespielt werden.</source>
        <translation>No se ha encontrado ningún dispositivo de salida de sonido.
No se puede reproducir la grabación.</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gelöscht werden.</source>
        <translation>No se pudo eliminar el dictado.</translation>
    </message>
    <message>
        <source>Der Zustand des Diktats konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el estado del dictado.</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>¿Eliminar el %1?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>El texto ha cambiado.

¿Descartar los cambios?</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Eliminar dictado</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>¿Desea realmente eliminar el %1?</translation>
    </message>
</context>
<context>
    <name>KAVAudioRecordDialog</name>
    <message>
        <source>Diktat erstellen</source>
        <translation>Crear dictado</translation>
    </message>
    <message>
        <source>Mit der Ostrand-App für Mobilgeräte können Sie Texte direkt auf der Baustelle diktieren und später im Büro in den Bautagesbericht übertragen. Zu diesem Feld gibt es noch kein Diktat.</source>
        <translation>Con la app Ostrano para dispositivos móviles puede dictar textos directamente en la obra y pasarlos más tarde en la oficina al parte diario de obra. Para este campo todavía no hay ningún dictado.</translation>
    </message>
    <message>
        <source>Nutzen Sie die Ostrand-App, um Ihre Diktate vor Ort aufzunehmen.</source>
        <translation>Utilice la app Ostrano para grabar sus dictados en la obra.</translation>
    </message>
    <message>
        <source>Ostrand-App</source>
        <translation>App Ostrano</translation>
    </message>
    <message>
        <source>Anklicken, um die Seite der Ostrand-App im Play Store zu öffnen</source>
        <translation>Haga clic para abrir la página de la app Ostrano en Play Store</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Ostrand hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Ostrand starten:</source>
        <translation>También puede crear dictados en formato mp3 con otro programa y añadir el archivo mp3 al Ostrano.

Para ello puede registrar su programa de grabación preferido e iniciarlo en adelante directamente desde el Ostrano:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Elegir programa</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Haga clic para registrar su programa de grabación preferido</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Iniciar programa</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Haga clic para iniciar su programa de grabación preferido</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Ostrand hinzu:</source>
        <translation>Una vez creado el dictado, añada el archivo mp3 al Ostrano:</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Añadir grabación</translation>
    </message>
    <message>
        <source>Anklicken um dem Ostrand ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Haga clic para añadir un dictado en formato mp3 al Ostrano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Seleccionar dictado</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Dictados (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Añadir dictado</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden.</source>
        <translation>No se ha podido leer el archivo %1.</translation>
    </message>
    <message>
        <source>Das Diktat konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el dictado.</translation>
    </message>
    <message>
        <source>Das Diktat konnte dem Bericht nicht zugeordnet werden.</source>
        <translation>No se ha podido asignar el dictado al informe.</translation>
    </message>
    <message>
        <source>Das Dikat wurde dem Ostrand hinzugefügt.</source>
        <translation>El dictado se ha añadido al Ostrano.</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Seleccionar programa de grabación</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Iniciar programa de grabación</translation>
    </message>
    <message>
        <source>Das Aufnahmeprogramm %1 konnte nicht gestartet werden.</source>
        <translation>No se ha podido iniciar el programa de grabación %1.</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf &apos;Programm wählen&apos;.</source>
        <translation>No hay ningún programa de grabación registrado.
Para registrar su programa de grabación preferido, haga clic en &apos;Elegir programa&apos;.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KAVAutoSync</name>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>Sincronización manual</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die automatische Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur automatische Synchronisation anmelden.

Automatische Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>La sincronización automática está activada para el archivo
%1

Si sincroniza el archivo manualmente, se desactiva la sincronización automática. Después de la sincronización manual puede volver a registrar el archivo para la sincronización automática.

¿Desactivar ahora la sincronización automática y sincronizar el archivo manualmente?</translation>
    </message>
    <message>
        <source>Cloud Synchronisation</source>
        <translation>Sincronización en la nube</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird kopiert.</source>
        <translation>Se está copiando el documento %1.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Der Vorgang wurde abgebrochen.</source>
        <translation>Se ha cancelado la operación.</translation>
    </message>
    <message>
        <source>Die Kopie stimmt nicht mit der Datei überein.</source>
        <translation>La copia no coincide con el archivo.</translation>
    </message>
    <message>
        <source>Fehler %1
%2</source>
        <translation>Error %1
%2</translation>
    </message>
    <message>
        <source>Backup der Cloud-Datei</source>
        <translation>Copia de seguridad del archivo de la nube</translation>
    </message>
    <message>
        <source>Von der Cloud-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Se ha creado una copia de seguridad del archivo de la nube
%1
en
%2.</translation>
    </message>
    <message>
        <source>Das Backup der Cloud-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>La copia de seguridad del archivo de la nube ha fallado.
No se ha podido copiar el archivo
%1
en
%2</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>La copia del documento %1 en la carpeta
%2
ha fallado.

</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Für das Dokument
%1
wurde eine nicht abgeschlossene frühere Bearbeitung gefunden (das Programm wurde nicht ordnungsgemäß beendet).
Die neuere Cloud-Version wird deshalb jetzt nicht übernommen. Beim Öffnen des Dokuments wird der letzte Bearbeitungsstand wiederhergestellt; beim Speichern wählen Sie dann, ob Ihre Änderungen oder die Cloud-Version gelten.</source>
        <translation>Para el documento
%1
se ha encontrado una edición anterior no terminada (el programa no se cerró correctamente).
Por eso la versión más reciente de la nube no se adopta ahora. Al abrir el documento se restaura el último estado de edición; al guardarlo, elige si valen sus cambios o la versión de la nube.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>El archivo de destino está abierto para su edición en este momento.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>La eliminación de la copia de seguridad
%1
 ha fallado.

</translation>
    </message>
    <message>
        <source>Erstellen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>La creación de la copia de seguridad
%1
 ha fallado.

</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Cloud Ordner
%2
fehlgeschlagen.

</source>
        <translation>La copia del documento %1 en la carpeta de la nube
%2
ha fallado.

</translation>
    </message>
    <message>
        <source>Die Cloud-Datei %1 ist gesperrt.
Neuer Versuch ...</source>
        <translation>El archivo de la nube %1 está bloqueado.
Nuevo intento ...</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.
Da die Cloud-Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>La sincronización automática está activada para el archivo
%1
Como el archivo de la nube no existe, se desactiva la sincronización automática para este archivo.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.

Soll die zugehörige Cloud-Datei gelöscht werden?</source>
        <translation>La sincronización automática está activada para el archivo
%1
Como el archivo no existe, se desactiva la sincronización automática para este archivo.

¿Eliminar el archivo correspondiente de la nube?</translation>
    </message>
    <message>
        <source>Cloud-Datei löschen</source>
        <translation>Eliminar archivo de la nube</translation>
    </message>
    <message>
        <source>Cloud-Datei behalten</source>
        <translation>Conservar archivo de la nube</translation>
    </message>
    <message>
        <source>Cloud Fehler</source>
        <translation>Error de la nube</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>No se ha podido eliminar el archivo
%1
Debe eliminar el archivo manualmente.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.
Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>La sincronización automática está activada para el archivo
%1
Como el archivo no existe, se desactiva la sincronización automática para este archivo.</translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation>Error de sincronización en la nube</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Cloud-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>No se ha podido sincronizar el archivo
%1
porque no existe ninguna fecha de la última sincronización.
Se desactiva la sincronización con la nube para este archivo.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>La fecha del archivo
%1
es anterior a la de la última sincronización.
(Posible causa: se ha restaurado una copia de seguridad.)
</translation>
    </message>
    <message>
        <source>Das Datum der Cloud-Datei
%1
ist älter als bei der letzten Synchronisation.
(Es wurde eine alte Dateiversion hochgeladen.)
</source>
        <translation>La fecha del archivo de la nube
%1
es anterior a la de la última sincronización.
(Se ha subido una versión antigua del archivo.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Cloud-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Tanto el archivo local
%1
como el archivo de la nube
%2
se han modificado desde la última sincronización.
</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>Se ha producido un conflicto de archivos:

</translation>
    </message>
    <message>
        <source>
Die Cloud-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Cloud-Datei finden Sie unter
%1</source>
        <translation>
El archivo de la nube se sustituye por el archivo local.
Encontrará una copia de seguridad del archivo de la nube en
%1</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Cloud-Datei ist fehlgeschlagen.
Die Cloud Synchronisation wurde abgebrochen.</source>
        <translation>¡Error de archivo!
La copia de seguridad del archivo de la nube ha fallado.
Se ha cancelado la sincronización con la nube.</translation>
    </message>
    <message>
        <source>Wenn die Cloud, über die die automatische Synchronisation durchgeführt wird, auf einem anderen Gerät gewechselt wurde, müssen Sie auch auf diesem Gerät die Cloud wechseln.
Installieren Sie die Software für die neue Cloud und wählen Sie die Cloud aus, indem Sie im Hauptfenster-Menü auf &apos;Synchronisation-&gt;Automatisch-&gt;Cloud auswählen&apos; klicken.
</source>
        <translation>Si la nube utilizada para la sincronización automática se ha cambiado en otro dispositivo, también debe cambiar la nube en este dispositivo.
Instale el software de la nueva nube y elija la nube haciendo clic en &apos;Sincronización-&gt;Automática-&gt;Elegir nube&apos; en el menú de la ventana principal.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für 1 Ostrand eingeschaltet.
Diese Ostrand-Datei existiert jedoch nicht in Ihrem %1 Ordner.
</source>
        <translation>La sincronización automática está activada para 1 Ostrano.
Sin embargo, este archivo Ostrano no existe en su carpeta de %1.
</translation>
    </message>
    <message>
        <source>Die Cloud für die automatische Synchronisation wurde von %1 auf %2 geändert.</source>
        <translation>La nube de la sincronización automática se ha cambiado de %1 a %2.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für %1 Rarovoriv eingeschaltet.
Diese Ostrand-Dateien existieren jedoch nicht in Ihrem %2 Ordner.
</source>
        <translation>La sincronización automática está activada para %1 diarios.
Sin embargo, estos archivos Ostrano no existen en su carpeta de %2.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für %1 Rarovoriv eingeschaltet.
%2 dieser Ostrand-Dateien existieren nicht in Ihrem %3 Ordner.
</source>
        <translation>La sincronización automática está activada para %1 diarios.
%2 de estos archivos Ostrano no existen en su carpeta de %3.
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation läuft.</source>
        <translation>La sincronización automática está en curso.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die automatische Synchronisation ausgeschaltet:
</source>
        <translation>Se ha desactivado la sincronización automática para los siguientes documentos:
</translation>
    </message>
    <message>
        <source>Dateien verschieben</source>
        <translation>Mover archivos</translation>
    </message>
    <message>
        <source>Die Dateien werden verschoben.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Se están moviendo los archivos.

No interrumpa este proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>Cloud ändern</source>
        <translation>Cambiar nube</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 verschoben werden.
Verschieben Sie diese Dateien manuell.</source>
        <translation>No se han podido mover todos los archivos de %1 a la nueva carpeta de la nube %2.
Mueva estos archivos manualmente.</translation>
    </message>
</context>
<context>
    <name>KAVBackupConfigDialog</name>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Número de copias de seguridad:</translation>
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
        <translation>Aquí se establece el número máximo de copias de seguridad.
Se crea una nueva copia de seguridad cada vez que
guarda el Ostrano.
Sirve para recuperar versiones anteriores
cambiando la extensión del archivo.
Cuanto mayor sea el número, más antiguas serán las versiones que
pueden recuperarse, pero mayor será el espacio necesario.
</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport</name>
    <message>
        <source>Die Daten werden gelesen...</source>
        <translation>Leyendo los datos...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Daten werden gelesen... (%1)</source>
        <translation>Leyendo los datos... (%1)</translation>
    </message>
    <message>
        <source>Die Daten für den Export konnten nicht gelesen werden.</source>
        <translation>No se han podido leer los datos para la exportación.</translation>
    </message>
    <message>
        <source>Die Daten enthalten Zeichen, die der Windows-Zeichensatz der CSV-Datei nicht darstellen kann:
%1

Soll die Datei im Format UTF-8 gespeichert werden, das alle Zeichen darstellt, oder sollen diese Zeichen durch &quot;?&quot; ersetzt werden?</source>
        <translation>Los datos contienen caracteres que el juego de caracteres de Windows del archivo CSV no puede representar:
%1

¿Desea guardar el archivo en formato UTF-8, que representa todos los caracteres, o sustituir estos caracteres por &quot;?&quot;?</translation>
    </message>
    <message>
        <source>Als UTF-8 speichern</source>
        <translation>Guardar como UTF-8</translation>
    </message>
    <message>
        <source>Zeichen ersetzen</source>
        <translation>Sustituir caracteres</translation>
    </message>
    <message>
        <source>Die Auswahl enthält keine Datensätze.</source>
        <translation>La selección no contiene registros.</translation>
    </message>
    <message>
        <source>Wählen Sie die Datei für den Datenexport</source>
        <translation>Seleccione el archivo para la exportación de datos</translation>
    </message>
    <message>
        <source>Export-Dateien (*.csv)</source>
        <translation>Archivos de exportación (*.csv)</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze exportiert.</source>
        <translation>Se han exportado %1 registros.</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Acceptances</name>
    <message>
        <source>Datenexport der Tabelle &apos;Abnahmen&apos;</source>
        <translation>Exportación de la tabla &apos;Recepciones&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Attendees</name>
    <message>
        <source>Datenexport der Tabelle &apos;Anwesende Personen&apos;</source>
        <translation>Exportación de la tabla &apos;Personas presentes&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Persona presente</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4AuxiliaryServices</name>
    <message>
        <source>Datenexport der Tabelle &apos;Zusatzleistungen&apos;</source>
        <translation>Exportación de la tabla &apos;Trabajos adicionales&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Concerns</name>
    <message>
        <source>Datenexport der Tabelle &apos;Bedenkenanmeldungen&apos;</source>
        <translation>Exportación de la tabla &apos;Comunicaciones de reservas&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Deficiencies</name>
    <message>
        <source>Datenexport der Tabelle &apos;Mängel&apos;</source>
        <translation>Exportación de la tabla &apos;Defectos&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre de la estancia</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de estancia</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Subsanación</translation>
    </message>
    <message>
        <source>Bilderanzahl</source>
        <translation>Número de imágenes</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Delays</name>
    <message>
        <source>Datenexport der Tabelle &apos;Verzüge&apos;</source>
        <translation>Exportación de la tabla &apos;Retrasos&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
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
        <source>Aufarbeitung</source>
        <translation>Recuperación</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Deliveries</name>
    <message>
        <source>Datenexport der Tabelle &apos;Pläne und Dokumente&apos;</source>
        <translation>Exportación de la tabla &apos;Planos y documentos&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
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
        <source>Eingegangen bei</source>
        <translation>Recibido por</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Directives</name>
    <message>
        <source>Datenexport der Tabelle &apos;Weisungen&apos;</source>
        <translation>Exportación de la tabla &apos;Instrucciones&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Equipment</name>
    <message>
        <source>Datenexport der Tabelle &apos;Geräte und Maschinen&apos;</source>
        <translation>Exportación de la tabla &apos;Equipos y máquinas&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Zona de uso</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Retirada</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Motivos de la parada</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Material</name>
    <message>
        <source>Datenexport der Tabelle &apos;Baustoffe&apos;</source>
        <translation>Exportación de la tabla &apos;Materiales&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Secuencia de trabajo</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Measures</name>
    <message>
        <source>Datenexport der Tabelle &apos;Wichtige Baumaßnahmen&apos;</source>
        <translation>Exportación de la tabla &apos;Medidas de obra importantes&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>Desde (hora)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>Hasta (hora)</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4Obstructions</name>
    <message>
        <source>Datenexport der Tabelle &apos;Behinderungen&apos;</source>
        <translation>Exportación de la tabla &apos;Impedimentos&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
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
        <source>Beseitigung</source>
        <translation>Subsanación</translation>
    </message>
</context>
<context>
    <name>KAVCDataExport4TelephoneNotices</name>
    <message>
        <source>Datenexport der Tabelle &apos;Telefonnotizen&apos;</source>
        <translation>Exportación de la tabla &apos;Notas telefónicas&apos;</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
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
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>KAVCDataExportDialog</name>
    <message>
        <source>Abnahmen</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Abnahmen.csv</source>
        <translation>Recepciones.csv</translation>
    </message>
    <message>
        <source>Anwesende Personen</source>
        <translation>Personas presentes</translation>
    </message>
    <message>
        <source>Anwesende Personen.csv</source>
        <translation>Personas presentes.csv</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Mängel.csv</source>
        <translation>Defectos.csv</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Verzüge.csv</source>
        <translation>Retrasos.csv</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Behinderungen.csv</source>
        <translation>Impedimentos.csv</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Medidas de obra importantes</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen.csv</source>
        <translation>Medidas de obra importantes.csv</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Weisungen.csv</source>
        <translation>Instrucciones.csv</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Trabajos adicionales</translation>
    </message>
    <message>
        <source>Zusatzleistungen.csv</source>
        <translation>Trabajos adicionales.csv</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Notas telefónicas</translation>
    </message>
    <message>
        <source>Telefonnotizen.csv</source>
        <translation>Notas telefónicas.csv</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Comunicaciones de reservas</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen.csv</source>
        <translation>Comunicaciones de reservas.csv</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Baustoffe.csv</source>
        <translation>Materiales.csv</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Pläne und Dokumente.csv</source>
        <translation>Planos y documentos.csv</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y máquinas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen.csv</source>
        <translation>Equipos y máquinas.csv</translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Exportar tablas</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Selección de datos</translation>
    </message>
    <message>
        <source>Daten aus aktuellem Baubericht</source>
        <translation>Datos del informe actual</translation>
    </message>
    <message>
        <source>Daten aller Bauberichte</source>
        <translation>Datos de todos los informes</translation>
    </message>
    <message>
        <source>Nur Daten der Firma</source>
        <translation>Solo datos de la empresa</translation>
    </message>
    <message>
        <source>Daten ohne Firmenzuordnung</source>
        <translation>Datos sin empresa asignada</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>Tabelle für den Export auswählen</source>
        <translation>Seleccione la tabla para exportar</translation>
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
        <source>Sortierung</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>Por nombre de empresa</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descendente</translation>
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
        <source>Auswahl umkehren</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Empresas</translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Por fecha de registro</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>Por fecha de subsanación</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>Por fecha de recuperación</translation>
    </message>
    <message>
        <source>Die Liste der Firmen konnte nicht gelesen werden.</source>
        <translation>No se ha podido leer la lista de empresas.</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>¡No ha seleccionado ninguna empresa!</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Sie haben eine ungültigen Wert eingegeben.</source>
        <translation>Ha introducido un valor no válido.</translation>
    </message>
    <message>
        <source>Die Pausen dürfen nicht länger als die Arbeitszeit sein.</source>
        <translation>Las pausas no pueden ser más largas que el tiempo de trabajo.</translation>
    </message>
    <message>
        <source>Der Stillstand darf nicht länger als die Einsatzzeit sein.</source>
        <translation>El tiempo de parada no puede ser más largo que el tiempo de uso.</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Tabla de defectos</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.
Bitte ändern Sie die Beschreibung.</source>
        <translation>Ya existe un defecto con esta descripción.
Cambie la descripción.</translation>
    </message>
</context>
<context>
    <name>KAVCloudCommands</name>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation>Ha activado la sincronización con un dispositivo móvil para un documento cuya estructura se ha ampliado.
¡Para garantizar una sincronización sin errores, debe instalar la versión más reciente de la aplicación Ostrano en el dispositivo móvil!
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für keine Datei eingeschaltet.</source>
        <translation>La sincronización automática no está activada para ningún archivo.</translation>
    </message>
    <message>
        <source>Sie können ein neues Ostrand von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Ostranddatei (.qk2), die Sie mit der App in die Cloud hochgeladen haben (Import-Export-Modus).

</source>
        <translation>Puede sincronizar un nuevo Ostrano de otro dispositivo de dos maneras:

1. Elige el archivo Ostrano (.qk2) que subió a la nube con la aplicación (modo de importación y exportación).

</translation>
    </message>
    <message>
        <source>2. Sie wählen die Austauschdatei (.qkz), die Sie aus der App per Cloud exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Ostrand mit den vorhandenen Inhalten erstellt und für künftige automatische Synchronisationen angemeldet.</source>
        <translation>2. Elige el archivo de intercambio (.qkz) que exportó desde la aplicación a través de la nube (modo de exportación de informes).

En ambos casos se crea en este ordenador un nuevo Ostrano con los contenidos existentes y se registra para futuras sincronizaciones automáticas.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2 *.qkz)</source>
        <translation>Ostrano (*.qk2 *.qkz)</translation>
    </message>
    <message>
        <source>Cloud Fehler</source>
        <translation>Error de la nube</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei aus dem Cloud-Ordner %1 wählen.
Der Vorgang wird abgebrochen.</source>
        <translation>Debe elegir un archivo de la carpeta de la nube %1.
Se cancela la operación.</translation>
    </message>
    <message>
        <source>Cloud ändern</source>
        <translation>Cambiar nube</translation>
    </message>
    <message>
        <source>%1 wird jetzt als Cloud verwendet.
Sie können die automatische Synchronisation für Ihre Rarovoriv über &apos;Synchronisation-&gt;Automatisch&apos; einschalten.
</source>
        <translation>%1 se utiliza ahora como nube.
Puede activar la sincronización automática para sus diarios a través de &apos;Sincronización-&gt;Automática&apos;.
</translation>
    </message>
</context>
<context>
    <name>KAVCloudFolders</name>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Sie haben noch keine Cloud für die automatische Synchronisation ausgewählt.
Sie wählen eine Cloud aus, indem Sie im Hauptfenster-Menü auf &apos;Synchronisation-&gt;Automatisch-&gt;Cloud auswählen&apos; klicken.
</source>
        <translation>Todavía no ha elegido ninguna nube para la sincronización automática.
Puede elegir una nube haciendo clic en &apos;Sincronización-&gt;Automática-&gt;Elegir nube&apos; en el menú de la ventana principal.
</translation>
    </message>
    <message>
        <source>Der Cloud-Ordner %1 exisitert nicht.
Automatische Synchronisation ist nicht möglich.
</source>
        <translation>La carpeta de la nube %1 no existe.
La sincronización automática no es posible.
</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Error de Dropbox</translation>
    </message>
    <message>
        <source>Ihr Dropbox-Ordner konnte nicht ermiittelt werden.
Installieren Sie die Dropbox-Software erneut. Falls der Fehler dadurch nicht behoben wird, wenden Sie sich an den Support.</source>
        <translation>No se ha podido determinar su carpeta de Dropbox.
Vuelva a instalar el software de Dropbox. Si con ello no se soluciona el error, póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Google Drive Fehler</source>
        <translation>Error de Google Drive</translation>
    </message>
    <message>
        <source>Der Google Drive Unterordner %1 konnte nicht angelegt werden. Überprüfen Sie Ihre Schreibrechte auf den Ordner %2.
Die automatische Synchronisation ist nicht möglich.</source>
        <translation>No se ha podido crear la subcarpeta de Google Drive %1. Compruebe sus permisos de escritura en la carpeta %2.
La sincronización automática no es posible.</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>El archivo %1 %2</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Error de autorización de Dropbox</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Tarvelo-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>No se ha realizado la autorización de Dropbox del software Tarvelo.
Se cancela el proceso.</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Tarvelo-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>La autorización de Dropbox del software Tarvelo se ha cancelado con el siguiente error: 

Error: %1 - %2</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorización de Dropbox</translation>
    </message>
    <message>
        <source>Warte auf den Dropbox-Unterordner ...</source>
        <translation>Esperando la subcarpeta de Dropbox ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Tarvelo-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>No se puede activar la sincronización para este documento,
ya que la subcarpeta de Dropbox para el intercambio de los archivos de Tarvelo aún no
existe en su carpeta de Dropbox.

Repita el proceso en cuanto el software de Dropbox haya actualizado su carpeta de Dropbox.</translation>
    </message>
    <message>
        <source>Der Cloud-Ordner %1 fehlt: neu verbinden?
Zum Verbinden wird Ihr Internet-Browser mit der Dropbox-Autorisierung geöffnet.
Fehlt der Ordner nur kurz (etwa während die Dropbox-Software startet), wählen Sie &quot;Abbrechen&quot; und versuchen Sie es später erneut.</source>
        <translation>Falta la carpeta de la nube %1: ¿volver a conectar?
Para conectar se abrirá su navegador web con la autorización de Dropbox.
Si la carpeta falta solo un momento (por ejemplo, mientras se inicia el software de Dropbox), elija &quot;Cancelar&quot; y vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Neu verbinden</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um über Dropbox synchronisieren zu können, müssen Sie sich auf </source>
        <translation>¡No se ha encontrado ninguna carpeta de Dropbox en su sistema!
Para sincronizar a través de Dropbox, debe registrarse en </translation>
    </message>
    <message>
        <source> registrieren und die Dropbox-Software installieren.
</source>
        <translation> y instalar el software de Dropbox.
</translation>
    </message>
    <message>
        <source>Dropbox Software herunterladen</source>
        <translation>Descargar el software de Dropbox</translation>
    </message>
    <message>
        <source>Der Google Drive Ordner auf Ihrem System konnte nicht ermittelt werden.
Um über Google Drive synchronisieren zu können, müssen Sie sich ein Google Drive Konto erstellen und die Google Drive Software &apos;Backup and Sync&apos; auf Ihrem Computer installieren.</source>
        <translation>No se ha podido determinar la carpeta de Google Drive en su sistema.
Para sincronizar a través de Google Drive, debe crear una cuenta de Google Drive e instalar el software de Google Drive &apos;Backup and Sync&apos; en su ordenador.</translation>
    </message>
    <message>
        <source>Google Drive Software herunterladen</source>
        <translation>Descargar el software de Google Drive</translation>
    </message>
</context>
<context>
    <name>KAVCloudSelectDialog</name>
    <message>
        <source>Cloud ändern</source>
        <translation>Cambiar nube</translation>
    </message>
    <message>
        <source>Cloud wählen</source>
        <translation>Elegir nube</translation>
    </message>
    <message>
        <source>Wählen Sie die Cloud für die automatische Synchronisation:</source>
        <translation>Elija la nube para la sincronización automática:</translation>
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
        <source>Sie haben keine Cloud ausgewählt.
</source>
        <translation>No ha elegido ninguna nube.
</translation>
    </message>
    <message>
        <source>%1 kann nicht als Cloud verwendet werden, da der %1 Ordner nicht gefunden werden konnte.
Installieren Sie die %1 Software auf Ihrem PC.
</source>
        <translation>%1 no se puede utilizar como nube, ya que no se ha encontrado la carpeta de %1.
Instale el software de %1 en su PC.
</translation>
    </message>
    <message>
        <source>%1 kann nicht als Cloud verwendet werden, da der %1 Ordner %2 nicht gefunden werden konnte.
Installieren Sie die %1 Software auf Ihrem PC.
</source>
        <translation>%1 no se puede utilizar como nube, ya que no se ha encontrado la carpeta de %1 %2.
Instale el software de %1 en su PC.
</translation>
    </message>
    <message>
        <source>Sie haben die Cloud für die automatische Synchronisation geändert.
Diese Änderung gilt für ALLE Dateien, die automatisch synchronisiert werden.
Die Dateien werden in die gewählte Cloud verschoben und stehen anschließend zur Synchronisation über %1 zur Verfügung.

Wichtig:
Sie müssen alle an der automatischen Synchronisation beteiligten Geräte auf die Cloud %1 umstellen!
</source>
        <translation>Ha cambiado la nube para la sincronización automática.
Este cambio se aplica a TODOS los archivos que se sincronizan automáticamente.
Los archivos se mueven a la nube elegida y después están disponibles para la sincronización a través de %1.

Importante:
¡Debe cambiar todos los dispositivos que participan en la sincronización automática a la nube %1!
</translation>
    </message>
    <message>
        <source>Cloud wechseln</source>
        <translation>Cambiar de nube</translation>
    </message>
    <message>
        <source>Der %1 Ordner wurde nicht gefunden.
Die %1 Dateien können daher nicht in den %2 Ordner verschoben werden.
</source>
        <translation>No se ha encontrado la carpeta de %1.
Por ello, los archivos de %1 no se pueden mover a la carpeta de %2.
</translation>
    </message>
    <message>
        <source>%1 ist jetzt als Cloud für die automatische Synchronisation eingerichtet.</source>
        <translation>%1 está configurado ahora como nube para la sincronización automática.</translation>
    </message>
</context>
<context>
    <name>KAVCompanyDialog</name>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Añadir persona que interviene en la obra</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Añadir persona que interviene / empresa constructora</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Añadir gremio / empresa constructora</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Gremio:</translation>
    </message>
</context>
<context>
    <name>KAVCompanyDialogClass</name>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Añadir gremio / empresa constructora</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Añadir persona que interviene en la obra</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Añadir gremio/empresa constructora</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Gremio:</translation>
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
    <name>KAVCompanyImportOvxDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que intervienen en la obra</translation>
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
        <source>Gewerke/Baufirmen</source>
        <translation>Gremios/empresas constructoras</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Iniciar la importación</translation>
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
        <source>Firmen-Import</source>
        <translation>Importación de empresas</translation>
    </message>
    <message>
        <source>Das Ostrand wird gerade von %1 auf %2 bearbeitet. Importiert werden die Adressen, die zuletzt darin gespeichert wurden.
Fortsetzen?</source>
        <translation>%1 está editando el Ostrano en %2. Se importarán las direcciones guardadas en último lugar.
¿Continuar?</translation>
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
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>La lista de empresas de la base de datos de importación está vacía.</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Falta la tabla company</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Tabla company no válida</translation>
    </message>
    <message>
        <source>Die Firmen konnten nicht aus der Datei gelesen werden.</source>
        <translation>No se pudieron leer las empresas del archivo.</translation>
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
        <translation>Ciudad</translation>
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
</context>
<context>
    <name>KAVCompanyImportSelectDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Destino de la importación</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que intervienen en la obra</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Añadir las direcciones importadas a la lista de personas que intervienen en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Añadir las direcciones importadas a la lista de gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Ambas listas (asignación manual)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>Asigne en la tabla los campos del archivo de importación a los campos de la lista de empresas.</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: </source>
        <translation>Registro mostrado del archivo de importación: </translation>
    </message>
    <message>
        <source>|&lt;&lt;</source>
        <translation>|&lt;&lt;</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Iniciar la importación</translation>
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
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Registro mostrado del archivo de importación: %1</translation>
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
        <source>nicht zuordnen</source>
        <translation>no asignar</translation>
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
        <translation>Ciudad</translation>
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
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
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
</context>
<context>
    <name>KAVCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Das Ostrand verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>El Ostrano gestiona las direcciones en dos listas separadas: una lista de gremios para las empresas constructoras ejecutantes y una lista de intervinientes para los demás participantes. Al importar debe decidir en qué lista se importan las nuevas entradas.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Seleccionar todas las direcciones: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que intervienen en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Iniciar la importación</translation>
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
        <source>nicht importieren</source>
        <translation>no importar</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Persona que interviene en la obra</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Gremio/empresa constructora</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tipo/gremio</translation>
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
        <translation>Ciudad</translation>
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
        <source>Import-Ziel</source>
        <translation>Destino de la importación</translation>
    </message>
    <message>
        <source>Die Firmen wurden nicht importiert.</source>
        <translation>Las empresas no se han importado.</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Importación de direcciones</translation>
    </message>
</context>
<context>
    <name>KAVCompanyListImport</name>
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
    <name>KAVCompleterSync</name>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Error al sincronizar los textos de autocompletado</translation>
    </message>
    <message>
        <source>Die Datei %1</source>
        <translation>El archivo %1</translation>
    </message>
    <message>
        <source>Die Austausch-Datei für Autovervollständigen-Texte
%1
konnte nicht geschrieben werden.
%2</source>
        <translation>No se ha podido escribir el archivo de intercambio de los textos de autocompletado
%1
%2</translation>
    </message>
    <message>
        <source>Die Austausch-Datei für Autovervollständigen-Texte
%1
konnte nicht gelöscht werden.
%2</source>
        <translation>No se ha podido eliminar el archivo de intercambio de los textos de autocompletado
%1
%2</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Error al leer el archivo de intercambio de los textos de autocompletado
%1:
%2

No se han podido sincronizar los textos de autocompletado.</translation>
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
    <name>KAVDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Seleccionar fecha</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <comment>Lang-Format zum Generieren eines Datum-Strings</comment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>d.M.yy</source>
        <comment>Kurz-Format zum Parsen eines Datum-Strings</comment>
        <translation>d/M/yy</translation>
    </message>
    <message>
        <source>d.M.yyyy</source>
        <comment>Lang-Format zum Parsen eines Datum-Strings</comment>
        <translation>d/M/yyyy</translation>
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
    <name>KAVDeficiencyAssignDialog</name>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Asignar imágenes a un defecto</translation>
    </message>
    <message>
        <source>
Sie können die importierten Bilder einem Mangel zuordnen.
Wählen Sie dazu einen Mangel aus der Liste und klicken Sie auf &apos;Bilder dem Mangel zuordnen&apos;.
Klicken Sie auf &apos;Abbrechen&apos;, um die importierten Bilder keinem Mangel zuzuordnen.
</source>
        <translation>
Puede asignar las imágenes importadas a un defecto.
Para ello, elija un defecto de la lista y haga clic en &apos;Asignar imágenes al defecto&apos;.
Haga clic en &apos;Cancelar&apos; para no asignar las imágenes importadas a ningún defecto.
</translation>
    </message>
    <message>
        <source>
Wählen Sie den Mangel aus, dem die Bilder zugeordnet werden sollen.
</source>
        <translation>
Elija el defecto al que se asignarán las imágenes.
</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Bilder dem Mangel zuordnen</source>
        <translation>Asignar imágenes al defecto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Mängel im Bericht:</source>
        <translation>Defectos del informe:</translation>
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
Anzahl Bilder: </source>
        <translation>
Número de imágenes: </translation>
    </message>
</context>
<context>
    <name>KAVDocument</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Die temporäre Datei konnte nicht angelegt werden.</source>
        <translation>No se ha podido crear el archivo temporal.</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>error interno</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Error al inicializar la base de datos.</translation>
    </message>
    <message>
        <source>Neues Ostrand</source>
        <translation>Nuevo Ostrano</translation>
    </message>
    <message>
        <source>Tarvelo</source>
        <translation>Tarvelo</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrano</translation>
    </message>
    <message>
        <source>www.tarvelo.de</source>
        <translation>www.tarvelo.de</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Promotor</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Dirección de obra</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Arquitecto</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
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
        <translation>N.º de estancia</translation>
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
        <translation>PP-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>BC-001</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.
Der letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.</source>
        <translation>La última edición del archivo Ostrano no se cerró correctamente.
Se abre el último estado de edición. Guarde el archivo si desea conservar este estado.</translation>
    </message>
    <message>
        <source>Die Datei
%1
ist kein Ostrand-Bautagebuch und kann nicht geöffnet werden.</source>
        <translation>El archivo
%1
no es un diario de obra Ostrano y no se puede abrir.</translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
</source>
        <translation>La estructura interna de la base de datos está dañada.
¡Si sigue trabajando con esta base de datos, puede perder datos!
</translation>
    </message>
    <message>
        <source>Es existieren keine Backup-Dateien. </source>
        <translation>No existen copias de seguridad. </translation>
    </message>
    <message>
        <source>Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
Ansonsten öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser Datei weiter.</source>
        <translation>Si dispone de copias de seguridad de este archivo, restáurelas.
De lo contrario, abra el archivo dañado, copie los datos maestros en un archivo nuevo y siga trabajando con ese archivo.</translation>
    </message>
    <message>
        <source>Die Backup-Dateien sind ebenfalls beschädigt. </source>
        <translation>Las copias de seguridad también están dañadas. </translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zur Bearbeitung eines Bautagebuchs und kann nicht als Ziel zum Speichern gewählt werden.</source>
        <translation>El archivo
%1
pertenece a la edición de un diario de obra y no puede elegirse como destino para guardar.</translation>
    </message>
    <message>
        <source>Die nicht abgeschlossene Bearbeitung des Bautagebuchs von
User: %1
Computer: %2
wurde unter
%3
gesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.</source>
        <translation>La edición no terminada del diario de obra de
Usuario: %1
Ordenador: %2
se ha guardado en
%3
El archivo se abre en el último estado guardado.</translation>
    </message>
    <message>
        <source>Unter diesem Namen steht bereits eine Datei.</source>
        <translation>Ya existe un archivo con este nombre.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die angehängten Dokumente der nicht abgeschlossenen Bearbeitung konnten nicht unter
%1
gesichert werden.</source>
        <translation>No se han podido guardar los documentos adjuntos de la edición no terminada en
%1</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Falta la tabla %1</translation>
    </message>
    <message>
        <source>Der Ordner für die Bilddateien des Dokuments konnte nicht angelegt werden.
Bilder können nicht als Dateien bereitgestellt werden.</source>
        <translation>No se ha podido crear la carpeta para los archivos de imagen del documento.
Las imágenes no pueden facilitarse como archivos.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Advertencia de archivo</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
Si guarda el documento, se guardará en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>El proyecto de ejemplo no se puede guardar.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Si guarda ahora el documento, se guardará en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

¿Continuar?</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.</source>
        <translation>Se han eliminado varias imágenes.</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.</source>
        <translation>Se han eliminado varios dictados.</translation>
    </message>
    <message>
        <source>

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>

La eliminación de datos fragmenta el archivo de la base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo.
Este proceso puede reducir el tamaño del archivo, en ocasiones considerablemente.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Dokumente Datenbank.</source>
        <translation>Error al copiar la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.</source>
        <translation>No se ha podido eliminar el archivo
%1</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Lista de direcciones</translation>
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
        <translation>Ciudad</translation>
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
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>CCO</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tipo/gremio</translation>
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
        <source>Anwesende Person</source>
        <translation>Persona presente</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Jornada</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Horas-hombre</translation>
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
        <source>Pausen</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>Desde (hora)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>Hasta (hora)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Secuencia de trabajo</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Recibido por</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Zona de uso</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Retirada</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Motivos de la parada</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Subsanación</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Descripción del defecto</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank konnte nicht geändert werden.</source>
        <translation>No se pudo modificar la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de base de datos de documentos</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-DB</source>
        <translation>Error de base de datos de documentos</translation>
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
        <translation>¡No se ha podido crear la carpeta %1 
para guardar la configuración!</translation>
    </message>
</context>
<context>
    <name>KAVDocumentImages</name>
    <message>
        <source>Das Bild ließ sich nicht als JPEG speichern.</source>
        <translation>No se ha podido guardar la imagen como JPEG.</translation>
    </message>
</context>
<context>
    <name>KAVDocumentModels</name>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Número de informe de obra no válido </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>No puede crear un informe de obra con un número superior a 99999.
Reduzca el número de informe más alto o cree un archivo nuevo.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>¡El número %1 ya está asignado en el archivo anterior %2!
¿Asignar el número de todos modos?</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>Nueva lista de direcciones</translation>
    </message>
    <message>
        <source>Die Anweisung konnte nicht vorbereitet werden.</source>
        <translation>No se pudo preparar la instrucción.</translation>
    </message>
    <message>
        <source>Unbekannte Tabelle.</source>
        <translation>Tabla desconocida.</translation>
    </message>
    <message>
        <source>Unbekannte Spalte %1.</source>
        <translation>Columna %1 desconocida.</translation>
    </message>
    <message>
        <source>Für die neue Zeile konnte keine Id vergeben werden.</source>
        <translation>No se ha podido asignar un identificador a la nueva fila.</translation>
    </message>
    <message>
        <source>Nichts zu schreiben.</source>
        <translation>Nada que escribir.</translation>
    </message>
    <message>
        <source>Die Zeile %1 der Tabelle %2 gibt es nicht.</source>
        <translation>La fila %1 de la tabla %2 no existe.</translation>
    </message>
</context>
<context>
    <name>KAVDocumentTransactions</name>
    <message>
        <source>Die Änderungen konnten nicht in die Datei geschrieben werden.</source>
        <translation>No se han podido escribir los cambios en el archivo.</translation>
    </message>
    <message>
        <source>Ein Schritt der Bearbeitung ist fehlgeschlagen.</source>
        <translation>Ha fallado un paso de la edición.</translation>
    </message>
</context>
<context>
    <name>KAVDocumentUpgrade</name>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Falta la tabla %1</translation>
    </message>
    <message>
        <source>Tabelle %1: Spalte %2 fehlt</source>
        <translation>Tabla %1: falta la columna %2</translation>
    </message>
    <message>
        <source>Das Dokument konnte nicht in das aktuelle Dateiformat umgestellt werden.</source>
        <translation>El documento no se pudo convertir al formato de archivo actual.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
Ahora se amplía la estructura del documento.

Si guarda el documento, se guardará en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

Para este documento está activada la sincronización con un dispositivo móvil.
Para garantizar una sincronización sin errores, ¡debe instalar la versión más reciente de la app Ostrano en el dispositivo móvil!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
Ahora se amplía la estructura del documento.

Si guarda el documento, se guardará en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

Si desea sincronizar el documento con un dispositivo móvil, ¡debe instalar la versión más reciente de la app Ostrano en el dispositivo móvil!
</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Advertencia de archivo</translation>
    </message>
    <message>
        <source>Die Daten des Dokuments konnten nicht berichtigt werden.</source>
        <translation>No se pudieron corregir los datos del documento.</translation>
    </message>
</context>
<context>
    <name>KAVDropboxAuthorizationDialog</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorización de Dropbox</translation>
    </message>
    <message>
        <source>Sie müssen die Tarvelo-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Anschließend erhalten Sie einen Code.
Kopieren Sie diesen Code in das Eingabefeld unten und klicken Sie auf &apos;Autorisierung abschließen&apos;.

Dropbox wird dann einen Unterordner für den Austausch der Tarvelo-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.
</source>
        <translation>Debe autorizar una vez el software Tarvelo para su Dropbox.
Ahora se abrirá su navegador de Internet y se le pedirá que autorice el software.
A continuación recibirá un código.
Copie este código en el campo de abajo y haga clic en &apos;Completar la autorización&apos;.

Dropbox creará entonces una subcarpeta para el intercambio de los archivos de Tarvelo
con un dispositivo móvil (smartphone, tableta, portátil).
</translation>
    </message>
    <message>
        <source>Dropbox-Code hier eingeben:</source>
        <translation>Introduzca aquí el código de Dropbox:</translation>
    </message>
    <message>
        <source>Autorisierung abschließen</source>
        <translation>Completar la autorización</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sie haben keinen Autorisierungs-Code eingegeben!</source>
        <translation>¡No ha introducido ningún código de autorización!</translation>
    </message>
</context>
<context>
    <name>KAVDropboxClient</name>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorización de Dropbox</translation>
    </message>
    <message>
        <source>Warte auf die Antwort von Dropbox ...</source>
        <translation>Esperando la respuesta de Dropbox ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
        <translation>Asignar número</translation>
    </message>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Introduzca el nuevo número de informe de obra</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Índice (opcional):</translation>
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
        <translation>Asignar número</translation>
    </message>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Asigne aquí un nuevo número de informe de obra, si lo desea.</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Índice (opcional):</translation>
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
    <name>KAVEntrySelectorWidget4Audio</name>
    <message>
        <source>Die Diktate der gewählten Berichte konnten nicht bearbeitet werden.</source>
        <translation>No se pudieron procesar los dictados de los informes elegidos.</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionar dictados</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Seleccione los informes de obra cuyos dictados desea exportar / eliminar.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Parte diario de obra actual</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los partes diarios de obra</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Determinados partes diarios de obra (n.º de parte):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>solo dictados terminados</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Exportar dictados</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>exportar los dictados seleccionados en formato mp3</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Eliminar dictados</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>eliminar los dictados seleccionados</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Avance_dictado</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>¡No ha seleccionado ningún parte diario de obra!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Seleccionar carpeta de exportación</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>Ya existe un archivo
%1
en la carpeta de destino.
¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error al exportar el archivo
%1</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>Se han exportado %1 dictados.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>Se han eliminado %1 dictados.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>Se han eliminado %1 dictados.

La eliminación de datos fragmenta el archivo de la base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo.
Este proceso puede reducir el tamaño del archivo, en ocasiones considerablemente.
Al depurar la base de datos se guardan sus cambios.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KAVEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Seleccionar partes diarios de obra</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los partes diarios de obra:</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Parte diario de obra actual</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los partes diarios de obra</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Todos los partes diarios de obra cerrados</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Todos los borradores</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Determinados partes diarios de obra (n.º de parte):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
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
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KAVEntryWidget</name>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>Una vez cerrado el informe, ya no podrá modificarlo.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El informe contiene un dictado pendiente. Este dictado se eliminará al cerrar el informe.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El informe contiene un dictado terminado. Este dictado se eliminará al cerrar el informe.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El informe contiene un dictado. Este dictado se eliminará al cerrar el informe.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> ¿Continuar?</translation>
    </message>
    <message>
        <source>Der Zustand des Diktats konnte nicht gelesen werden.</source>
        <translation>No se pudo leer el estado del dictado.</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Cerrar informe</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht abgeschlossen werden.</source>
        <translation>No se ha podido cerrar el informe.</translation>
    </message>
    <message>
        <source>Die Änderungen konnten nicht in die Datei geschrieben werden.</source>
        <translation>No se han podido escribir los cambios en el archivo.</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Eliminar informe</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>¡No puede eliminar un informe cerrado!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>¿Desea realmente eliminar el informe?</translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation>Cambiar autor</translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht abgeschlossen ist.</source>
        <translation>No puede cambiar el autor del informe %1 porque el informe está cerrado.</translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht auf einem mobilen Gerät erstellt wurde.</source>
        <translation>No puede cambiar el autor del informe %1 porque el informe se creó en un dispositivo móvil.</translation>
    </message>
    <message>
        <source>Autor des Berichts ändern</source>
        <translation>Cambiar el autor del informe</translation>
    </message>
    <message>
        <source>Ändern Sie hier den Autor des Berichts %1.</source>
        <translation>Cambie aquí el autor del informe %1.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Der Autor des Berichts konnte nicht geändert werden.</source>
        <translation>No se ha podido cambiar el autor del informe.</translation>
    </message>
    <message>
        <source>Geben Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors ein. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation>Introduzca aquí el ID de usuario (máx. 2 caracteres) del autor actual. El ID de usuario se introduce automáticamente en los informes nuevos.</translation>
    </message>
    <message>
        <source>Ändern Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation>Cambie aquí el ID de usuario (máx. 2 caracteres) del autor actual. El ID de usuario se introduce automáticamente en los informes nuevos.</translation>
    </message>
    <message>
        <source>Benutzer-ID ändern</source>
        <translation>Cambiar ID de usuario</translation>
    </message>
    <message>
        <source>Benutzer-ID:</source>
        <translation>ID de usuario:</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>¡El número %1 ya está asignado!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>¡El número %1 ya está asignado en el archivo anterior %2!
¿Asignar el número de todos modos?</translation>
    </message>
    <message>
        <source>Der neue Bericht konnte nicht angelegt werden.</source>
        <translation>No se ha podido crear el informe nuevo.</translation>
    </message>
    <message>
        <source>Der neue Bericht konnte nicht eingefügt werden.</source>
        <translation>No se ha podido insertar el informe nuevo.</translation>
    </message>
    <message>
        <source>Die Nummer des Berichts konnte nicht geändert werden.</source>
        <translation>No se ha podido cambiar el número del informe.</translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Tiempo nubosidad</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Tiempo precipitación</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Tiempo viento</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Intervenciones</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar el informe.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>¿Desea realmente descartar los cambios?</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Dictado sobre el avance</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (informe de obra %1)</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>No se ha podido inicializar el reproductor de audio.</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Synchronisieren gespeichert!
Synchronisieren fortsetzen?</source>
        <translation>¡El archivo se guardará antes de sincronizar!
¿Continuar con la sincronización?</translation>
    </message>
    <message>
        <source>Es liegen keine Importdateien vor.</source>
        <translation>No hay archivos de importación.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Proyecto: %0, informe de obra %1 del %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Proyecto: %0, informe de obra %1 del %2&lt;br&gt;Informe elaborado por: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ningún informe seleccionado.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>Fendrix Projekt (*.fxp)</source>
        <translation>Proyecto Fendrix (*.fxp)</translation>
    </message>
    <message>
        <source>Datei erstellen</source>
        <translation>Crear archivo</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Sie können das aktuelle Dokument nicht mit dem ausgewählten Fendrix Projekt verbinden, da dieses Projekt bereits mit einem anderen Ostrand verbunden ist.
Ein Wechsel dieser Verbindung ist nicht möglich, da dies zu einem inkonsistenten Datenbestand in dem Fendrix Projekt führen würde.</source>
        <translation>No puede conectar el documento actual con el proyecto Fendrix seleccionado, porque este proyecto ya está conectado con otro Ostrano.
No es posible cambiar esta conexión, porque los datos del proyecto Fendrix quedarían incoherentes.</translation>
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

Si ha cambiado el nombre del archivo Ostrano o lo ha movido a otra carpeta, proceda del siguiente modo:
1. Inicie Fendrix desde el icono del escritorio.
2. Abra el proyecto Fendrix %1.
3. Inicie la importación de Ostrano.
4. Seleccione el archivo Ostrano renombrado/movido.
5. Guarde el proyecto Fendrix.
6. Vuelva a hacer clic en &apos;Tarvelo Fendrix&apos;</translation>
    </message>
    <message>
        <source>Fendrix-Projektdatei wählen</source>
        <translation>Elegir archivo de proyecto Fendrix</translation>
    </message>
    <message>
        <source>&lt;p&gt;Es wurde keine Installation der Tarvelo Fendrix Software gefunden.&lt;/p&gt;&lt;p&gt;Bitte installieren Sie die Tarvelo Fendrix Software.&lt;br&gt;Sie können die Software &lt;a href=&quot;https://www.tarvelo.example/fendrix&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;hier&lt;/span&gt;&lt;/a&gt; als Freeware herunterladen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se ha encontrado ninguna instalación del software Tarvelo Fendrix.&lt;/p&gt;&lt;p&gt;Instale el software Tarvelo Fendrix.&lt;br&gt;Puede descargar el software gratuitamente &lt;a href=&quot;https://www.tarvelo.example/fendrix&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#0000ff;&quot;&gt;aquí&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert nicht.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>Das Fendrix Projekt konnte nicht geöffnet werden.
</source>
        <translation>No se ha podido abrir el proyecto Fendrix.
</translation>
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
        <source>Datenbank in Bearbeitung</source>
        <translation>Base de datos en edición</translation>
    </message>
    <message>
        <source>

Das Fendrix Programm, das die Datei geöffnet hat, läuft nicht mehr.
Soll der Fendrix trotzdem gestartet werden?</source>
        <translation>

El programa Fendrix que abrió el archivo ya no se está ejecutando.
¿Desea iniciar Fendrix de todos modos?</translation>
    </message>
    <message>
        <source>Trotzdem starten</source>
        <translation>Iniciar de todos modos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Das Starten des Tarvelo Fendrixs ist für das Musterprojekt nicht möglich.</source>
        <translation>No es posible iniciar Tarvelo Fendrix para el proyecto de muestra.</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, bevor Sie eine Verbindung zum Tarvelo Fendrix erstellen.</source>
        <translation>El documento todavía no se ha guardado.
Debe guardar el documento antes de conectarlo con Tarvelo Fendrix.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrano (*.qk2)</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>¡No se ha encontrado el archivo del documento!</translation>
    </message>
    <message>
        <source>Zuordnung der zum Ostrand gehörigen Fendrix-Projektdatei (.fxp):
Klicken Sie auf &apos;Neues Projekt erstellen&apos;, um eine neue Fendrix-Projektdatei zu erstellen.
Klicken Sie auf &apos;Projekt zuordnen&apos;, um dem Ostrand eine bestehende Fendrix-Projektdatei zuzuordnen.
</source>
        <translation>Asignación del archivo de proyecto Fendrix (.fxp) correspondiente al Ostrano:
Haga clic en &apos;Crear proyecto nuevo&apos; para crear un nuevo archivo de proyecto Fendrix.
Haga clic en &apos;Asignar proyecto&apos; para asignar al Ostrano un archivo de proyecto Fendrix existente.
</translation>
    </message>
    <message>
        <source>Neues Projekt erstellen</source>
        <translation>Crear proyecto nuevo</translation>
    </message>
    <message>
        <source>Projekt zuordnen</source>
        <translation>Asignar proyecto</translation>
    </message>
    <message>
        <source>Dateinamen der neuen Fendrix-Projektdatei wählen</source>
        <translation>Elija el nombre del nuevo archivo de proyecto Fendrix</translation>
    </message>
    <message>
        <source>Die dem Ostrand zugeordnete Fendrix-Projektdatei %1 wurde gelöscht, umbenannt oder in einen anderen Ordner verschoben.
Falls die Fendrix-Projektdatei gelöscht wurde, klicken Sie auf &apos;Zuordnung aufheben&apos;.
Falls die Fendrix-Projektdatei umbenannt oder verschoben wurde, klicken Sie auf &apos;Projekt neu zuordnen&apos;.
Wählen Sie anschließend die Fendrix-Projektdatei aus.
</source>
        <translation>El archivo de proyecto Fendrix %1 asignado al Ostrano se ha eliminado, renombrado o movido a otra carpeta.
Si el archivo de proyecto Fendrix se ha eliminado, haga clic en &apos;Quitar asignación&apos;.
Si el archivo de proyecto Fendrix se ha renombrado o movido, haga clic en &apos;Volver a asignar proyecto&apos;.
A continuación, seleccione el archivo de proyecto Fendrix.
</translation>
    </message>
    <message>
        <source>Zuordnung aufheben</source>
        <translation>Quitar asignación</translation>
    </message>
    <message>
        <source>Projekt neu zuordnen</source>
        <translation>Volver a asignar proyecto</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imágenes de defectos</translation>
    </message>
</context>
<context>
    <name>KAVEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Parte diario de obra</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Guardar cambio</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Cerrar informe</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Estado de la obra</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Datos del día:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Fecha de la visita de obra</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Hora desde</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Inicio de la visita de obra</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>Fin de la visita de obra</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Nubosidad</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Precipitación:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Precipitación</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Humedad:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Viento:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Hora de la medición:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Hora de la medición</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Recepciones:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Empresas afectadas por una recepción</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Avance:</translation>
    </message>
    <message>
        <source>Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen</source>
        <translation>Haga clic para reproducir un dictado grabado con la app para dispositivos móviles</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Haga clic para editar fotos</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Haga clic para crear un croquis</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Introduzca aquí el avance</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Incidencias especiales:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Introduzca aquí otras incidencias</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Personas presentes:</translation>
    </message>
    <message>
        <source>Anwesende &quot;Am Bau Beteiligte&quot;</source>
        <translation>&quot;Personas que intervienen en la obra&quot; presentes</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Personal en obra:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Imprimir partes de horas del personal en obra</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Empresas presentes en la obra</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Startet den Tarvelo Fendrix, wo die Mängel in Plänen verortet und mit Status, Fristen, Prioritäten und Fotos versehen werden und verwaltet werden können.&lt;br&gt;Wenn im Fendrix der automatische Import für dieses Ostrand eingeschaltet ist, werden die Mängel automatisch exportiert und aktualisiert.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Inicia Tarvelo Fendrix, donde los defectos se ubican en los planos, se les asignan estado, plazos, prioridades y fotos, y se gestionan.&lt;br&gt;Si en Fendrix está activada la importación automática para este Ostrano, los defectos se exportan y actualizan automáticamente.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tarvelo Fendrix</source>
        <translation>Tarvelo Fendrix</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Imprimir lista de defectos</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>defectos de ejecución por empresa</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Imprimir lista de retrasos</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Empresas con retraso</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Impedimentos:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Imprimir lista de impedimentos</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Empresas afectadas por un impedimento</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Desarrollo de la obra</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Medidas de obra importantes:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Imprimir lista de medidas de obra importantes</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Introducir medidas de obra</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Imprimir lista de instrucciones</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Instrucción / requerimiento de cese</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Intervenciones en estructuras:</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Introduzca aquí las intervenciones en la estructura</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Encargos adicionales:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Imprimir lista de trabajos adicionales</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Notas telefónicas:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Acuerdo de remuneración</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Documente aquí las llamadas telefónicas</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Comunicaciones de reservas:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Otras notas:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Reservas comunicadas por empresas</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materiales:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Imprimir lista de materiales</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Introduzca aquí los materiales</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Haga clic si se han fabricado probetas</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Probetas fabricadas.</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Designación, fecha, elemento, fase de obra, requisitos y fecha de los resultados: &lt;br&gt;véase copia de la nota de obra adjunta (original en la obra).</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Entrega de planos y documentos:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Imprimir lista de planos y documentos entregados</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Introduzca aquí las entregas de planos</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y máquinas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y máquinas:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Imprimir lista de equipos y máquinas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Introduzca aquí los equipos y máquinas</translation>
    </message>
</context>
<context>
    <name>KAVExchangeCommands</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error al abrir el archivo
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>El archivo %1 no se puede importar porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Elegir archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdatei (*.qkz)</source>
        <translation>Archivo de intercambio (*.qkz)</translation>
    </message>
    <message>
        <source>Austauschdatei von externem Gerät</source>
        <translation>Archivo de intercambio de un dispositivo externo</translation>
    </message>
    <message>
        <source>Zum Importieren von Austauschdateien von externen USB-Geräten gehen Sie bitte wie folgt vor:
Kopieren Sie die Austauschdatei auf Ihre Festplatte und importieren Sie die kopierte Datei wie zuvor.
Oder schließen Sie das Programm und starten Sie den Import direkt vom USB-Gerät durch Doppelklick auf die Datei im Dateimanager Ihres Betriebssystems.
</source>
        <translation>Para importar archivos de intercambio de dispositivos USB externos, proceda de la siguiente manera:
Copie el archivo de intercambio en su disco duro e importe el archivo copiado como antes.
O cierre el programa e inicie la importación directamente desde el dispositivo USB haciendo doble clic en el archivo en el gestor de archivos de su sistema operativo.
</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Sincronización manual</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.
Soll die Ostrand-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio elegido pertenece al archivo Ostrano %1.
¿Desea abrir ahora el archivo Ostrano para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält weder Firmendaten noch Projektdaten.

</source>
        <translation>El archivo de intercambio elegido no contiene ni datos de empresas ni datos del proyecto.

</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält keine Projektdaten.

</source>
        <translation>El archivo de intercambio elegido no contiene datos del proyecto.

</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält keine Firmendaten.

</source>
        <translation>El archivo de intercambio elegido no contiene datos de empresas.

</translation>
    </message>
    <message>
        <source>Möchten Sie die Austauschdatei dennoch importieren?</source>
        <translation>¿Desea importar el archivo de intercambio de todos modos?</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Ostrand?
Oder möchten Sie ein mit der App erstelltes Ostrand erstmals importieren?</source>
        <translation>¿Pertenece esta importación a un Ostrano existente en este ordenador?
¿O desea importar por primera vez un Ostrano creado con la app?</translation>
    </message>
    <message>
        <source>Vorhandenes Ostrand auswählen</source>
        <translation>Elegir un Ostrano existente</translation>
    </message>
    <message>
        <source>Neues Ostrand von App importieren</source>
        <translation>Importar un Ostrano nuevo desde la app</translation>
    </message>
    <message>
        <source>Ostrand-Datei wählen</source>
        <translation>Elegir archivo Ostrano</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrano (*.qk2)</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>Debe elegir un archivo con el nombre %1.
¿Elegir el archivo de nuevo?
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>En el siguiente diálogo, elija la carpeta en la que desea guardar el documento.</translation>
    </message>
    <message>
        <source>Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.
Wenn Sie das Ostrand mit anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf jedem beteiligten PC aus.</source>
        <translation>Debe elegir una carpeta local fuera de la carpeta de la nube.
Si desea sincronizar el Ostrano con otros PC, realice la primera importación del Ostrano a través de la nube en cada uno de ellos.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>El archivo %1 ya existe en la carpeta elegida.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Erstellen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>La creación de la copia de seguridad
%1
 ha fallado.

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
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>desactivar la sincronización manual para este documento</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Se han cerrado informes.
Dado que cerrar informes modifica internamente los datos maestros, debe exportar manualmente los datos maestros y sincronizarlos con los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Se ha cambiado el orden de las empresas en la lista de empresas.
Si desea aplicar este cambio a los dispositivos móviles, debe exportar manualmente los datos maestros y sincronizarlos con los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Se han modificado los datos maestros del documento.
Si este cambio debe llegar a los dispositivos móviles, debe exportar manualmente los datos maestros e importarlos en los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>No es posible exportar los datos maestros del proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Das Ostrand wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>El Ostrano todavía no se ha guardado.
Debe guardar el documento antes de la exportación.</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>La exportación de datos maestros no se puede realizar para este documento,
ya que el archivo %1 está protegido contra escritura.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Para poder exportar los datos maestros, ahora debe guardarse en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

¿Continuar?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>Los datos maestros de este archivo ya se exportaron a %0.
¿Continuar con la exportación de datos maestros?</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>¡El archivo se guardará antes de exportar los datos maestros!
¿Continuar con la exportación de datos maestros?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>¡No puede exportar al archivo original!</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>¡No se ha podido crear la base de datos de exportación!</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur automatischen Synchronisation entspricht.</source>
        <translation>No es posible sincronizar el archivo %1 porque su nombre no cumple las reglas de la sincronización automática.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>El archivo de destino %1 ya está abierto.
Active la sincronización automática para importar los datos.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>El archivo de destino %1 ya está abierto y la sincronización automática está activada.
Guarde el archivo para importar los datos.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.
Für diese Ostrand-Datei ist die automatische Synchronisation bereits aktiviert.
Soll die Ostrand-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio elegido pertenece al archivo Ostrano %1.
La sincronización automática ya está activada para este archivo Ostrano.
¿Abrir ahora el archivo Ostrano para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Ostrand-Datei %1.
Für diese Ostrand-Datei ist die manuelle Synchronisation aktiviert.
Soll die Ostrand-Datei geöffnet und die automatische Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio elegido pertenece al archivo Ostrano %1.
La sincronización manual está activada para este archivo Ostrano.
¿Abrir el archivo Ostrano y activar la sincronización automática para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al abrir el documento seleccionado!</translation>
    </message>
</context>
<context>
    <name>KAVExchangeSettingsDialog</name>
    <message>
        <source>Die Einstellungen wurden nicht geladen: die Datei ist leer.</source>
        <translation>No se han cargado los ajustes: el archivo está vacío.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht geladen: der Abschnitt „%1“ fehlt, die Datei endet nach Zeile %2.</source>
        <translation>No se han cargado los ajustes: falta la sección «%1», el archivo termina después de la línea %2.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht geladen: unerwartetes Dateiende in Zeile %1.</source>
        <translation>No se han cargado los ajustes: fin de archivo inesperado en la línea %1.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht geladen: Zeile %1 enthält „%2“, erwartet wird %3.</source>
        <translation>No se han cargado los ajustes: la línea %1 contiene «%2», se espera %3.</translation>
    </message>
    <message>
        <source>eine ganze Zahl von %1 bis %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>„true“, „false“ oder eine leere Zeile</source>
        <translation>«true», «false» o una línea vacía</translation>
    </message>
    <message>
        <source>„true“ oder „false“</source>
        <translation>«true» o «false»</translation>
    </message>
    <message>
        <source>ein Datum in der Form JJJJ-MM-TT oder eine leere Zeile</source>
        <translation>una fecha con el formato AAAA-MM-DD o una línea vacía</translation>
    </message>
    <message>
        <source>einer der Sprachcodes %1</source>
        <translation>uno de los códigos de idioma %1</translation>
    </message>
    <message>
        <source>einer der Feldnamen %1</source>
        <translation>uno de los nombres de campo %1</translation>
    </message>
    <message>
        <source>Spaltenbreiten (ganze Zahlen ab 0, je von einem Leerzeichen gefolgt)</source>
        <translation>anchos de columna (números enteros desde 0, cada uno seguido de un espacio)</translation>
    </message>
    <message>
        <source>eine ganze Zahl</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>einer der Datentypen int, qlonglong, QString, bool</source>
        <translation>uno de los tipos de datos int, qlonglong, QString, bool</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>¡fin de archivo inesperado en la línea %1!</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht geladen: die Datei %1 %2</source>
        <translation>No se han cargado los ajustes: el archivo %1 %2</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>La configuración existente se sobrescribirá y se perderá.
¿Desea cargar la configuración de todos modos?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>No existe ninguna configuración guardada.</translation>
    </message>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Guardar/cargar configuración</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>Restaurar una copia de seguridad automática de la configuración</translation>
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
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>No se ha podido escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>KAVExportoptionsDialog</name>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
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
        <source>Postleitzahl</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ciudad</translation>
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
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Zeile %1 der Liste %2</source>
        <translation>Fila %1 de la lista %2</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>No se ha podido escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Exportar lista de empresas a Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.qkx)</source>
        <translation>Archivos de exportación (*.qkx)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>¡La exportación ha finalizado correctamente!</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Aquí puede establecer qué campos se exportan</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Exportar lista de empresas</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Archivos de exportación (*.txt *.csv)</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Diese Adressen enthalten Zeichen, die der Windows-Zeichensatz (Windows-1252) der Exportdatei nicht kennt:
%1

Soll die Datei als UTF-8 gespeichert werden? Mit &quot;Nein&quot; werden diese Zeichen als &quot;?&quot; geschrieben.</source>
        <translation>Estas direcciones contienen caracteres que el juego de caracteres de Windows (Windows-1252) del archivo de exportación no tiene:
%1

¿Desea guardar el archivo como UTF-8? Con &quot;No&quot; estos caracteres se escriben como &quot;?&quot;.</translation>
    </message>
</context>
<context>
    <name>KAVFileDialogs</name>
    <message>
        <source>Die Datei
%1
existiert bereits.
</source>
        <translation>El archivo
%1
ya existe.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KAVFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>Ya existe un archivo con este nombre.
¿Desea reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>Para todos</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Conservar archivo</translation>
    </message>
</context>
<context>
    <name>KAVFileLineEdit</name>
    <message>
        <source>Das Dokument konnte nicht in der Dokumente-Datenbank gespeichert werden.</source>
        <translation>El documento no se pudo guardar en la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Dokument auswählen</source>
        <translation>Seleccionar documento</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Quitar documento</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Guarde primero el proyecto; después podrá añadir documentos.</translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation>Importar documento</translation>
    </message>
    <message>
        <source>Die gewählte Datei kann aufgrund der Dateigröße (%1 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %2 MB.
</source>
        <translation>No se puede importar el archivo seleccionado debido a su tamaño (%1 MB).
El tamaño máximo para importar documentos es de %2 MB.
</translation>
    </message>
    <message>
        <source>Neues Dokument wählen</source>
        <translation>Seleccionar documento nuevo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dokument einfügen</source>
        <translation>Insertar documento</translation>
    </message>
    <message>
        <source>Die Dokumentdatei %1 konnte nicht geöffnet werden!</source>
        <translation>¡No se ha podido abrir el archivo de documento %1!</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>El archivo %1 %2</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de base de datos de documentos</translation>
    </message>
    <message>
        <source>Fehler Dokumente-Datenbank</source>
        <translation>Error en la base de datos de documentos</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht angezeigt werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation>No se puede mostrar el documento porque la base de datos de documentos %1 no existe.</translation>
    </message>
    <message>
        <source>Das Dokument konnte nicht aus der Dokumente-Datenbank gelesen werden.</source>
        <translation>El documento no se pudo leer de la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Dokument anzeigen</source>
        <translation>Mostrar documento</translation>
    </message>
    <message>
        <source>Der temporäre Userordner konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir la carpeta temporal del usuario.</translation>
    </message>
    <message>
        <source>Der Dateiname fehlt.</source>
        <translation>Falta el nombre del archivo.</translation>
    </message>
    <message>
        <source>Das Dokument enthält keine Daten.</source>
        <translation>El documento no contiene datos.</translation>
    </message>
    <message>
        <source>Die temporäre Dokumentdatei %1 konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir el archivo de documento temporal %1.</translation>
    </message>
    <message>
        <source>Schreibfehler beim Erstellen der temporären Dokumentdatei %1.</source>
        <translation>Error de escritura al crear el archivo de documento temporal %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein Programm oder Skript. Beim Öffnen kann es ausgeführt werden und Ihren Computer verändern.

Soll die Datei trotzdem geöffnet werden?</source>
        <translation>El archivo %1 es un programa o un script. Al abrirlo puede ejecutarse y modificar su ordenador.

¿Abrir el archivo de todos modos?</translation>
    </message>
    <message>
        <source>Dokument löschen</source>
        <translation>Eliminar documento</translation>
    </message>
    <message>
        <source>Soll das Dokument tatsächlich gelöscht werden?</source>
        <translation>¿Desea realmente eliminar el documento?</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gelöscht werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation>No se puede eliminar el documento porque la base de datos de documentos %1 no existe.</translation>
    </message>
</context>
<context>
    <name>KAVFileSizeConfigDialog</name>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Configuración de la exportación de datos maestros</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>Tamaño del archivo (en MB):</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Aquí se establece el tamaño de archivo a partir del cual, al cargar, se
muestra una invitación a crear un archivo de continuación.
Así se evita que el archivo crezca en exceso.
</translation>
    </message>
</context>
<context>
    <name>KAVFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>no volver a mostrar para este archivo</translation>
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
    <name>KAVFollowUpDiary</name>
    <message>
        <source>Die Export-Datenbank konnte nicht geschrieben werden.</source>
        <translation>No se pudo escribir la base de datos de exportación.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>¡No se ha podido crear la base de datos de exportación!</translation>
    </message>
</context>
<context>
    <name>KAVFotoConfigDialog</name>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Tamaño de imagen de las fotos</translation>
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
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Aquí puede establecer a qué número de píxeles se comprimen las fotos grandes.
Con valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
La compresión solo se aplica a las fotos añadidas a partir de ahora.</translation>
    </message>
</context>
<context>
    <name>KAVFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El archivo de origen está vacío.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El nombre del archivo de destino está vacío.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>No se ha podido abrir el archivo HTML temporal.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>La conexión con el servidor FTP:
 %1
ha fallado.
Error FTP:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>El inicio de sesión en el servidor FTP:
 %1
ha fallado.
Error FTP:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>El acceso a la lista de archivos del servidor:
 %1
ha fallado.
Error FTP:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>No se ha podido crear la carpeta %1 en el servidor.
Error FTP:
</translation>
    </message>
    <message>
        <source>Datei %1 konnte auf dem Server nicht gelöscht werden.
FTP-Fehler:
</source>
        <translation>No se ha podido borrar el archivo %1 en el servidor.
Error FTP:
</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>La subida del archivo ha fallado.
Error FTP:
</translation>
    </message>
</context>
<context>
    <name>KAVHelpCommands</name>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Die Hilfe-Seite %1 wurde nicht gefunden.</source>
        <translation>No se ha encontrado la página de ayuda %1.</translation>
    </message>
    <message>
        <source>Die Hilfe-Seite %1 konnte nicht geöffnet werden.
Es ist kein Programm eingerichtet, das HTML-Seiten anzeigt.</source>
        <translation>No se ha podido abrir la página de ayuda %1.
No hay ningún programa configurado para mostrar páginas HTML.</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>¡no es posible la corrección ortográfica para el campo de entrada activo!</translation>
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
        <source>Rechtschreibprüfung ein</source>
        <translation>Activar la corrección ortográfica</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar la corrección ortográfica</translation>
    </message>
</context>
<context>
    <name>KAVImageEditorWidget</name>
    <message>
        <source>Zeichnung</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Descartar los cambios?</translation>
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
        <translation>Seleccionar color del objeto</translation>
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
        <translation>Mapa de bits de Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los partes diarios de obra:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los partes diarios de obra</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Todos los partes diarios de obra cerrados</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Todos los borradores</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Parte diario de obra actual</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Determinados partes diarios de obra (n.º de parte):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Seleccione aquí las categorías de fotos:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Medidas de obra importantes</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Seleccione aquí el formato de archivo:</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Seleccionar carpeta de exportación</translation>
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
        <source>Bilder-Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>No ha seleccionado ningún informe.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>No ha seleccionado ninguna categoría de fotos.</translation>
    </message>
</context>
<context>
    <name>KAVImageFileFormatDialog</name>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Seleccione el formato de archivo para la exportación de imágenes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>El orden de las imágenes
se puede cambiar arrastrando y soltando:
haga clic con el ratón en la entrada
de la lista
 y arrástrela a la posición deseada.</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Asignar imágenes a un defecto</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Quitar todas las imágenes</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportar imágenes</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Dibujar y escribir en la imagen</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Tamaño de imagen de las fotos</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Tamaño de imagen de los croquis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Das gedrehte Bild konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar la imagen girada.</translation>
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
    <message>
        <source>Kostenloser Tarvelo Speicher</source>
        <translation>Almacenamiento gratuito de Tarvelo</translation>
    </message>
    <message>
        <source>Sie haben dem Ostrand bereits %1 Bilder hinzugefügt. Möchten Sie ein Fotoalbum ins Internet hochladen, um Ihr Projekt für andere sichtbar zu machen?
Tarvelo stellt ihnen kostenlosen Speicher zur Verfügung. Sie müssen sich hierzu nicht anmelden, der Upload startet sofort nach Bestätigen des Upload-Dialoges und Sie erhalten anschließend einen Link auf Ihr Fotoalbum.

Hinweis: Ihre Fotos sind dann öffentlich zugänglich, langfristig sollten Sie daher Ihren eigenen Speicher verwenden.</source>
        <translation>Ya ha añadido %1 imágenes al Ostrano. ¿Desea subir un álbum de fotos a Internet para que otros puedan ver su proyecto?
Tarvelo le ofrece almacenamiento gratuito. No necesita registrarse: la subida empieza en cuanto confirme el diálogo de subida y después recibirá un enlace a su álbum de fotos.

Nota: sus fotos serán entonces de acceso público, por lo que a largo plazo debería usar su propio almacenamiento.</translation>
    </message>
    <message>
        <source>Fotoalbum jetzt hochladen</source>
        <translation>Subir álbum de fotos ahora</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>¡No ha seleccionado ninguna imagen!</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error al exportar el archivo
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Seleccionar carpeta de exportación</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Ya existe un archivo
%1
en la carpeta de destino.
¿Desea reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>No se ha exportado ninguna imagen.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bilder wurden exportiert.</source>
        <translation>
            <numerusform>Se ha exportado %n imagen.</numerusform>
            <numerusform>Se han exportado %n imágenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fotos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Seleccionar fotos</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Seleccionar carpeta de fotos</translation>
    </message>
    <message>
        <source>Bilder Import</source>
        <translation>Importación de imágenes</translation>
    </message>
    <message>
        <source>Bilder werden importiert...</source>
        <translation>Importando imágenes...</translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation>Tome fotos en formato vertical solo cuando el motivo no permita otra cosa. El mejor aprovechamiento del espacio en el informe se consigue con fotos en formato horizontal. Las fotos verticales con una relación de aspecto superior a 4:3 pueden recortarse por falta de espacio.</translation>
    </message>
    <message>
        <source>Hinweis:
Sie können in der Bildertabelle mehrere Bilder auswählen, indem Sie bei gedrückter Strg-/Shift-Taste auf die Zeilen klicken.</source>
        <translation>Nota:
Puede seleccionar varias imágenes en la tabla de imágenes haciendo clic en las filas mientras mantiene pulsada la tecla Ctrl o Mayús.</translation>
    </message>
    <message>
        <source>Die Bilder konnten nicht entfernt werden.</source>
        <translation>No se han podido quitar las imágenes.</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado 1 imagen para eliminar.
¿Desea realmente eliminar esta imagen?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado %1 imágenes para eliminar.
¿Desea realmente eliminar estas imágenes?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Eliminar todas las imágenes</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>¿Desea realmente eliminar TODAS las imágenes?</translation>
    </message>
    <message>
        <source>Sie können die ausgewählten Bilder keinem Mangel zuordnen, da der Bautagesbericht keinen Mangel enthält.</source>
        <translation>No puede asignar las imágenes seleccionadas a un defecto porque el parte diario de obra no contiene ningún defecto.</translation>
    </message>
    <message>
        <source>Sollen die Bilder dem Mangel 
&apos;%1&apos;
 zugeordnet werden?</source>
        <translation>¿Asignar las imágenes al defecto 
&apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Die Zuordnung konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar la asignación.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle ausgewählten Bilder dem Mangel zugeordnet werden.</source>
        <translation>No se han podido asignar al defecto todas las imágenes seleccionadas.</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Medidas de obra</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Exportando imágenes...</translation>
    </message>
    <message>
        <source>Die Bilder für den Export konnten nicht gelesen werden.</source>
        <translation>No se han podido leer las imágenes para la exportación.</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>La selección no contenía imágenes.</translation>
    </message>
</context>
<context>
    <name>KAVImportSelectDialog</name>
    <message>
        <source>Ostrand-Datei auswählen</source>
        <translation>Seleccionar archivo Ostrano</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrano (*.qk2)</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Seleccionar el archivo de direcciones para importar</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *.asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Archivos de direcciones (*.csv *.txt *.asc *.tab *.prn);;todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Quelle wählen</source>
        <translation>Seleccionar origen</translation>
    </message>
    <message>
        <source>Anderes &amp;Ostrand</source>
        <translation>&amp;Otro Ostrano</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>Archivo de direcciones &amp;externo</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>KAVLanguageWidgetClass</name>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>El idioma seleccionado se activará al reiniciar la aplicación.</translation>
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
    <name>KAVListCommands</name>
    <message>
        <source> Firmenliste.pdf</source>
        <translation> Lista de empresas.pdf</translation>
    </message>
</context>
<context>
    <name>KAVMailDialog</name>
    <message>
        <source>E-Mail senden</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Asunto del correo:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Contenido del correo:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restablecer texto predeterminado</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Importar la lista de empresas a la lista de direcciones actual</translation>
    </message>
    <message>
        <source>Zum Baubericht hinzugefügte Dokumente mitsenden</source>
        <translation>Enviar los documentos añadidos al parte diario</translation>
    </message>
    <message>
        <source>angefügte Dokumente im Email-Text auflisten</source>
        <translation>Listar los documentos adjuntos en el texto del correo</translation>
    </message>
    <message>
        <source>Mail direkt an den Mailserver senden</source>
        <translation>Enviar el correo directamente al servidor de correo</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Guardar &amp;&amp; enviar</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$Proyecto, parte diario $Numero del $Fecha</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

adjuntamos en un archivo PDF el parte diario $Numero del $Fecha para su conocimiento y, en su caso, la realización de las tareas que en él constan.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Restablecer correo</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>¿Desea realmente restablecer el contenido y el asunto del correo?</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Lista de direcciones añadida</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>¿Desea rellenar la nueva lista de direcciones con las entradas de empresas?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Desea realmente quitar la entrada seleccionada?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>¡Elija una lista de direcciones para fijar los destinatarios!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>¡No ha fijado ningún destinatario!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>¡Debe fijar al menos un destinatario que no reciba el correo como CCO!
Se recomienda introducirse a sí mismo como único destinatario que no sea CCO.</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$Proyecto</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Numero</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Fecha</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Bautagesbericht konnte nicht als PDF-Datei geschrieben werden.</source>
        <translation>No se ha podido escribir el parte diario como archivo PDF.</translation>
    </message>
    <message>
        <source>%1 - %2.pdf</source>
        <translation>%1 - %2.pdf</translation>
    </message>
    <message>
        <source>Dokumente im Anhang:</source>
        <translation>Documentos adjuntos:</translation>
    </message>
    <message>
        <source>

Dokumente im Anhang:</source>
        <translation>

Documentos adjuntos:</translation>
    </message>
    <message>
        <source>Die Datei %1 %2</source>
        <translation>El archivo %1 %2</translation>
    </message>
    <message>
        <source>Ein Anhang der Mail kann nicht gelesen werden.</source>
        <translation>No se puede leer un archivo adjunto del correo.</translation>
    </message>
    <message>
        <source>Die Mail wurde nicht gesendet.</source>
        <translation>El correo no se ha enviado.</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Mailserver.
Überprüfen Sie die Serveradresse und den Port.</source>
        <translation>No hay conexión con el servidor de correo.
Compruebe la dirección del servidor y el puerto.</translation>
    </message>
    <message>
        <source>Die verschlüsselte Verbindung zum Mailserver kam nicht zustande.</source>
        <translation>No se ha podido establecer la conexión cifrada con el servidor de correo.</translation>
    </message>
    <message>
        <source>Der Mailserver antwortet nicht.</source>
        <translation>El servidor de correo no responde.</translation>
    </message>
    <message>
        <source>Timeout beim Übermitteln der Mail</source>
        <translation>Tiempo agotado al transmitir el correo</translation>
    </message>
    <message>
        <source>Die Verbindung zum Mailserver ist abgebrochen.</source>
        <translation>Se ha perdido la conexión con el servidor de correo.</translation>
    </message>
    <message>
        <source>Der Mailserver antwortet nicht wie erwartet.</source>
        <translation>El servidor de correo no responde como se esperaba.</translation>
    </message>
    <message>
        <source>Der Mailserver lehnt die Verbindung ab.</source>
        <translation>El servidor de correo rechaza la conexión.</translation>
    </message>
    <message>
        <source>Die Anmeldung auf dem Mailserver ist fehlgeschlagen.
Bitte überprüfen Sie die Anmeldedaten.</source>
        <translation>El inicio de sesión en el servidor de correo ha fallado.
Compruebe los datos de acceso.</translation>
    </message>
    <message>
        <source>Der Mailserver hat die Mail abgelehnt.</source>
        <translation>El servidor de correo ha rechazado el correo.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Mailserver ist nicht verschlüsselt.</source>
        <translation>La conexión con el servidor de correo no está cifrada.</translation>
    </message>
    <message>
        <source>Die Mail kann so nicht gesendet werden.</source>
        <translation>El correo no se puede enviar así.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Mailversand</source>
        <translation>Envío de correo</translation>
    </message>
    <message>
        <source>Verbindung zum Mailserver wird hergestellt...</source>
        <translation>Conectando con el servidor de correo...</translation>
    </message>
    <message>
        <source>Anmeldung auf dem Mailserver...</source>
        <translation>Iniciando sesión en el servidor de correo...</translation>
    </message>
    <message>
        <source>Die Mail wird gesendet...</source>
        <translation>Enviando el correo...</translation>
    </message>
    <message>
        <source>Der Versand wird abgebrochen...</source>
        <translation>Cancelando el envío...</translation>
    </message>
    <message>
        <source>Unverschlüsselte Verbindung</source>
        <translation>Conexión sin cifrar</translation>
    </message>
    <message>
        <source>Die Verbindung zum Mailserver ist nicht verschlüsselt: Benutzername und Passwort werden lesbar übertragen.
Trotzdem senden?</source>
        <translation>La conexión con el servidor de correo no está cifrada: el usuario y la contraseña se transmiten legibles.
¿Enviar de todos modos?</translation>
    </message>
    <message>
        <source>Der Versand wurde nach %1 Versuchen beendet.</source>
        <translation>Se ha abandonado el envío tras %1 intentos.</translation>
    </message>
    <message>
        <source>Versendet am %1 um %2 Uhr</source>
        <translation>Enviado el %1 a las %2</translation>
    </message>
    <message>
        <source>Absender:</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>Betreff:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Empfänger:</source>
        <translation>Destinatarios:</translation>
    </message>
    <message>
        <source>BCC:</source>
        <translation>CCO:</translation>
    </message>
    <message>
        <source>Anhang:</source>
        <translation>Adjunto:</translation>
    </message>
    <message>
        <source>Der Ordner für das Speichern der Versandprotokolle konnte nicht erstellt werden.</source>
        <translation>No se ha podido crear la carpeta para los justificantes de envío.</translation>
    </message>
    <message>
        <source>Der Versandbeleg wurde als Datei %1 gespeichert.</source>
        <translation>El justificante de envío se ha guardado como el archivo %1.</translation>
    </message>
    <message>
        <source>Der Versandbeleg (%1) konnte aufgrund eines Dateifehlers nicht gespeichert werden.</source>
        <translation>No se ha podido guardar el justificante de envío (%1) por un error de archivo.</translation>
    </message>
    <message>
        <source>Die Nachricht wurde erfolgreich versandt.

</source>
        <translation>El mensaje se ha enviado correctamente.

</translation>
    </message>
    <message>
        <source>Versandbeleg anzeigen</source>
        <translation>Mostrar justificante de envío</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>No se ha encontrado el programa xdg-email. ¡Instálelo (paquete xdg-utils); sin él no se pueden enviar correos!</translation>
    </message>
    <message>
        <source>Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, an das die Mail übergeben werden kann.
Bitte richten Sie ein Standard-E-Mail-Programm ein.</source>
        <translation>En este ordenador no hay ningún programa de correo configurado al que entregar el correo.
Configure un programa de correo predeterminado.</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>¡El envío ha fallado! ¡Compruebe que tiene un programa de correo predeterminado y una cuenta de correo configurada!</translation>
    </message>
</context>
<context>
    <name>KAVMailServerDialog</name>
    <message>
        <source>Standard: %1</source>
        <translation>Predeterminado: %1</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Mailserver Konfiguration</source>
        <translation>Configuración del servidor de correo</translation>
    </message>
    <message>
        <source>Benutzerinformationen</source>
        <translation>Información del usuario</translation>
    </message>
    <message>
        <source>Absendername:</source>
        <translation>Nombre del remitente:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>Dirección de correo electrónico:</translation>
    </message>
    <message>
        <source>Anmeldeinformationen</source>
        <translation>Datos de inicio de sesión</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Passwort:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Serverinformationen</source>
        <translation>Información del servidor</translation>
    </message>
    <message>
        <source>Postausgangs-Server:</source>
        <translation>Servidor de correo saliente:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Verbindungssicherheit:</source>
        <translation>Seguridad de la conexión:</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sie haben keinen Absendernamen eingegeben.</source>
        <translation>No ha introducido ningún nombre de remitente.</translation>
    </message>
    <message>
        <source>Sie haben keine E-Mail-Adresse eingegeben.</source>
        <translation>No ha introducido ninguna dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>Sie haben keinen Benutzernamen eingegeben.</source>
        <translation>No ha introducido ningún nombre de usuario.</translation>
    </message>
    <message>
        <source>Sie haben kein Passwort eingegeben.</source>
        <translation>No ha introducido ninguna contraseña.</translation>
    </message>
    <message>
        <source>Sie haben keinen Postausgangs-Server eingegeben.</source>
        <translation>No ha introducido ningún servidor de correo saliente.</translation>
    </message>
    <message>
        <source>Sie haben keinen Port eingegeben.</source>
        <translation>No ha introducido ningún puerto.</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Falta un dato</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>KAVMainWindow</name>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Imágenes del avance</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imágenes de defectos</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Imágenes de impedimentos</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Imágenes de medidas de obra importantes</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Imágenes de materiales</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al crear un documento nuevo!</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrano (*.qk2)</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Sie können kein Ostrand aus Ihrem Cloud-Ordner öffnen.
Um die automatische Synchronisation für die Datei %1 einzuschalten, klicken Sie:
Synchronisation-&gt;Automatisch-&gt;Erst-Import eines Ostrands von anderem Gerät per Cloud</source>
        <translation>No puede abrir un Ostrano desde su carpeta en la nube.
Para activar la sincronización automática del archivo %1, haga clic en:
Sincronización-&gt;Automática-&gt;Primera importación de un Ostrano desde otro dispositivo a través de la nube</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al abrir el documento seleccionado!</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>Este archivo tiene un tamaño de %1 MB.
Puede crear un archivo de continuación exportando los datos maestros.</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al cerrar el documento!</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>El proyecto de ejemplo no se puede guardar.</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>Hay nuevas versiones de los siguientes archivos:

</translation>
    </message>
    <message>
        <source>
Automatische Synchronisation jetzt starten?
</source>
        <translation>
¿Iniciar ahora la sincronización automática?
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Automatische Synchronisation starten</source>
        <translation>Iniciar sincronización automática</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrano</translation>
    </message>
    <message>
        <source>Neues Dokument - Ostrand</source>
        <translation>Documento nuevo - Ostrano</translation>
    </message>
    <message>
        <source>%0 - Ostrand</source>
        <translation>%0 - Ostrano</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Documento modificado</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>El documento se ha modificado.
Sin embargo, el archivo 
%1
está protegido contra escritura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>El documento se ha modificado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Die Änderungen des angezeigten Berichts konnten nicht gespeichert werden.</source>
        <translation>No se pudieron guardar los cambios del informe mostrado.</translation>
    </message>
    <message>
        <source>Die Eingaben im angezeigten Bericht, die nicht geschrieben werden konnten, sind darin nicht enthalten.</source>
        <translation>Las entradas del informe mostrado que no se pudieron escribir no están incluidas en ella.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>No se puede guardar el documento porque el archivo
%1
está protegido contra escritura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die die automatische Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist automatische Synchronisation ausgeschaltet.</source>
        <translation>Está guardando con otro nombre / en otra carpeta un archivo con la sincronización automática activada.
Para este archivo nuevo la sincronización automática está desactivada.</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!
</source>
        <translation>Está guardando un documento cuya estructura se ha ampliado.
Para este documento está activada la sincronización con un dispositivo móvil.
Para garantizar una sincronización sin errores, ¡debe instalar la versión más reciente de la app Ostrano en el dispositivo móvil!
</translation>
    </message>
    <message>
        <source>Die Datei im Cloud-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>El archivo de la carpeta en la nube se modificó mientras se editaba el archivo local.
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
        <translation>Esto ha provocado un conflicto. Tiene las siguientes opciones para resolverlo:

1. El documento que ha modificado pasa a ser la versión actual del documento.
  La versión de la nube se guarda entonces en 
  %1

2. La versión de la nube del documento pasa a ser la versión actual del documento.
  Sus cambios se guardan entonces en 
  %2
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Conservar los cambios actuales</translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation>Conservar la versión de la nube</translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation>Error de sincronización en la nube</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Cloud Ordner
%2
kopiert werden.</source>
        <translation>La sincronización automática ha fallado.
No se ha podido copiar el documento %1 en la carpeta de la nube
%2</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error al cerrar el documento.
No se ha podido copiar el archivo de la nube %1 en la carpeta
%2</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>La sincronización automática ha fallado.
No se ha podido copiar el archivo de la nube %1 en la carpeta
%2</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>Copia de seguridad del archivo</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Se ha creado una copia de seguridad del archivo
%1
 en
%2.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Error al abrir el documento
%1
.
</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht ersetzt werden.</source>
        <translation>No se ha podido reemplazar el archivo
%1</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar la corrección ortográfica</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Activar la corrección ortográfica</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>No es posible depurar la base de datos del proyecto de ejemplo.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

</source>
        <translation> Reducir el tamaño de la base de datos depurándola

</translation>
    </message>
    <message>
        <source>Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
</source>
        <translation>Determinadas operaciones de base de datos, como la eliminación de datos, fragmentan el archivo de la base de datos.
</translation>
    </message>
    <message>
        <source>Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
</source>
        <translation>Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo.
</translation>
    </message>
    <message>
        <source>Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>Sobre todo después de eliminar fotos, este proceso puede reducir el tamaño del archivo, en ocasiones considerablemente.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>El documento se ha modificado.
Los cambios se guardan antes de depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Guardar y depurar la base de datos</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>¡Se ha producido un error al guardar el documento!
No se ha podido depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Ahora se está depurando la base de datos.
En bases de datos grandes, este proceso puede tardar varios minutos.

No interrumpa este proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>No se ha podido depurar la base de datos debido a un error SQL.</translation>
    </message>
    <message>
        <source>Die Datenbank konnte nicht bereinigt werden.</source>
        <translation>No se pudo depurar la base de datos.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al guardar la base de datos depurada!</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>La base de datos se ha depurado correctamente.
</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>La base de datos se ha depurado correctamente.
El tamaño del archivo se ha reducido de %1 a %2.</translation>
    </message>
    <message>
        <source>Die nicht mehr verwendeten Bilder konnten nicht gelöscht werden.</source>
        <translation>No se pudieron eliminar las imágenes que ya no se usan.</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Partes diarios de obra</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Calendario de informes de obra</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Búsqueda de texto completo</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Volver a mostrar los partes diarios de obra</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Puede volver a mostrar la lista de partes diarios de obra haciendo clic con el botón derecho en la barra de herramientas o en la barra de menús.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Volver a mostrar el calendario de informes de obra</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Puede volver a mostrar el calendario de informes de obra haciendo clic con el botón derecho en la barra de herramientas o en la barra de menús.</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>¡Error en el archivo %1, línea %2!

Mensaje:
%3</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Abrir proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Das Musterprojekt konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir el proyecto de ejemplo.</translation>
    </message>
</context>
<context>
    <name>KAVMainWindowClass</name>
    <message>
        <source>Neu</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Erstellt ein neues Ostrand</source>
        <translation>Crea un nuevo Ostrano</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Ostrand </source>
        <translation>Abre un Ostrano existente </translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Marcador de posición</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Abrir proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Abre el proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Speichert das aktive Ostrand</source>
        <translation>Guarda el Ostrano activo</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportar imágenes</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionar dictados</translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Exportar tablas</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Vista preliminar del informe de obra</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Muestra la vista preliminar</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Informe de obra</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Imprime varios o todos los partes diarios de obra</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Formulario en blanco</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Imprime un formulario en blanco</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Ficha de datos del proyecto</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Informes propios...</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Imprime la lista de empresas</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Partes de horas del personal en obra</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Lista de defectos</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Medidas de obra importantes</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Trabajos adicionales</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Uso de maquinaria</translation>
    </message>
    <message>
        <source>Cloud auswählen</source>
        <translation>Seleccionar nube</translation>
    </message>
    <message>
        <source>Für geöffnetes Ostrand Cloud-Synchronisation einschalten</source>
        <translation>Activar la sincronización en la nube para el Ostrano abierto</translation>
    </message>
    <message>
        <source>Für geöffnetes Ostrand Cloud-Synchronisation ausschalten</source>
        <translation>Desactivar la sincronización en la nube para el Ostrano abierto</translation>
    </message>
    <message>
        <source>Erst-Import eines Ostrands von anderem Gerät per Cloud</source>
        <translation>Primera importación de un Ostrano desde otro dispositivo a través de la nube</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Mostrar la lista de archivos con la sincronización activada</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Rarovoriv mit einem Mobilgerät?</source>
        <translation>¿Cómo sincronizo diarios Ostrano con un dispositivo móvil?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Rarovoriv mit einem Notebook?</source>
        <translation>¿Cómo sincronizo diarios Ostrano con un portátil?</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Importación de informes de obra</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Informe de obra desde Pocket PC</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Informe de obra para Pocket PC</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Lista de empresas para Pocket PC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation per Email</source>
        <translation>Exportación del Ostrano para la sincronización por correo electrónico</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation mit SD-Karte</source>
        <translation>Exportación del Ostrano para la sincronización con tarjeta SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Export des Ostrands für die Synchronisation über USB-Kabel</source>
        <translation>Exportación del Ostrano para la sincronización por cable USB</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation per Email</source>
        <translation>Exportación de los datos maestros para la sincronización por correo electrónico</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation mit SD-Karte</source>
        <translation>Exportación de los datos maestros para la sincronización con tarjeta SD</translation>
    </message>
    <message>
        <source>Export der Stammdaten für die Synchronisation über USB-Kabel</source>
        <translation>Exportación de los datos maestros para la sincronización por cable USB</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Editar datos del proyecto</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Abre los datos del proyecto para editarlos</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Editar lista de empresas</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Importar desde archivo de direcciones externo</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Importación de direcciones externas a la lista de empresas</translation>
    </message>
    <message>
        <source>Import aus anderem Ostrand</source>
        <translation>Importar desde otro Ostrano</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Añadir / editar logotipo</translation>
    </message>
    <message>
        <source>Benutzer-ID des aktuellen Autors</source>
        <translation>ID de usuario del autor actual</translation>
    </message>
    <message>
        <source>Stammdaten in neue Datei kopieren</source>
        <translation>Copiar datos maestros a un archivo nuevo</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Crea un nuevo parte diario de obra</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Copia un parte diario de obra existente</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Elimina un parte diario de obra existente</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Añadir con retraso</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Inserta un nuevo parte diario de obra</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Importiert Bautagesberichte aus einer Synchronisationsdatei</source>
        <translation>Importa partes diarios de obra desde un archivo de sincronización</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Inicia la búsqueda</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Cambiar número</translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation>Cambiar autor</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>Enviar por correo electrónico el parte diario de obra actual</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de los datos de empresa</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Ajustar tamaño de imagen de las fotos</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Ajustar tamaño de imagen de los croquis</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Cambiar fuentes</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Cambiar textos - impresión</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Cambiar textos - introducción</translation>
    </message>
    <message>
        <source>Eigene Berichte erstellen</source>
        <translation>Crear informes propios</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar la corrección ortográfica</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Guardar/cargar configuración</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Partes diarios de obra</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Calendario de informes de obra</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Abrir álbum de fotos</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Abre el álbum de fotos</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Trucos y consejos</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Startet die Ostrand Hilfe</source>
        <translation>Inicia la ayuda de Ostrano</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Info über Ostrand</source>
        <translation>Acerca de Ostrano</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Parte diario de obra actual</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>Archivo PDF del parte diario de obra actual</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Imprime el parte diario de obra actual</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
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
        <source>Ansicht</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Archivos recientes...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Archivos sincronizados...</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Export des Ostrands </source>
        <translation>Exportación del Ostrano </translation>
    </message>
    <message>
        <source>Export der Stammdaten </source>
        <translation>Exportación de los datos maestros </translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Importación/exportación de empresas</translation>
    </message>
    <message>
        <source>Ostrand</source>
        <translation>Ostrano</translation>
    </message>
</context>
<context>
    <name>KAVMobileCommands</name>
    <message>
        <source>Kurzanleitung automatische Synchronisation</source>
        <translation>Guía rápida de la sincronización automática</translation>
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
Sincronización de diarios Ostrano con un dispositivo móvil (smartphone, tableta)

Requisitos:
1. Cree una cuenta de Dropbox o Google Drive.
2. Descargue el software de la nube.
3. Instale el software de la nube en su ordenador de escritorio.
4. Instale la app de la nube en su dispositivo móvil.
5. Instale la app de Tarvelo en su dispositivo móvil.

Sincronización de diarios Ostrano existentes:
1. Abra el Ostrano en el programa de escritorio.
2. Elija el menú &apos;Sincronización&apos;, entrada &apos;Automática&apos;.
3. Elija &apos;Activar la sincronización en la nube para el Ostrano abierto&apos;.
4. Inicie la app en el dispositivo móvil.
5. Elija allí &apos;Sincronización&apos; y la nube.
6. Elija el archivo de la lista de archivos.
7. Descargue el archivo.
8. El archivo está ahora listo para editarse en el dispositivo móvil.
9. Vuelva a subir el archivo después de editarlo.
10. El programa de escritorio sincroniza el archivo automáticamente hasta que se desactive la sincronización para el archivo.
11. Repita estos pasos para tantos diarios Ostrano como desee.

Sincronización de diarios Ostrano creados en el dispositivo móvil:
1. Cree el Ostrano en el dispositivo móvil y súbalo mediante &apos;Sincronización&apos;.
2. En el programa de escritorio elija el menú &apos;Sincronización&apos;, entrada &apos;Automática&apos;.
3. Elija &apos;Primera importación de un Ostrano desde otro dispositivo por la nube&apos; y siga las instrucciones.

ADVERTENCIA: No edite nunca un Ostrano en ambos dispositivos al mismo tiempo, o se producirá un conflicto.</translation>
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
Sincronización de diarios Ostrano con un portátil

Requisitos:
1. Cree una cuenta de Dropbox o Google Drive.
2. Descargue el software de la nube.
3. Instale el software de la nube en su ordenador de escritorio.
4. Instale el software de la nube en su portátil.

Sincronización de diarios Ostrano existentes:
1. Abra el Ostrano en el ordenador de escritorio.
2. Elija el menú &apos;Sincronización&apos;, entrada &apos;Automática&apos;.
3. Elija &apos;Activar la sincronización en la nube para el Ostrano abierto&apos;.
4. Inicie el programa en el portátil.
5. Elija allí &apos;Sincronización&apos;, &apos;Automática&apos;, &apos;Primera importación de un Ostrano desde otro dispositivo por la nube&apos; y siga las instrucciones.
6. El archivo está ahora listo en el portátil y se sincroniza automáticamente.
7. La sincronización permanece activada hasta que se desactive en ambos dispositivos.
8. Repita los pasos 1 a 6 para otros diarios Ostrano.

Sincronización de diarios Ostrano creados en el portátil:
1. Abra el Ostrano en el portátil.
2. Elija el menú &apos;Sincronización&apos;, entrada &apos;Automática&apos;.
3. Elija &apos;Activar la sincronización en la nube para el Ostrano abierto&apos;.
4. Inicie el programa en el ordenador de escritorio.
5. Elija allí &apos;Sincronización&apos;, &apos;Automática&apos;, &apos;Primera importación de un Ostrano desde otro dispositivo por la nube&apos; y siga las instrucciones.
6. El archivo está ahora listo en el ordenador de escritorio y se sincroniza automáticamente.
7. La sincronización permanece activada hasta que se desactive en ambos dispositivos.
8. Repita los pasos 1 a 6 para otros diarios Ostrano.

ADVERTENCIA: No edite nunca un Ostrano en ambos dispositivos al mismo tiempo, o se producirá un conflicto.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Guarde el archivo en la carpeta de Pocket PC proporcionada por ActiveSync. ¿Continuar?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>¡No ha seleccionado ningún parte diario de obra!</translation>
    </message>
</context>
<context>
    <name>KAVOutputCommands</name>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Informe %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>¡No ha seleccionado ningún parte diario de obra!</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Informes %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - informes cerrados.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - borradores.pdf</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los partes diarios de obra:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Seleccione aquí los informes de obra cuyas fotos se incluirán en el álbum de fotos.</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>¡El informe diario no contiene fotos!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>¡El informe diario seleccionado no contiene fotos!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>¡Los informes diarios seleccionados no contienen fotos!</translation>
    </message>
</context>
<context>
    <name>KAVOutputSelectDialog</name>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Seleccionar salida</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Listen mit Seitenumbruch trennen</source>
        <translation>&amp;Separar listas con saltos de página</translation>
    </message>
</context>
<context>
    <name>KAVPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Abrir álbum de fotos</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Tabla de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Columna de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Columna de fotos solo con comentarios de fotos</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Elegir diseño propio</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Diseño del álbum de fotos:</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Elija el diseño del álbum de fotos:</translation>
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
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>¡Error en el archivo %1, línea %2!

Mensaje:
%3</translation>
    </message>
</context>
<context>
    <name>KAVPhotoAlbumUploadDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Diseño del álbum de fotos:</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Fotos por página:</translation>
    </message>
    <message>
        <source>Tarvelo Server</source>
        <translation>Servidor de Tarvelo</translation>
    </message>
    <message>
        <source>Eigener Server</source>
        <translation>Servidor propio</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Unverschlüsselt übertragen (FTP ohne TLS)</source>
        <translation>Transferir sin cifrar (FTP sin TLS)</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>z.B.: ftp.meine-firma.example</source>
        <translation>p. ej.: ftp.mi-empresa.example</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Nombre del archivo de destino 
(con ruta)</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>p. ej.: proyectos/proyecto-1/fotos.html</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Tabla de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Columna de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Columna de fotos solo con comentarios de fotos</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Elegir diseño propio</translation>
    </message>
    <message numerus="yes">
        <source>Das Fotoalbum umfasst %n Fotos.</source>
        <translation>
            <numerusform>El álbum de fotos contiene %n foto.</numerusform>
            <numerusform>El álbum de fotos contiene %n fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Seleccionar archivo de diseño</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Archivos de diseño de álbum de fotos (*.js)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>¡Error en el archivo %1, línea %2!

Mensaje:
%3</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>¿Desea realmente cancelar la subida del álbum de fotos?</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Subida cancelada.</translation>
    </message>
    <message>
        <source>Es ist kein Ostrand geöffnet.</source>
        <translation>No hay ningún Ostrano abierto.</translation>
    </message>
    <message>
        <source>Upload-Fehler</source>
        <translation>Error de subida</translation>
    </message>
    <message>
        <source>Upload-Fehler 1: keine Serverdaten.
Bitte wenden Sie sich an den Support.</source>
        <translation>Error de subida 1: no hay datos del servidor.
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Ihr Fotoalbum enthält %1 Fotos
Auf den Tarvelo-Server können maximal %2 Fotos hochgeladen werden.
Es werden also nicht alle Fotos hochgeladen.</source>
        <translation>Su álbum de fotos contiene %1 fotos
En el servidor de Tarvelo se pueden subir como máximo %2 fotos.
Por lo tanto, no se subirán todas las fotos.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des User-Ordners.
 Das Fotoalbum konnte nicht hochgeladen werden.</source>
        <translation>No se ha podido crear la carpeta de usuario.
 No se ha podido subir el álbum de fotos.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>¡Debe seleccionar un diseño!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>¡Debe introducir un nombre de servidor!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>¡Debe introducir un ID de usuario!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>¡Debe introducir una contraseña!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>¡Debe introducir un nombre de archivo!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Falta un dato</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Preparando la subida.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>No se ha podido abrir el script de diseño
%1
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error en el script de diseño: no se ha creado el archivo HTML.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error en el script de diseño: no se ha creado la carpeta de fotos.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El archivo de origen está vacío.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Subiendo: </translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Error de conexión.</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Error al iniciar sesión.</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>Error de acceso a los archivos.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>¡No se puede subir porque existe una carpeta con el nombre %1!</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>¡No se puede subir porque existe un archivo con el nombre %1!</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Error al subir.</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>¡La ruta 
 %1 
no existe en el servidor!
¿Desea crear las carpetas necesarias?</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>Error de FTP</translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Subiendo:  %1</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Subida terminada.</translation>
    </message>
</context>
<context>
    <name>KAVPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>El álbum de fotos se ha subido correctamente.

Ahora puede abrir el navegador con la URL del álbum de fotos.
</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Browser starten</source>
        <translation>Abrir navegador</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>KAVPhotoReader</name>
    <message>
        <source>Das Bild ließ sich nicht als JPEG speichern.</source>
        <translation>No se ha podido guardar la imagen como JPEG.</translation>
    </message>
</context>
<context>
    <name>KAVPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Página %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>KAVPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Página 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>KAVPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Error en los parámetros</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>¡El número o el formato de los parámetros no es correcto!
¿Desea cambiar el texto de todos modos?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Cambiar texto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Impresión</translation>
    </message>
</context>
<context>
    <name>KAVPrintTextsEditor</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Descartar los cambios?</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen gehen alle bisherigen Änderungen an den Standardtexten verloren. Möchten Sie wirklich zurücksetzen?</source>
        <translation>Al restablecer se pierden todos los cambios realizados en los textos estándar. ¿Desea realmente restablecer?</translation>
    </message>
</context>
<context>
    <name>KAVPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Cambiar textos de impresión</translation>
    </message>
    <message>
        <source>Hier können die standardmäßig im Ausdruck der Berichte verwendeten Texte geändert werden. In der linken Spalte stehen die voreingestellten Texte, in der rechten Spalte können diese geändert, durch eigene Texte ersetzt, oder auch gelöscht werden. Die Platzhalter %1, %2 etc. werden im Ausdruck mit entsprechenden Zählern belegt und sollten nicht verändert werden. Die Liste der Texte ist alphabetisch sortiert.</source>
        <translation>Aquí puede cambiar los textos que se usan por defecto en la impresión de los informes. En la columna izquierda figuran los textos predefinidos; en la columna derecha puede modificarlos, sustituirlos por textos propios o eliminarlos. Los marcadores %1, %2, etc. se rellenan en la impresión con los contadores correspondientes y no deben modificarse. La lista de textos está ordenada alfabéticamente.</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer valores de fábrica</translation>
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
    <name>KAVProjectDataWidget</name>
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
        <translation>¡No olvide colocar el nombre del proyecto en el encabezado (recomendado)!</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Desea realmente quitar la entrada seleccionada?</translation>
    </message>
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
        <translation>Ciudad</translation>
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
        <translation>28001</translation>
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
        <source>k.mustermann@mustermann.example</source>
        <translation>j.perez@perez.example</translation>
    </message>
</context>
<context>
    <name>KAVProjectDataWidgetClass</name>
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
        <translation>Número de proyecto:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Pie de página:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Mostrar las categorías vacías (personas presentes, datos del día, etc...) en la impresión y en la salida PDF.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Seleccionar datos para la ficha de datos del proyecto</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Número de proyecto</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Encabezado izquierda</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Encabezado centro</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Encabezado derecha</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Pie de página izquierda</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Pie de página centro</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Pie de página derecha</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Dirección del proyecto</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Descripción del proyecto</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Intervinientes en el proyecto</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Dirección 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Dirección 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Dirección 3</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que intervienen en la obra</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Gremios/empresas constructoras</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de los datos de empresa</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Formato de salida por persona</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;und nicht nur einer Firma zugeordnet wird. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;El formato por persona se utiliza en todas las tablas en las que una operación se asigna directamente a una persona&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;y no solo a una empresa. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation>Texto 1:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 1 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo 1 del formato por persona.
 Seleccione &apos;- vacío -&apos; para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation>Texto 2:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 2 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo 2 del formato por persona.
 Seleccione &apos;- vacío -&apos; para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation>Texto 3:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 3 des personenbezogenen Formats.
 Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo 3 del formato por persona.
 Seleccione &apos;- vacío -&apos; para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Poner este campo entre paréntesis</translation>
    </message>
    <message>
        <source>Text 4:</source>
        <translation>Texto 4:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 4 des personenbezogenen Formats.
Dieses Feld wird in Klammern ausgegeben.
Wählen Sie &apos;- leer -&apos;, um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo 4 del formato por persona.
Este campo se muestra entre paréntesis.
Seleccione &apos;- vacío -&apos; para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Formato de salida por empresa</translation>
    </message>
    <message>
        <source>Wählen Sie das personenbezogene Format für die Firmendaten</source>
        <translation>Seleccione el formato por persona para los datos de empresa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Das firmenbezogene Format wird in den Tabellen angeboten, in denen ein Vorgang dem Verantwortungsbereich&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;einer Firma zugeordnet wird und unabhängig von einzelnen Personen ist.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;El formato por empresa se ofrece en las tablas en las que una operación se asigna al ámbito de responsabilidad&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;de una empresa y no depende de personas concretas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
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
    <name>KAVReportCommands</name>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>¡No ha seleccionado ningún parte diario de obra!</translation>
    </message>
</context>
<context>
    <name>KAVReportNumbers</name>
    <message>
        <source> (Entwurf)</source>
        <translation> (borrador)</translation>
    </message>
    <message>
        <source>Die Berichtsnummern konnten nicht auf %1 Stellen umgestellt werden. Alle Nummern bleiben, wie sie waren.</source>
        <translation>No se han podido convertir los números de informe a %1 cifras. Todos los números se quedan como estaban.</translation>
    </message>
    <message>
        <source>Umstellung der Datenbank</source>
        <translation>Conversión de la base de datos</translation>
    </message>
    <message>
        <source>Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige Berichtsnummern umgestellt.
Dieser Vorgang kann einige Minuten dauern.</source>
        <translation>Se está creando el informe de obra n.º %1. La base de datos se convierte ahora a números de informe de %2 cifras.
Este proceso puede tardar unos minutos.</translation>
    </message>
    <message>
        <source>Der Baubericht Nr. %1 wird importiert. Die Datenbank wird jetzt auf %2-stellige Berichtsnummern umgestellt.
Dieser Vorgang kann einige Minuten dauern.</source>
        <translation>Se está importando el informe de obra n.º %1. La base de datos se convierte ahora a números de informe de %2 cifras.
Este proceso puede tardar unos minutos.</translation>
    </message>
</context>
<context>
    <name>KAVReportOperations</name>
    <message>
        <source>Der Bericht konnte nicht abgeschlossen werden.</source>
        <translation>No se ha podido cerrar el informe.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht wieder geöffnet werden.</source>
        <translation>No se ha podido volver a abrir el informe.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht kopiert werden.</source>
        <translation>No se ha podido copiar el informe.</translation>
    </message>
    <message>
        <source>Die Verwendung des Bildes %1 konnte nicht gezählt werden.</source>
        <translation>No se han podido contar los usos de la imagen %1.</translation>
    </message>
    <message>
        <source>Das Bild %1 konnte nicht gelöscht werden.</source>
        <translation>No se ha podido eliminar la imagen %1.</translation>
    </message>
    <message>
        <source>Das Diktat %1 konnte nicht gelöscht werden.</source>
        <translation>No se ha podido eliminar el dictado %1.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gelöscht werden.</source>
        <translation>No se ha podido eliminar el informe.</translation>
    </message>
</context>
<context>
    <name>KAVReportSynchronisation</name>
    <message>
        <source>Die Datei existiert nicht.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>El archivo 
%1
no se puede importar porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Ostrand Software nicht kompatibel.
Für den Import ist ein Update der Ostrand Software erforderlich.</source>
        <translation>El formato del archivo de intercambio 
%1
no es compatible con esta versión del software Ostrano.
Para la importación es necesaria una actualización del software Ostrano.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Ostrand Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Ostrand Software erstellt.</source>
        <translation>El formato del archivo de intercambio 
%1
no es compatible con esta versión del software Ostrano.
El archivo de intercambio se creó con una versión anterior del software Ostrano.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>El archivo %1 no se puede importar porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Ostrand %2 importiert werden.

Bitte beachten Sie, dass Ostrand-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>El archivo %1 solo se puede importar en el Ostrano %2.

Tenga en cuenta que por este motivo los archivos Ostrano no se deben renombrar si se utiliza la sincronización.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die Austauschdatei konnte nicht geschrieben werden.</source>
        <translation>No se pudo escribir el archivo de intercambio.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>¡No se ha podido crear la base de datos de exportación!</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>La exportación de datos maestros no se puede realizar para este documento,
ya que no tiene permiso de escritura para el archivo 
%1</translation>
    </message>
    <message>
        <source>Neues Ostrand</source>
        <translation>Nuevo Ostrano</translation>
    </message>
    <message>
        <source>Das Ostrand wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>El Ostrano todavía no se ha guardado.
Debe guardar el documento antes de la exportación.</translation>
    </message>
    <message>
        <source>Die Ostrand-Datei wurde nicht gefunden!</source>
        <translation>¡No se ha encontrado el archivo Ostrano!</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>¡No se ha podido realizar la exportación de datos maestros!</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann nicht durchgeführt werden.
Die temporäre Export-Datei 
%1
existiert bereits und kann nicht gelöscht werden.</source>
        <translation>No se puede realizar la exportación de los datos maestros.
El archivo temporal de exportación 
%1
ya existe y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Seleccionar carpeta de exportación</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Exportación de la base de datos</translation>
    </message>
    <message>
        <source>Austauschdatei (*.qkm)</source>
        <translation>Archivo de intercambio (*.qkm)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>La exportación de datos maestros se ha realizado correctamente.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Conecte ahora su dispositivo con el cable USB y mueva el archivo %1 al dispositivo.</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrano (*.qk2)</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>¡No puede exportar al archivo original!</translation>
    </message>
    <message>
        <source>Das Ostrand konnte nicht in den Export-Ordner kopiert werden.
%1</source>
        <translation>No se ha podido copiar el Ostrano en la carpeta de exportación.
%1</translation>
    </message>
    <message>
        <source>Das Ostrand wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>El Ostrano se ha copiado correctamente en la carpeta de exportación.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Conecte ahora su dispositivo con el cable USB y copie el archivo %1 en el dispositivo.</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>La importación no es posible porque, tras cerrar informes, no se exportaron los datos maestros al dispositivo móvil.
Actualice primero los datos maestros en la app y repita después la sincronización.</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1
.Die Stammdatentabelle &apos;kav&apos; ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error en el archivo de importación 
%1
.La tabla de datos maestros &apos;kav&apos; está vacía.

 Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Sincronización de datos maestros</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Ostrands gelöscht werden?</source>
        <translation>La lista de empresas del archivo de importación está vacía.
¿Desea eliminar toda la lista de empresas del Ostrano?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Eliminar lista de empresas</translation>
    </message>
    <message>
        <source>Stammdaten werden aktualisiert ...</source>
        <translation>Actualizando los datos maestros ...</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;kav&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>No se ha podido importar la tabla &apos;kav&apos; del archivo
%1
%2</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;company&apos; der Datei
%1
 konnte nicht importiert werden.
%2</source>
        <translation>No se ha podido importar la tabla &apos;company&apos; del archivo
%1
%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error al importar el archivo de importación 
%1.
No se ha podido eliminar la lista de empresas.

 Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Error al importar la lista de empresas del archivo de importación
%1.
No se ha podido crear una entrada de empresa.
La lista de empresas no se ha importado.</translation>
    </message>
    <message>
        <source>Update der Tabelle &apos;id_generator&apos; ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>La actualización de la tabla &apos;id_generator&apos; ha fallado. (Archivo de importación %1)
La lista de empresas no se ha importado.

%2</translation>
    </message>
    <message>
        <source>Die Stammdaten der Datei
%1
konnten nicht importiert werden.
%2</source>
        <translation>No se han podido importar los datos maestros del archivo
%1
%2</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>El archivo
%1
 no contiene ningún informe válido.
%2</translation>
    </message>
    <message>
        <source>Die Änderungen konnten nicht in die Datei geschrieben werden.</source>
        <translation>No se han podido escribir los cambios en el archivo.</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Importando el informe de obra %1 de %2 ...</translation>
    </message>
    <message>
        <source>Der Bericht hat kein Datum.</source>
        <translation>El informe no tiene fecha.</translation>
    </message>
    <message>
        <source>Der Bericht hat kein gültiges Datum („%1“).</source>
        <translation>El informe no tiene una fecha válida («%1»).</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Hora desde</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Hora hasta</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Hora de la medición</translation>
    </message>
    <message>
        <source>Im Bericht fehlt die Angabe „%1“.</source>
        <translation>Al informe le falta el dato «%1».</translation>
    </message>
    <message>
        <source>Im Bericht ist die Angabe „%1“ ungültig („%2“).</source>
        <translation>El dato «%1» del informe no es válido («%2»).</translation>
    </message>
    <message>
        <source>Der Bericht enthält einen Wert, den das Ostrand nicht annehmen kann (eine fehlende oder ungültige Angabe).</source>
        <translation>El informe contiene un valor que el Ostrano no puede aceptar (un dato que falta o no es válido).</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht geschrieben werden, da der Datenträger voll ist.</source>
        <translation>No se pudo escribir el informe porque el disco está lleno.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht geschrieben werden, da die Ostrand-Datei nicht beschrieben werden konnte.</source>
        <translation>No se pudo escribir el informe porque no se pudo escribir en el archivo Ostrano.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht in das Ostrand geschrieben werden.</source>
        <translation>No se pudo escribir el informe en el Ostrano.</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Número de informe de obra no válido </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>No puede crear un informe de obra con un número superior a 99999.
Reduzca el número de informe más alto o cree un archivo nuevo.</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Sincronización de informes de obra</translation>
    </message>
    <message>
        <source>Der importierte Baubericht vom %1 hat keine Nummer und ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert werden und die Nummer %3 erhalten?</source>
        <translation>El informe de obra importado del %1 no tiene número y es más reciente que el informe con el número más alto: %2.
¿Desea numerarlo correlativamente y darle el número %3?</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>El informe de obra importado %1 es más reciente que el informe con el número más alto: %2.
¿Desea numerarlo correlativamente y renombrarlo a %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Renombrar informe de obra</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Tratar igual todos los siguientes</translation>
    </message>
    <message>
        <source>Die Dokumente des importierten Berichts konnten nicht zugeordnet werden.</source>
        <translation>No se pudieron asignar los documentos del informe importado.</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>Falta la fecha de creación del archivo de intercambio.
El archivo %1 no se puede importar porque no es un archivo de intercambio válido.
</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Datos del proyecto erróneos en el archivo de intercambio 
%1.
No se han podido importar los datos del proyecto.</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Ostrand importiert wurden.</source>
        <translation>Los datos maestros del archivo de intercambio %1 no se importan porque ya se importaron datos maestros más recientes en el Ostrano.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error al abrir el archivo
%1:
%2</translation>
    </message>
    <message>
        <source>Cloud Synchronisation</source>
        <translation>Sincronización en la nube</translation>
    </message>
    <message>
        <source>Cloud-Synchronisation läuft.</source>
        <translation>La sincronización en la nube está en curso.</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Debido a errores al importar el archivo de intercambio 
%1.
se ha interrumpido la sincronización.
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Der Import wurde abgebrochen. Der Baubericht, der gerade importiert wurde, und alle weiteren wurden nicht importiert.

</source>
        <translation>La importación se ha cancelado. El informe de obra que se estaba importando y todos los siguientes no se han importado.

</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Debido a un error de importación no se han podido importar todos los archivos de intercambio.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>Se han importado los siguientes archivos de intercambio:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
Los siguientes archivos de intercambio no se han importado o solo en parte:

</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Resultado de la sincronización</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Importación de un archivo de intercambio</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Se está importando el archivo de intercambio.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Ostrand gespeichert werden.
</source>
        <translation>
Después de importar informes se debería guardar el Ostrano.
</translation>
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
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Eliminar el archivo de intercambio importado %1</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die importierte Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>No se ha podido eliminar el archivo de intercambio importado
%1
Elimine este archivo manualmente.</translation>
    </message>
    <message>
        <source>
Die vollständige Liste steht in den Details.
</source>
        <translation>
La lista completa está en los detalles.
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>Los siguientes informes de obra se han importado correctamente:

</translation>
    </message>
    <message>
        <source>Erfolgreich importierte Bauberichte: %1
</source>
        <translation>Informes de obra importados correctamente: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>Los siguientes informes de obra no se han importado porque el informe de obra está cerrado:

</translation>
    </message>
    <message>
        <source>Nicht importiert, da der Baubericht abgeschlossen ist: %1
</source>
        <translation>No importados porque el informe de obra está cerrado: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>Los siguientes informes de obra no se han importado debido a errores de base de datos:

</translation>
    </message>
    <message>
        <source>Aufgrund von Datenbankfehlern nicht importiert: %1
</source>
        <translation>No importados debido a errores de base de datos: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits importiert wurden:

</source>
        <translation>Los siguientes informes de obra no se han importado porque ya se importaron:

</translation>
    </message>
    <message>
        <source>Nicht importiert, da bereits importiert: %1
</source>
        <translation>No importados porque ya se importaron: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>Los siguientes informes de obra no se han importado porque ya se importó una versión más reciente del informe:

</translation>
    </message>
    <message>
        <source>Nicht importiert, da bereits eine aktuellere Version importiert wurde: %1
</source>
        <translation>No importados porque ya se importó una versión más reciente: %1
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>Los siguientes informes de obra no se han importado porque ya se eliminaron:

</translation>
    </message>
    <message>
        <source>Nicht importiert, da bereits gelöscht: %1
</source>
        <translation>No importados porque ya se eliminaron: %1
</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Informe %1 como informe %2 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Informe %1-%2 como informe %3-%4 
</translation>
    </message>
    <message>
        <source>Bericht %1: %2
</source>
        <translation>Informe %1: %2
</translation>
    </message>
    <message>
        <source>Bericht %1-%2: %3
</source>
        <translation>Informe %1-%2: %3
</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Informe %1
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Informe %1-%2
</translation>
    </message>
    <message>
        <source>Die Tabelle &apos;%1&apos; der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>No se ha podido importar la tabla &apos;%1&apos; del archivo
%2
%3</translation>
    </message>
    <message>
        <source>Der Bericht enthält einen Eintrag unbekannter Art (%1) in der Tabelle %2.</source>
        <translation>El informe contiene una entrada de un tipo desconocido (%1) en la tabla %2.</translation>
    </message>
    <message>
        <source>Anzahl der Personen</source>
        <translation>Número de personas</translation>
    </message>
    <message>
        <source>Die Anweisung konnte nicht vorbereitet werden.</source>
        <translation>No se pudo preparar la instrucción.</translation>
    </message>
    <message>
        <source>Unbekannte Tabelle.</source>
        <translation>Tabla desconocida.</translation>
    </message>
</context>
<context>
    <name>KAVReportTemplates</name>
    <message>
        <source>Fehler bei Berichtsvorlage</source>
        <translation>Error en la plantilla de informe</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Error al abrir la plantilla de informe</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>No se ha podido abrir la plantilla de informe %1, seleccione un archivo de informe.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Seleccionar plantilla de informe</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Archivos de plantilla de informe (*.xml)</translation>
    </message>
    <message>
        <source> Projektdatenblatt.pdf</source>
        <translation> Ficha de datos del proyecto.pdf</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Ficha de datos del proyecto</translation>
    </message>
    <message>
        <source>Ostrand - Berichtseditor</source>
        <translation>Ostrano - Editor de informes</translation>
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
        <source>Fehler beim Drucken</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>Bericht erstellen</source>
        <translation>Crear informe</translation>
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
    <name>KAVScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>&amp;lt atr&amp;aacute;s</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Álbum de fotos: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Medidas de obra importantes:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Secuencias de trabajo: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Probetas:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Se han fabricado probetas. Véase el acta adjunta.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Planos y documentos:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Entregado a: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y máquinas:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Motivos de parada: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Foto %1 de %2 de deficiencias</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Foto %1 de %2 de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Foto %1 de %2 de deficiencias</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Foto %1 de %2 de medidas constructivas importantes</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Imágenes de los defectos registrados</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Imagen %1 de %2 de defectos</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Imágenes de medidas de obra importantes</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Imagen %1 de %2 de medidas de obra importantes</translation>
    </message>
</context>
<context>
    <name>KAVScriptEnv</name>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>¡No se ha encontrado el archivo de script %1!</translation>
    </message>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>Se esperan uno o dos parámetros (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>El primer parámetro debe ser una cadena</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>El segundo parámetro debe ser una cadena</translation>
    </message>
    <message>
        <source>Layout-Datei ausführen</source>
        <translation>Ejecutar archivo de diseño</translation>
    </message>
    <message>
        <source>Die Datei %1 liegt nicht im Script-Ordner des Programms. Ein Script kann Dateien lesen und schreiben.

Soll es trotzdem ausgeführt werden?</source>
        <translation>El archivo %1 no está en la carpeta de scripts del programa. Un script puede leer y escribir archivos.

¿Desea ejecutarlo de todos modos?</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Seleccionar archivo de diseño</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Archivos de diseño de álbum de fotos (*.js)</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Informe %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Formulario.pdf</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Crear PDF</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein Programm oder Skript und wird nicht geöffnet.</source>
        <translation>El archivo %1 es un programa o script y no se abre.</translation>
    </message>
</context>
<context>
    <name>KAVSearchWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Estado de la obra</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Desarrollo de la obra</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Entrega de planos</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y máquinas</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Probetas</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Búsqueda de texto completo</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Texto de búsqueda</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf &quot;Suchen&quot;.</source>
        <translation>Introduzca aquí el texto que desea buscar y haga clic en &quot;Buscar&quot;.</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>¡No ha introducido ningún término de búsqueda!</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Informe %1</translation>
    </message>
</context>
<context>
    <name>KAVSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Tamaño de imagen de los croquis</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Aquí se establece el tamaño con el que se crean los croquis nuevos.
Con valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Ancho del croquis (en píxeles):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Alto del croquis (en píxeles):</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Valor predeterminado</translation>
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
        <source>Die Skizzengröße konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar el tamaño del croquis.</translation>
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
    <name>KAVSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal en obra</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Imágenes del avance</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Imágenes de defectos</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Imágenes de impedimentos</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Trabajos adicionales</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Medidas de obra</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Entregas</translation>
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
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Empresa1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Empresa2</translation>
    </message>
    <message>
        <source>AddresslistEintrag</source>
        <translation>Entrada de lista de direcciones</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Notas telefónicas</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Comunicaciones de reservas</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y máquinas</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Imágenes de medidas de obra</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Imágenes de materiales</translation>
    </message>
    <message>
        <source>Unbekannte Spalte %1.</source>
        <translation>Columna %1 desconocida.</translation>
    </message>
    <message>
        <source>Eine Zeile der Tabelle %1 konnte nicht geschrieben werden.</source>
        <translation>No se ha podido escribir una fila de la tabla %1.</translation>
    </message>
    <message>
        <source>Für die neue Zeile konnte keine Id vergeben werden.</source>
        <translation>No se ha podido asignar un identificador a la nueva fila.</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Error al arrastrar y soltar</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>¡Solo puede mover imágenes sueltas o rangos contiguos!</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de base de datos de documentos</translation>
    </message>
</context>
<context>
    <name>KAVSyncListDialog</name>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die automatische Synchronisation eingeschaltet:
</source>
        <translation>La sincronización automática está activada para los siguientes archivos:
</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Al hacer doble clic en un nombre de archivo se abre el archivo.
</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Seleccione primero un archivo.</translation>
    </message>
</context>
<context>
    <name>KAVSyncShortHelpDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KAVSyncSwitch</name>
    <message>
        <source>Cloud Fehler</source>
        <translation>Error de la nube</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>No se ha podido eliminar el archivo
%1
Debe eliminar el archivo manualmente.</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>La sincronización automática no es posible para el proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>No se puede activar la sincronización automática para este documento,
ya que el archivo %1 está protegido contra escritura.</translation>
    </message>
    <message>
        <source>Mit der Synchronisation über eine Cloud tauschen Sie das Ostrand über Ihren Cloud-Ordner mit anderen Geräten aus.
Auf Seiten des Computers erfolgt die Synchronisation automatisch. Am Smartphone oder Tablet muss die Synchronisation mit der App stets manuell angestoßen werden (Seitenmenü - Synchronisation).
Stellen Sie bitte sicher, dass das Dokument nie gleichzeitig auf beiden Geräten verändert wird, da sonst Konflikte auftreten.

Vorgang fortsetzen?</source>
        <translation>Con la sincronización a través de una nube intercambia el Ostrano con otros dispositivos mediante su carpeta de la nube.
En el ordenador la sincronización se realiza automáticamente. En el smartphone o la tableta la sincronización debe iniciarse siempre manualmente en la aplicación (menú lateral - Sincronización).
Asegúrese de que el documento nunca se modifique al mismo tiempo en ambos dispositivos, de lo contrario se producirán conflictos.

¿Continuar?</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Para poder sincronizar el documento, ahora debe guardarse en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

¿Continuar?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>Documento nuevo</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>El documento aún no se ha guardado.
Debe guardar el documento para habilitarlo para la sincronización.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Ostrand (*.qk2)</source>
        <translation>Ostrano (*.qk2)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>¡No se ha encontrado el archivo del documento!</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>La sincronización ya está activada para este documento.</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Documento modificado</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>El documento se ha modificado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>Se está guardando el documento.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>¡Se ha producido un error al guardar el documento!
No se ha podido activar la sincronización automática para el documento
%1
</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>La copia del documento %1 en la carpeta
 %2
 ha fallado.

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
        <translation>El software de la nube sube ahora el documento en segundo plano.
Este proceso puede tardar varios minutos (tamaño del archivo: %1 MB)
A continuación el documento estará disponible para su edición en el dispositivo móvil.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>El software de la nube sube ahora el documento en segundo plano.
A continuación el documento estará disponible para su edición en el dispositivo móvil.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation kann für das Dokument
%1
nicht eingeschaltet werden, da sie bereits für ein anderes Dokument mit demselben Namen
(%2)
eingeschaltet ist.
Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>No se puede activar la sincronización automática para el documento
%1
porque ya está activada para otro documento con el mismo nombre
(%2)
Desactive la sincronización existente e inténtelo de nuevo.</translation>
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
        <translation>Ya existe un documento %1 en la carpeta de la nube.
Tiene las siguientes opciones:

1. El documento local (en la carpeta %2) pasa a ser la versión actual del documento.
  Última modificación: %3
  Tamaño del archivo: %4 KB
  La versión de la nube se guarda entonces en 
  %5
  como copia de seguridad.

2. La versión de la nube del documento pasa a ser la versión actual del documento.
  Última modificación: %6
  Tamaño del archivo: %7 KB
  Sus cambios se guardan entonces en 
  %8
  como copia de seguridad.
</translation>
    </message>
    <message>
        <source>Lokales Dokument behalten</source>
        <translation>Conservar documento local</translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation>Conservar la versión de la nube</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fehler Automatische Synchronisation</source>
        <translation>Error de sincronización automática</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error al cerrar el documento.
No se ha podido copiar el archivo de la nube %1 en la carpeta
%2</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>La sincronización automática ha fallado.
No se ha podido copiar el archivo de la nube %1 en la carpeta
%2</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1
.
</source>
        <translation>Error al abrir el documento
%1
.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Se ha desactivado la sincronización automática.
El documento ya no está disponible para su edición en un dispositivo móvil (smartphone, tableta, portátil).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der automatischen Synchronisation steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>Al desactivar la sincronización automática, el documento ya no estará disponible para su edición en un dispositivo móvil (smartphone, tableta, portátil).

¿Continuar?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>La sincronización no está activada para este documento.</translation>
    </message>
    <message>
        <source>Fehler im Cloud-Ordner:
Die Datei %1 existiert nicht im Cloud-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Error en la carpeta de la nube:
El archivo %1 no existe en la carpeta de la nube
 %2.

¿Desactivar la sincronización de todos modos?</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Desactivar sincronización</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Cloud-Ordner löschen.
- für einen späteren manuellen Import im Cloud-Ordner belassen.
</source>
        <translation>Aún hay un archivo de intercambio pendiente de importar.
Puede
- importar ahora el archivo de intercambio (¡recomendado!)
- eliminarlo de la carpeta de la nube.
- dejarlo en la carpeta de la nube para una importación manual posterior.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Cloud-Ordner löschen.
- für einen späteren manuellen Import im Cloud-Ordner belassen.
</source>
        <translation>Aún hay %1 archivos de intercambio pendientes de importar.
Puede
- importar ahora los archivos de intercambio (¡recomendado!)
- eliminarlos de la carpeta de la nube.
- dejarlos en la carpeta de la nube para una importación manual posterior.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Importar archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Importar archivos de intercambio</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Eliminar archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Eliminar archivos de intercambio</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Cloud-Ordner gelöscht werden?
</source>
        <translation>¿Desea realmente eliminar el archivo de intercambio de la carpeta de la nube?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Cloud-Ordner gelöscht werden?
</source>
        <translation>¿Desea realmente eliminar los archivos de intercambio de la carpeta de la nube?
</translation>
    </message>
    <message>
        <source>Cloud Konflikt</source>
        <translation>Conflicto de la nube</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>Ha modificado el documento aunque hay cambios del dispositivo móvil pendientes de sincronizar.

¿Continuar?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>Descartar los cambios actuales</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Descartar los cambios del dispositivo móvil</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>¿Desea guardar los cambios ahora?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Guardar los cambios ahora</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Guardar los cambios más tarde</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>¡Se ha producido un error al guardar el documento!
No se ha podido desactivar la sincronización automática para el documento
%1
</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>Error al cerrar el documento.
No se ha podido desactivar la sincronización automática para el documento
%1
</translation>
    </message>
    <message>
        <source>Beim Öffnen des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>¡Se ha producido un error al abrir el documento!
No se ha podido desactivar la sincronización automática para el documento
%1
</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Cloud-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>El documento se copia en una carpeta local y está disponible allí para su edición.
¡Edite siempre el archivo en esta carpeta y nunca en la carpeta de la nube!
Asegúrese de que el documento nunca se edite al mismo tiempo en ambos dispositivos, de lo contrario se producirá un conflicto.

¿Continuar?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>En el siguiente diálogo, elija la carpeta en la que desea editar y guardar el documento.
</translation>
    </message>
    <message>
        <source>Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.
Wenn Sie das Ostrand mit anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf jedem beteiligten PC aus.</source>
        <translation>Debe elegir una carpeta local fuera de la carpeta de la nube.
Si desea sincronizar el Ostrano con otros PC, realice la primera importación del Ostrano a través de la nube en cada uno de ellos.</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 ya existe.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>El documento está abierto para su edición en este momento.</translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die automatische Synchronisation wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Cloud freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>El documento %1 está ahora disponible para su edición en la carpeta %2.
Se ha activado la sincronización automática para el documento.
Cuando ya no sea necesario editar el documento en dispositivos móviles, desactive la sincronización para liberar espacio en su nube.

Asegúrese de que el documento nunca se edite al mismo tiempo en ambos dispositivos, de lo contrario se producirá un conflicto.

¿Abrir el documento para editarlo?</translation>
    </message>
</context>
<context>
    <name>KAVSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>Correo para la sincronización</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Destinatarios del correo:</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Asunto del correo:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Contenido del correo:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restablecer texto predeterminado</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Introduzca aquí las direcciones de correo de los jefes de obra.
Separe varios destinatarios con coma o punto y coma.</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Introduzca aquí el asunto del correo.</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Introduzca aquí el texto del correo.</translation>
    </message>
    <message>
        <source>Tarvelo Synchronisation: %1 vom %2 Uhr</source>
        <translation>Sincronización Tarvelo: %1 del %2</translation>
    </message>
    <message>
        <source>Tarvelo Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Sincronización Tarvelo: datos maestros de %1 del %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Tarvelo Ostrand %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

adjuntamos el Tarvelo Ostrano %1 del %2 para la sincronización con otros dispositivos y su posterior edición.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Tarvelo Ostrand %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

adjuntamos los datos maestros actuales del Tarvelo Ostrano %1 del %2 para la sincronización con otros dispositivos.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Restablecer correo</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>¿Desea realmente restablecer el contenido y el asunto del correo?</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>Los siguientes destinatarios no son direcciones de correo válidas

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Destinatarios de correo no válidos</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Corregir</translation>
    </message>
</context>
<context>
    <name>KAVTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Ampliar tabla</translation>
    </message>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation>Doble clic para una nueva fila</translation>
    </message>
    <message>
        <source>Σ, Personen und Mannstunden kommen aus der Zeiterfassung: Klick, Eingabetaste oder F2 öffnet sie.</source>
        <translation>Σ, Personas y Horas-hombre proceden del registro de horas: un clic, Intro o F2 lo abre.</translation>
    </message>
    <message>
        <source>Die Fotos des Mangels werden im Fotodialog zugeordnet: Klick, Eingabetaste oder F2 öffnet ihn.</source>
        <translation>Las fotos del defecto se asignan en el diálogo de fotos: un clic, Intro o F2 lo abre.</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Desea realmente quitar la entrada seleccionada?</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de base de datos de documentos</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KAVTextEditComboBox</name>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;&lt;b&gt;Asignar una foto a un defecto existente:&lt;/b&gt;&lt;br&gt;Seleccione un defecto haciendo clic en la flecha de la parte superior derecha de este campo.&lt;br&gt;&lt;br&gt;&lt;b&gt;Anular la asignación:&lt;/b&gt;&lt;br&gt;Borre el texto del campo descripción del defecto.&lt;br&gt;&lt;br&gt;&lt;b&gt;Registrar un defecto nuevo:&lt;/b&gt;&lt;br&gt;Introduzca una nueva descripción del defecto. La foto se asigna al nuevo defecto.&lt;br&gt;&lt;br&gt;&lt;b&gt;Cambiar la descripción del defecto:&lt;/b&gt;&lt;br&gt;Modifique el texto de la descripción del defecto.&lt;br&gt;El texto de la descripción se cambia en el defecto&lt;br&gt;y en todas las fotos asignadas al defecto.</translation>
    </message>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Seleccione el defecto al que se asignará la foto.</translation>
    </message>
</context>
<context>
    <name>KAVTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Abrir la lista de selección de defectos</translation>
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
    <name>KAVTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation>Seleccionar hora</translation>
    </message>
</context>
<context>
    <name>KAVTimePickerWidgetClass</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KAVTimeRecordingWidget</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>KAVTimeRecordingWidgetClass</name>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung </source>
        <translation>Personal en obra y registro de horas </translation>
    </message>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Registro de personas y horas del personal en obra</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Horas-hombre</translation>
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
    <name>KAVTipsWidget</name>
    <message>
        <source>&lt;b&gt;Nr. 1:&lt;/b&gt;&lt;br /&gt;Hinweis: Um Hinweise zu dem jeweiligen Eingabefeld zu erhalten, können Sie den Mauszeiger über das entsprechende Element bewegen, es erscheint dann eine kurze Beschreibung.</source>
        <translation>&lt;b&gt;N.º 1:&lt;/b&gt;&lt;br /&gt;Nota: para obtener indicaciones sobre un campo de entrada, sitúe el puntero del ratón sobre el elemento; aparecerá una breve descripción.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 2:&lt;/b&gt;&lt;br /&gt;Kritik verletzt, auch wenn sie berechtigt ist. Wer kritisiert wird, fühlt sich in seiner Ehre getroffen und verteidigt sich, rechtfertigt sich oder greift an. Rechnen Sie mit dieser Reaktion und nehmen Sie sie nicht persönlich: Sie ist kein Zeichen von Uneinsichtigkeit, sondern der erste Schritt, mit der Kritik fertig zu werden.</source>
        <translation>&lt;b&gt;N.º 2:&lt;/b&gt;&lt;br /&gt;La crítica hiere, aunque esté justificada. Quien recibe una crítica se siente herido en su amor propio y se defiende, se justifica o ataca. Cuente con esta reacción y no se la tome como algo personal: no es una señal de obstinación, sino el primer paso para asumir la crítica.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 3:&lt;/b&gt;&lt;br /&gt;Kritisieren Sie unter vier Augen, nie vor der Kolonne oder dem Bauherrn. Sehen Sie Ihrem Gegenüber dabei in die Augen und bleiben Sie bei der Sache: Stellen Sie den Ist-Zustand dem Soll-Zustand gegenüber, statt über die Person zu urteilen.</source>
        <translation>&lt;b&gt;N.º 3:&lt;/b&gt;&lt;br /&gt;Critique en privado, nunca delante de la cuadrilla o del promotor. Mire a su interlocutor a los ojos y cíñase a los hechos: compare el estado real con el estado exigido en lugar de juzgar a la persona.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 4:&lt;/b&gt;&lt;br /&gt;Beginnen Sie ein Kritikgespräch mit einer ehrlichen Anerkennung dessen, was gut gelaufen ist. Wer sich zuerst gesehen fühlt, hört danach auch die Kritik an und ist eher bereit, etwas zu ändern.</source>
        <translation>&lt;b&gt;N.º 4:&lt;/b&gt;&lt;br /&gt;Empiece una conversación crítica reconociendo sinceramente lo que ha salido bien. Quien primero se siente reconocido escucha después también la crítica y está más dispuesto a cambiar algo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 5:&lt;/b&gt;&lt;br /&gt;Lassen Sie Ihrem Gegenüber in einer Auseinandersetzung einen Ausweg, bei dem es sein Gesicht wahren kann. Wer vor anderen bloßgestellt wird, arbeitet nicht mehr mit Ihnen, sondern gegen Sie – auch wenn Sie in der Sache recht hatten.</source>
        <translation>&lt;b&gt;N.º 5:&lt;/b&gt;&lt;br /&gt;En una discusión, deje a su interlocutor una salida que le permita no perder la cara. Quien queda en evidencia delante de otros ya no trabaja con usted, sino contra usted, aunque usted tuviera razón en el fondo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 6:&lt;/b&gt;&lt;br /&gt;Zeigen Sie einen Fehler nicht sofort selbst auf, sondern fragen Sie so, dass Ihr Gegenüber ihn selbst entdeckt: „Wie haben Sie das Maß genommen?“ Ein selbst gefundener Fehler wird bereitwilliger behoben und seltener wiederholt.</source>
        <translation>&lt;b&gt;N.º 6:&lt;/b&gt;&lt;br /&gt;No señale un error usted mismo de inmediato; pregunte de forma que su interlocutor lo descubra por sí mismo: «¿Cómo ha tomado la medida?». Un error descubierto por uno mismo se corrige con más disposición y se repite con menos frecuencia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 7:&lt;/b&gt;&lt;br /&gt;Anweisungen, die Mehrarbeit verursachen, werden nur befolgt, wenn Ihre Autorität anerkannt ist. Klären Sie vorher, ob Sie weisungsbefugt sind, und treten Sie dann so auf, dass daran kein Zweifel entsteht.</source>
        <translation>&lt;b&gt;N.º 7:&lt;/b&gt;&lt;br /&gt;Las instrucciones que suponen trabajo adicional solo se cumplen si se reconoce su autoridad. Aclare antes si está facultado para dar instrucciones y actúe después de modo que nadie pueda dudarlo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 8:&lt;/b&gt;&lt;br /&gt;Halten Sie eine freundliche Distanz zu den Firmen auf der Baustelle. Vermeiden Sie Witze auf Kosten anderer und nehmen Sie keine großzügigen Einladungen an: Wer Ihnen etwas schuldig zu sein glaubt, erwartet später Nachsicht.</source>
        <translation>&lt;b&gt;N.º 8:&lt;/b&gt;&lt;br /&gt;Mantenga una distancia amable con las empresas de la obra. Evite las bromas a costa de otros y no acepte invitaciones generosas: quien cree que usted le debe algo esperará después indulgencia.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 9:&lt;/b&gt;&lt;br /&gt;Sprechen Sie die Sprache Ihres Zuhörers. Mit dem Polier reden Sie anders als mit dem Architekten oder dem Bauherrn. Fachbegriffe, die der andere nicht kennt, schaffen Abstand und führen zu Missverständnissen.</source>
        <translation>&lt;b&gt;N.º 9:&lt;/b&gt;&lt;br /&gt;Hable el idioma de su oyente. Con el encargado habla de otra manera que con el arquitecto o el promotor. Los términos técnicos que el otro no conoce crean distancia y provocan malentendidos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 10:&lt;/b&gt;&lt;br /&gt;Sprechen Sie in kurzen Sätzen und halten Sie Blickkontakt, damit Sie sehen, ob Sie verstanden wurden. Was wichtig ist, halten Sie zusätzlich schriftlich fest – zum Beispiel im Bautagesbericht.</source>
        <translation>&lt;b&gt;N.º 10:&lt;/b&gt;&lt;br /&gt;Hable con frases cortas y mantenga el contacto visual para ver si le han entendido. Lo importante, déjelo además por escrito, por ejemplo en el parte diario de obra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 11:&lt;/b&gt;&lt;br /&gt;Vermeiden Sie herabsetzende Wendungen wie „Das kann doch jeder“ oder „Schon wieder Sie“. Solche Sätze bleiben lange im Gedächtnis und verderben die Zusammenarbeit für den Rest der Bauzeit.</source>
        <translation>&lt;b&gt;N.º 11:&lt;/b&gt;&lt;br /&gt;Evite expresiones despectivas como «Eso lo hace cualquiera» o «Otra vez usted». Esas frases se recuerdan mucho tiempo y estropean la colaboración durante el resto de la obra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 12:&lt;/b&gt;&lt;br /&gt;Wenn eine Forderung nicht erfüllt wird, wiederholen Sie sie ruhig und unverändert, ohne sie jedes Mal neu zu begründen. Jede neue Begründung lädt zu einer neuen Diskussion ein.</source>
        <translation>&lt;b&gt;N.º 12:&lt;/b&gt;&lt;br /&gt;Si no se cumple una exigencia, repítala con calma y sin cambios, sin justificarla de nuevo cada vez. Cada nueva justificación invita a una nueva discusión.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 13:&lt;/b&gt;&lt;br /&gt;Geben Sie nicht nach, nur um des lieben Friedens willen. Ein Zugeständnis, das Sie nicht vertreten können, wird zur Regel, auf die sich andere später berufen.</source>
        <translation>&lt;b&gt;N.º 13:&lt;/b&gt;&lt;br /&gt;No ceda solo por tener la fiesta en paz. Una concesión que no puede defender se convierte en una norma a la que otros se remitirán después.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 14:&lt;/b&gt;&lt;br /&gt;Bestehen Sie darauf, dass jede Firma auf der Baustelle einen deutschsprachigen Ansprechpartner benennt. Anweisungen, die nicht verstanden werden, können nicht befolgt werden – und Missverständnisse gehen am Ende zu Ihren Lasten.</source>
        <translation>&lt;b&gt;N.º 14:&lt;/b&gt;&lt;br /&gt;Exija que cada empresa de la obra designe una persona de contacto de habla hispana. Las instrucciones que no se entienden no pueden cumplirse, y al final los malentendidos corren de su cuenta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 15:&lt;/b&gt;&lt;br /&gt;Loben Sie konkret und sparsam: Nennen Sie, was genau gut war. Ein Lob für eine bestimmte Leistung wirkt; ein allgemeines „Gut gemacht“ zu jeder Gelegenheit verliert schnell seinen Wert.</source>
        <translation>&lt;b&gt;N.º 15:&lt;/b&gt;&lt;br /&gt;Elogie de forma concreta y con moderación: diga qué ha estado bien exactamente. Un elogio por un trabajo concreto surte efecto; un «Bien hecho» general en cada ocasión pierde pronto su valor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 16:&lt;/b&gt;&lt;br /&gt;Regeln stehen auf der Baustelle nicht zur Diskussion. Sicherheit, Ordnung und vereinbarte Abläufe gelten für alle; wer über sie verhandelt, lädt dazu ein, sie zu umgehen.</source>
        <translation>&lt;b&gt;N.º 16:&lt;/b&gt;&lt;br /&gt;Las normas de la obra no se discuten. La seguridad, el orden y los procedimientos acordados rigen para todos; quien negocia sobre ellos invita a eludirlos.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 17:&lt;/b&gt;&lt;br /&gt;Korrigieren Sie jede, auch die kleinste Abweichung von einer Regel sofort. Was Sie einmal stillschweigend hinnehmen, gilt von da an als erlaubt.</source>
        <translation>&lt;b&gt;N.º 17:&lt;/b&gt;&lt;br /&gt;Corrija de inmediato cualquier desviación de una norma, por pequeña que sea. Lo que acepte una vez en silencio se considerará permitido a partir de entonces.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 18:&lt;/b&gt;&lt;br /&gt;Erteilen Sie Anweisungen klar und ohne Entschuldigung, und lassen Sie sich nicht auf eine Diskussion darüber ein, ob sie nötig sind. Eine Anweisung mit „Wenn es Ihnen nichts ausmacht“ ist eine Bitte, die abgelehnt werden kann.</source>
        <translation>&lt;b&gt;N.º 18:&lt;/b&gt;&lt;br /&gt;Dé las instrucciones con claridad y sin disculparse, y no entre en discusiones sobre si son necesarias. Una instrucción que empieza con «Si no le importa» es una petición que se puede rechazar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 19:&lt;/b&gt;&lt;br /&gt;Bleiben Sie höflich und respektvoll, auch wenn der Ton rauer wird. Wer selbst die Fassung behält, behält auch die Führung des Gesprächs.</source>
        <translation>&lt;b&gt;N.º 19:&lt;/b&gt;&lt;br /&gt;Sea cortés y respetuoso, aunque el tono se endurezca. Quien mantiene la compostura mantiene también el control de la conversación.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 20:&lt;/b&gt;&lt;br /&gt;Sympathie entsteht über Gemeinsamkeiten: die Heimatregion, den Sportverein, die gemeinsame Ausbildung. Ein kurzes Gespräch darüber erleichtert später auch schwierige Gespräche über die Arbeit.</source>
        <translation>&lt;b&gt;N.º 20:&lt;/b&gt;&lt;br /&gt;La simpatía nace de lo que se tiene en común: la región de origen, el club deportivo, la misma formación. Una breve conversación sobre ello facilita después también las conversaciones difíciles sobre el trabajo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr. 21:&lt;/b&gt;&lt;br /&gt;Erfahrene Gegenspieler kennen jede Ausrede. Stellen Sie ihnen gegenüber harte, eindeutige Forderungen mit Frist und halten Sie das Ergebnis schriftlich fest; Entgegenkommen wird hier leicht als Schwäche ausgelegt.</source>
        <translation>&lt;b&gt;N.º 21:&lt;/b&gt;&lt;br /&gt;Los adversarios con experiencia conocen todas las excusas. Plantéeles exigencias firmes e inequívocas con plazo y deje constancia escrita del resultado; aquí la condescendencia se interpreta fácilmente como debilidad.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Willkommen!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;</source>
        <translation>&lt;b&gt;¡Bienvenido!&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;¿Cómo desea empezar?&lt;br /&gt;&lt;span style=&quot;line-height:1.5;&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;openDemoProject&quot;&gt;Musterprojekt öffnen&lt;/a&gt;&lt;br /&gt;</source>
        <translation>&lt;br /&gt;&lt;a href=&quot;openDemoProject&quot;&gt;Abrir proyecto de ejemplo&lt;/a&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;startHelp&quot;&gt;Kurzlehrgang starten&lt;/a&gt;&lt;br /&gt;</source>
        <translation>&lt;br /&gt;&lt;a href=&quot;startHelp&quot;&gt;Iniciar curso breve&lt;/a&gt;&lt;br /&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;a href=&quot;startProgram&quot;&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;&lt;a href=&quot;startProgram&quot;&gt;Ir directamente al programa&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>KAVTipsWidgetClass</name>
    <message>
        <source>Starthilfe</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Mostrar consejos</translation>
    </message>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Trucos y consejos</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Siguiente consejo</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KAVValueConfigDialog</name>
    <message>
        <source>Standardeinstellung</source>
        <translation>Valor predeterminado</translation>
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
    <name>KavExportoptionsDialogClass</name>
    <message>
        <source>Firmenliste Export</source>
        <translation>Exportación de la lista de empresas</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Aquí puede establecer qué campos se exportan</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que intervienen en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>campos disponibles</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Campos seleccionados</translation>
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
        <translation>Separador:</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>abajo</translation>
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
        <source>Ostrand</source>
        <translation>Ostrano</translation>
    </message>
    <message>
        <source>Ostrand  ·  Bautagebuch</source>
        <translation>Ostrano  ·  diario de obra</translation>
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
El archivo se abre en el estado guardado por última vez.</translation>
    </message>
    <message>
        <source>Umbenennen der Datei
%1
 fehlgeschlagen.</source>
        <translation>No se ha podido cambiar el nombre del archivo
%1</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>No se ha podido eliminar el archivo
%1</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>No se ha podido crear la copia de trabajo.</translation>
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
¿Restaurar esta copia de seguridad (recomendado)?</translation>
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
        <translation>El archivo se ha restaurado correctamente y se abrirá ahora.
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
        <translation>Error al copiar la copia de seguridad %1.</translation>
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
        <translation>Base de datos en edición</translation>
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
        <translation>No se ha podido eliminar la copia de seguridad
%1</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>No se ha podido cambiar el nombre de la copia de seguridad
%1</translation>
    </message>
    <message>
        <source>An ihrer Stelle steht keine gewöhnliche Datei, sondern ein Ordner, eine Verknüpfung oder ein Gerät. Entfernen Sie es dort oder geben Sie ihm einen anderen Namen, dann kann gespeichert werden.</source>
        <translation>En su lugar no hay un archivo normal sino una carpeta, un enlace o un dispositivo. Elimínelo de allí o cámbiele el nombre; después se podrá guardar.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>No se ha podido copiar el archivo
%1</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error al copiar la copia de trabajo.</translation>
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
        <translation>Seleccionar logotipo</translation>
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
        <translation>Seleccionar color del texto</translation>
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
        <translation>Base de datos en edición</translation>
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
        <source>Wetter:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Temperatura: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Humedad: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> a las %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Temperatura: %1°C, humedad: %2% a las %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Asistentes:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Personal en obra:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Avance:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(ver fotos)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Impedimentos:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Recepciones:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Lista de defectos</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Defectos sin empresa asignada:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Trabajos adicionales:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Medidas de obra importantes:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Intervenciones en estructuras:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Incidencias especiales:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materiales:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>de la empresa: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Temperatura del material: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Condiciones de puesta en obra: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Secuencias de trabajo: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Probetas:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Se han fabricado probetas. Véase el acta adjunta.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Planos y documentos:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Entregado a: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Imagen %1 de %2 del avance</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Imagen %1 de %2 de defectos</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Imagen %1 de %2 de impedimentos</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Erstellt mit Ostrand - Bautagebuch</source>
        <translation>Creado con Ostrano - diario de obra</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1 %2</source>
        <translation>Informe de obra n.º: %1 %2</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Página ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count} </source>
        <translation>Página ${page.cur}/${page.count} </translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Informe de obra n.º:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Visita de obra del %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Visita de obra del:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Lugar        Fecha        Firma dirección de obra</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Documento: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Otras notas:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Notas telefónicas:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Comunicaciones de reservas:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 horas-hombre</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Personal en obra y partes de horas:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Personal en obra el %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Total de horas por empresa:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>el %2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>del %2 al %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- sin empresa asignada -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>no hay horas registradas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y máquinas:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Llegada: %1 h</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Retirada: %1 h</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Parada: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Tiempo de uso: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Motivos de la parada: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Tiempos de uso:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Tiempos de parada:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Tiempo de trabajo: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Resumen del uso de maquinaria</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Uso de maquinaria por empresa</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Imagen %1 de %2 de medidas de obra importantes</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Imagen %1 de %2 de materiales</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Imágenes del avance</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Imágenes de los defectos registrados</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Imágenes de impedimentos</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Imágenes de medidas de obra importantes</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Imágenes de materiales</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 imagen adjunta</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 imágenes adjuntas</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Imagen %1 de %2 del defecto:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Imágenes asignadas a defectos</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Imágenes sin defecto asignado</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(ver foto)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(ver %1 fotos)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Título de la foto: </translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Fotos Bautenstand</source>
        <translation>Fotos del estado de la obra</translation>
    </message>
    <message>
        <source>Fotos Mängel</source>
        <translation>Fotos de defectos</translation>
    </message>
    <message>
        <source>Fotos Behinderungen</source>
        <translation>Fotos de impedimentos</translation>
    </message>
    <message>
        <source>Fotos Wichtige Baumaßnahmen</source>
        <translation>Fotos de medidas de obra importantes</translation>
    </message>
    <message>
        <source>Fotos Baustoffe</source>
        <translation>Fotos de materiales</translation>
    </message>
    <message>
        <source>Bericht %1 vom %2</source>
        <translation>Informe %1 del %2</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Das Fotoalbum enthält %1 Fotos. Auf den Tarvelo-Server werden nur die ersten %2 hochgeladen.</source>
        <translation>El álbum de fotos contiene %1 fotos. Solo se suben las primeras %2 al servidor de Tarvelo.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Firmenliste.txt</source>
        <translation>Lista de empresas.txt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Die Firmenliste wurde exportiert.</source>
        <translation>Se ha exportado la lista de empresas.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde nicht gefunden.</source>
        <translation>No se ha encontrado el parte diario de obra.</translation>
    </message>
    <message>
        <source>Bericht %1.ppc</source>
        <translation>Informe %1.ppc</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde exportiert.</source>
        <translation>Se ha exportado el parte diario de obra.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Pocket-PC-Austauschdatei dieser Version.</source>
        <translation>El archivo %1 no es un archivo de intercambio de Pocket PC de esta versión.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht wurde importiert.</source>
        <translation>Se ha importado el parte diario de obra.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht konnte nicht vollständig gespeichert werden.</source>
        <translation>No se ha podido guardar el parte diario de obra por completo.</translation>
    </message>
    <message>
        <source>Pocket PC Bericht (*.ppc)</source>
        <translation>Informe de Pocket PC (*.ppc)</translation>
    </message>
    <message>
        <source>Pocket PC Firmenliste (*.txt)</source>
        <translation>Lista de empresas de Pocket PC (*.txt)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>Seite ${page.cur} von ${page.count}</source>
        <translation>Página ${page.cur} de ${page.count}</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Gewerk / Funktion</source>
        <translation>Gremio / función</translation>
    </message>
    <message>
        <source>Firma / Name</source>
        <translation>Empresa / nombre</translation>
    </message>
    <message>
        <source>Telefon / Mobil</source>
        <translation>Teléfono / móvil</translation>
    </message>
    <message>
        <source>Anschrift / E-Mail</source>
        <translation>Dirección / correo electrónico</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Gewerke und Firmen</source>
        <translation>Gremios y empresas</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. ______</source>
        <translation>Parte diario de obra n.º ______</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Begehung von / bis</source>
        <translation>Inspección desde / hasta</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Temperatur / Feuchte</source>
        <translation>Temperatura / humedad</translation>
    </message>
    <message>
        <source>Anwesende / Baubesetzung</source>
        <translation>Asistentes / personal en obra</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Estado de la obra</translation>
    </message>
    <message>
        <source>Störungen / Mängel</source>
        <translation>Problemas / defectos</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Desarrollo de la obra</translation>
    </message>
    <message>
        <source>Baustoffe / Pläne und Dokumente</source>
        <translation>Materiales / planos y documentos</translation>
    </message>
    <message>
        <source>Unterschrift</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Firma / Person</source>
        <translation>Empresa / persona</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Baubesetzung</source>
        <translation>Personal en obra</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Estancia</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de estancia</translation>
    </message>
    <message>
        <source>Frist</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Medidas de obra importantes</translation>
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
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Trabajos adicionales</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Notas telefónicas</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Secuencia de trabajo</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y máquinas</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Zona de uso</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>Tiempo de servicio</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Bautagesbericht Nr. %1</source>
        <translation>Parte diario de obra n.º %1</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Begehung von</source>
        <translation>Inspección desde</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Incidencias especiales</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Ensayos / mediciones</translation>
    </message>
    <message>
        <source>Eingriffe in den Bauablauf</source>
        <translation>Intervenciones en el desarrollo de la obra</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Probetas</translation>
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
    <name>print::output::LayoutOutput</name>
    <message>
        <source>Das Seitenlayout &quot;%1&quot; ist nicht angelegt; die Ausgabe endet vor Seite %2.</source>
        <translation>El diseño de página &quot;%1&quot; no existe; la salida termina antes de la página %2.</translation>
    </message>
    <message>
        <source>Ein Inhalt passt in keinen Bereich des Seitenlayouts &quot;%1&quot;; die Ausgabe endet nach Seite %2.</source>
        <translation>Un contenido no cabe en ningún área del diseño de página &quot;%1&quot;; la salida termina después de la página %2.</translation>
    </message>
</context>
</TS>
