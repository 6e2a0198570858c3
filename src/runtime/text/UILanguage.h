// The language of the user interface, as a code such as "en_US", and the font rules that follow from it.
#pragma once

#include "runtime/text/String.h"

namespace Orvalo {

// The localized override if there is one, else the language of Windows. Settled on the first call.
CString GetUILanguage();
// The current process's language, or GetUILanguage when there is no process.
CString GetCurrentUILanguage();
// The language that serves a Windows language id; "en_US" for those without a translation.
CString GetUILanguageForId(uint16_t languageId);

CString GetUIFontFace(const CString& language = GetCurrentUILanguage());
// The size, raised to the least that the language's script is legible in.
int32_t GetUIMinimumFontSize(int32_t size, const CString& language = GetCurrentUILanguage());
uint8_t GetSystemFontCharSet();

} // namespace Orvalo
