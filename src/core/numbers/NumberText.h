#pragma once

// Every reading and writing of number texts: the parts below, for callers that use several.
#include "numbers/NumberFormatting.h"
#include "numbers/NumberParsing.h"
#include "numbers/NumberRounding.h"
