#pragma once
#include "platform/math.h"
