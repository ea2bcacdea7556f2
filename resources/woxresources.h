#pragma once
// Registers Velmora's compiled-in resources: the project schema under ":/WOXDatabase/Resources/"
// and the icons under ":/WOXMainWindow/Resources/"; later calls do nothing.
void woxInitResources();
