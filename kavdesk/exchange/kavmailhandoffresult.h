#pragma once
// What the user is told after a mail was handed to the mail program: nothing when it was
// handed over or cancelled there, else why it failed. Shared by the synchronisation mail and
// the report mail.
#include "mailhandoff.h"
#include "userport.h"

// True when the mail was handed over or the user cancelled it in the mail program; a failure
// is told through the port.
bool kavReportMailHandOff(ovx::UserPort &port, ovx::MailHandOff::Result result);
