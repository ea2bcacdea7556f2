#pragma once
// The XML form of the word lists in the cloud folder (Completer.xml): a settings map written as
// nested elements below "Settings", one element per key part. The read and write functions
// have the signatures of QSettings' custom formats.
#include <QSettings>
#include <QString>

// Fills map from the XML on device; false when it is not well-formed, with the reader's message
// and " at line " and the line number in completerXmlReadError().
bool readCompleterXml(QIODevice &device, QSettings::SettingsMap &map);
// Writes map as XML with indentation; always true (device errors are the caller's).
bool writeCompleterXml(QIODevice &device, const QSettings::SettingsMap &map);
// The error of the last failed read; emptied when a read starts.
QString completerXmlReadError();

// The element name of one key part and the key part of an element name. Common names keep the
// established form (an integer as "value_<n>", spaces as "_"); a part that form would lose or
// that is no valid XML name is written as "_x_" and the hexadecimal UTF-8 of the part, so that
// every part survives a write and a read exactly.
QString completerXmlElementName(const QString &keyPart);
QString completerXmlKeyPart(const QString &elementName);
