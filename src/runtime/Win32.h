// The one door to the Windows headers. They define many plain words as macros that pick the 8-bit or the UTF-16 form
// of a call; those are removed here, so that members may bear the same names. Call Windows as ::SomethingW.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <uxtheme.h>
#include <vssym32.h>

#undef AppendMenu
#undef CopyFile
#undef CreateDialog
#undef CreateDirectory
#undef CreateEvent
#undef CreateFile
#undef CreateFont
#undef CreateWindow
#undef DeleteFile
#undef DispatchMessage
#undef DrawState
#undef DrawText
#undef far
#undef FindResource
#undef FindText
#undef FindWindow
#undef FormatMessage
#undef GetCharWidth
#undef GetClassName
#undef GetCurrentTime
#undef GetDiskFreeSpace
#undef GetDriveType
#undef GetFreeSpace
#undef GetMessage
#undef GetNextWindow
#undef GetObject
#undef GetTextMetrics
#undef GetWindowText
#undef InsertMenu
#undef InsertMenuItem
#undef LoadCursor
#undef LoadImage
#undef LoadString
#undef MessageBox
#undef MoveFile
#undef PostMessage
#undef RegisterClass
#undef RemoveDirectory
#undef ReplaceFile
#undef ReplaceText
#undef ReportEvent
#undef SendMessage
#undef SetPort
#undef SetWindowText
#undef Yield
#undef near

// The shell's and OLE's own macros are written in terms of these two, which expanded to the words just removed.
#undef FAR
#undef NEAR
#define FAR
#define NEAR
