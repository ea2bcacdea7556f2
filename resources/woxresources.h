#pragma once
// Registers Velmora's compiled-in resources: the project schema under
// ":/WOXDatabase/Resources/"; later calls do nothing.
void woxInitResources();
