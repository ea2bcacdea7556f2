#include "woxdefecthost.h"

namespace {
WOXDefectHost *&registeredHost()
{
    static WOXDefectHost *host = nullptr;
    return host;
}
} // namespace

WOXDefectHost::~WOXDefectHost() = default;

WOXDefectHost *woxDefectHost()
{
    return registeredHost();
}

void setWoxDefectHost(WOXDefectHost *host)
{
    registeredHost() = host;
}
