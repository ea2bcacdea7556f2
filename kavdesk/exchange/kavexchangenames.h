#pragma once
// The names an exchange file of the mobile app carries and is carried under: the owning
// diary's file name from inside the file, and the name of a file waiting in the cloud folder.
#include <QString>

// A diary file name that an exchange file may name as its owner: "*.qk2", no folder, no drive.
bool kavIsPlainDiaryName(const QString &name);

// The automatic-synchronisation rule for an exchange file name: the owner's name without its
// last suffix, ".", a time stamp yyyy-MM-ddThh-mm-ss (only the first digit of month, day and
// hour is bounded), ".qkz"; every comparison case-sensitive.
bool kavIsCloudExchangeFileName(const QString &fileName, const QString &owner);
