/*
 * Registers three resource collections, outside any namespace as Q_INIT_RESOURCE requires.
 */
#include "kavresources.h"

#include <QtGlobal>

void kavInitResources()
{
    Q_INIT_RESOURCE(kavdatabase);
    Q_INIT_RESOURCE(kavicons);
    Q_INIT_RESOURCE(kavpictures);
}
