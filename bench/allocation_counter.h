// Counts every allocation the program makes through operator new.
#pragma once

long AllocationCount();
