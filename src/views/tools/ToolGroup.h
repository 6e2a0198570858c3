// Tools of which one is current. A group owns neither its tools nor its set; whichever goes first tells the others.
#pragma once

#include "runtime/messages/ObjID.h"

#include <vector>

namespace Orvalo {

class CTool;
class CToolSet;

class CToolGroup {
public:
    CToolGroup(CToolSet& set, CObjID id);
    CToolGroup(const CToolGroup&) = delete;
    CToolGroup& operator=(const CToolGroup&) = delete;
    virtual ~CToolGroup();

    CObjID GetId() const { return mId; }
    void SetId(CObjID id) { mId = id; }

    // Null once it is gone.
    CToolSet* GetToolSet() const { return mSet; }
    void ClearReferenceIf(const CToolSet& set);

    void AddTool(CTool& tool) { mTools.push_back(&tool); }
    void RemoveTool(CTool& tool);
    CTool* FindTool(CObjID id) const;

    // The first one, until another is chosen.
    CTool* GetCurrentTool() const;
    void SetCurrentTool(CTool* tool);

protected:
    virtual void OnCurrentToolChanged(CTool& /*newTool*/, CTool* /*oldTool*/) {}

private:
    CToolSet* mSet;
    CObjID mId;
    std::vector<CTool*> mTools;
    CTool* mCurrentTool = nullptr;
};

} // namespace Orvalo
