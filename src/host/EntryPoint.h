// The module's only export, through which the host makes every call.
#pragma once

#include "tavenir/FilterRecord.h"

extern "C" void EntryFI(Tavenir::Selector selector, void* block, intptr_t* data, Tavenir::Error* result);
