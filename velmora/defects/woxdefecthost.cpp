/*
 * Gives the host interface's virtual destructor its one out-of-line definition.
 */
#include "woxdefecthost.h"

WOXDefectHost::~WOXDefectHost() = default;
