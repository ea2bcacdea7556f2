#pragma once
// Registers kavdesk's compiled-in resources: SQL schemas under ":/KAVDatabase/Resources/",
// icons and pictures under ":/KAVMainWindow/Resources/".
void kavInitResources();
