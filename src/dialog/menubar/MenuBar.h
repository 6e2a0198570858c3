// The plug-in process's menu bar. No window shows it: it is there for its key equivalents, which the process tries on
// every key that is pressed while the dialog runs. Its menus bear the titles of the host's own, and hold the commands
// that the dialog answers by key: editing, for the focused field, and zooming and About, for the plug-in.
//
// Every item takes all its state from the target, so one that nobody enables stays disabled and its key does nothing.
#pragma once

#include "controls/menus/MenuBar.h"

namespace Project {

class PMenuBar final : public Orvalo::CMenuBar {
public:
    PMenuBar();
};

// The menus, from left to right. Those that mirror a host menu without any command of ours are empty.

class CPiFileMenu final : public Orvalo::CMenu {
public:
    CPiFileMenu();
};

class CPiEditMenu final : public Orvalo::CMenu {
public:
    CPiEditMenu();
};

class CPiImageMenu final : public Orvalo::CMenu {
public:
    CPiImageMenu();
};

class CPiLayerMenu final : public Orvalo::CMenu {
public:
    CPiLayerMenu();
};

class CPiSelectMenu final : public Orvalo::CMenu {
public:
    CPiSelectMenu();
};

class CPiFilterMenu final : public Orvalo::CMenu {
public:
    CPiFilterMenu();
};

class CPiAnalysisMenu final : public Orvalo::CMenu {
public:
    CPiAnalysisMenu();
};

class CPiViewMenu final : public Orvalo::CMenu {
public:
    CPiViewMenu();
};

class CPiWindowMenu final : public Orvalo::CMenu {
public:
    CPiWindowMenu();
};

class CPiHelpMenu final : public Orvalo::CMenu {
public:
    CPiHelpMenu();
};

} // namespace Project
