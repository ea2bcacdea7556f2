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
    <name>COvxPrintoutReport</name>
    <message numerus="yes">
        <source>Personen</source>
        <comment>after a count</comment>
        <translation>
            <numerusform>Person</numerusform>
            <numerusform>Personen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>COvxPrintoutTimeRecording</name>
    <message numerus="yes">
        <source>Personen</source>
        <comment>after a count</comment>
        <translation>
            <numerusform>Person</numerusform>
            <numerusform>Personen</numerusform>
        </translation>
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
</TS>
