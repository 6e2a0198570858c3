// Groups of tools, of which one is current, and the buttons that show the choice. A set owns none of them. Buttons
// find their set by its id.
#pragma once

#include "runtime/messages/ObjID.h"

#include <vector>

namespace Orvalo {

class CTool;
class CToolGroup;
class CToolSet;

struct ToolChoice {
    CToolGroup* group = nullptr;
    CTool* tool = nullptr;

    bool operator==(const ToolChoice&) const = default;
};

// A view that shows which tool is selected.
class CToolSetView {
public:
    virtual void UpdateFromToolSet(const ToolChoice& current, bool redraw) = 0;
    virtual void ForgetToolSet(const CToolSet& set) = 0;

protected:
    ~CToolSetView() = default;
};

class CToolSet {
public:
    explicit CToolSet(CObjID id);
    CToolSet(const CToolSet&) = delete;
    CToolSet& operator=(const CToolSet&) = delete;
    virtual ~CToolSet();

    // The oldest set with the id, or null.
    static CToolSet* FindById(CObjID id);

    CObjID GetId() const { return mId; }
    void SetId(CObjID id) { mId = id; }

    void AddGroup(CToolGroup& group) { mGroups.push_back(&group); }
    void RemoveGroup(CToolGroup& group);
    void AddBoundView(CToolSetView& view) { mBoundViews.push_back(&view); }
    void RemoveBoundView(CToolSetView& view);

    CToolGroup* FindGroup(CObjID id) const;
    CTool* FindTool(CObjID id) const;
    // The id may also be a group's, which gives that group and no tool.
    ToolChoice FindToolAndGroup(CObjID id) const;

    // The first ones, until others are chosen.
    CToolGroup* GetCurrentGroup() const;
    CTool* GetCurrentTool() const;
    ToolChoice GetCurrentChoice() const { return {GetCurrentGroup(), GetCurrentTool()}; }

    // Makes the tool and its group current.
    void SelectTool(CTool* tool);
    void SelectToolById(CObjID id) { SelectTool(FindTool(id)); }
    void NotifyBoundViews();

protected:
    virtual void OnToolChanged(const ToolChoice& /*now*/, const ToolChoice& /*before*/) {}

private:
    CObjID mId;
    std::vector<CToolGroup*> mGroups;
    std::vector<CToolSetView*> mBoundViews;
    CToolGroup* mCurrentGroup = nullptr;
};

} // namespace Orvalo
