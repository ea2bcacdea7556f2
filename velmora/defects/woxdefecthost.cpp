#include "woxdefectservices.h"

WOXDefectServices &woxDefectServices()
{
    static WOXDefectServices services;
    return services;
}
