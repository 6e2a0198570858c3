// Reading a file at once, and replacing one so that a failure never leaves it half written.
#pragma once

#include <functional>
#include <span>

#include "runtime/io/Container.h"
#include "runtime/io/File.h"
#include "runtime/memory/Block.h"

namespace Orvalo {

CMemoryBlock ReadWholeFile(const CFile& file);

// Has `write` fill a temporary file beside `file`, which then takes its place. The file need not exist, but its folder
// must. When anything fails, the error is passed on, the file is as it was and the temporary one is gone.
void ReplaceFileContents(const CFile& file, const std::function<void(CContainer&)>& write);
void ReplaceFileContents(const CFile& file, std::span<const uint8_t> bytes);
void ReplaceFileContents(const CFile& file, std::string_view bytes);

} // namespace Orvalo
