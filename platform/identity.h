#pragma once
// User and computer names as written into lock files by both programs.
#include <QString>

namespace ovx {

// USERNAME, else USER, else the passwd entry of the process owner.
QString userName();
// COMPUTERNAME, else the host name of the machine.
QString computerName();

} // namespace ovx
