#pragma once
// The process-wide user-input-modified flag lives with the other process-wide values.
#include "ovxstate.h"
