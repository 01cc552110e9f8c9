#pragma once
// The recording canvas lives in tests/support; this path stays for the tests that
// still include it from here.

#include "../support/recording_canvas.h"
