<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>COvxPrintout</name>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>KAVImageManagerWidget</name>
    <message numerus="yes">
        <source>%n Bilder wurden exportiert.</source>
        <translation>
            <numerusform>%n Bild wurde exportiert.</numerusform>
            <numerusform>%n Bilder wurden exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KAVPhotoAlbumUploadDialog</name>
    <message numerus="yes">
        <source>Das Fotoalbum umfasst %n Fotos.</source>
        <translation>
            <numerusform>Das Fotoalbum umfasst %n Foto.</numerusform>
            <numerusform>Das Fotoalbum umfasst %n Fotos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KAVReportTemplates</name>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>OvxDocumentLifecycle</name>
    <message>
        <source>Die Working Copy des Dokuments konnte nicht geöffnet werden.</source>
        <translation>Die Arbeitskopie des Dokuments konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Die Working Copy der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in
%1
Die Datei wird im zuletzt gespeicherten Stand geöffnet.</source>
        <translation>Die Arbeitskopie der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in
%1
Die Datei wird im zuletzt gespeicherten Stand geöffnet.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>Die Arbeitskopie konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Die letzten Änderungen konnten nicht in die Working Copy geschrieben werden. Die Datei
%1
wurde nicht gespeichert.</source>
        <translation>Die letzten Änderungen konnten nicht in die Arbeitskopie geschrieben werden. Die Datei
%1
wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Fehler beim Kopieren der Arbeitskopie.</translation>
    </message>
    <message>
        <source>Die Working Copy konnte danach nicht wieder geöffnet werden: %1</source>
        <translation>Die Arbeitskopie konnte danach nicht wieder geöffnet werden: %1</translation>
    </message>
</context>
</TS>
