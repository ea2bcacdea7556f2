#pragma once
// The defect editor's and the defect list filter's doors filled with the dialogs Velmora has:
// the company dialog, the photo list, plan management, the plan data dialog with the capture
// date of a picture file, the plan editor, the main window's plan preview and the defect list
// printout.
#include "woxdefectservices.h"

WOXDefectServices woxBuiltInDefectServices();
// Fills the doors that are still empty (the main window does so when it is built; a door a
// test set stays).
void woxFillEmptyDefectServices();
