#pragma once
#include "platform/base/math.h"
