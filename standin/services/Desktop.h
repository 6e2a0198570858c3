// The host on the screen: its main window, its way of drawing pixels, and its colour picker.
#pragma once

#include "standin/services/Ledger.h"

#include <windows.h>

namespace StandIn {

class Desktop : public Service<Desktop> {
public:
    // The main window shows only in a run with the dialog.
    Desktop(Tavenir::FilterRecord& record, const RunOptions& options);
    ~Desktop();

    static const Tavenir::UIHooksSuite& UIHooks();
    static const Tavenir::PaletteSuite& Palettes();

private:
    HWND GetMainWindow() const { return static_cast<HWND>(mPlatformData.mainWindow); }
    void DisplayPixels(const Tavenir::PixelMap* map, const Tavenir::Rect32* source, int32_t row, int32_t column,
                       void* context);
    void PickColor(Tavenir::TavenirColorPickerRecord* picker);

    bool mHasOle;
    Tavenir::PlatformData mPlatformData;
    COLORREF mCustomColors[16] = {};
};

} // namespace StandIn
