#include "kavdocumentshell.h"

KAVDocumentShell::~KAVDocumentShell() = default;
