// A pointer to a view that turns null when the view is destroyed. Any message may end in a handler that deletes its
// sender, so code that goes on after sending one asks first:
//
//     const ViewRef self(this);
//     PassCommandToParent(message);
//     if (self)
//         Refresh();
#pragma once

#include <memory>

namespace Orvalo {

template <typename View>
class ViewRef {
public:
    ViewRef() = default;
    ViewRef(View* view) : mView(view)
    {
        if (view)
            mLifetime = view->GetLifetime();
    }

    View* Get() const { return mLifetime.expired() ? nullptr : mView; }
    operator View*() const { return Get(); }
    View* operator->() const { return Get(); }

private:
    View* mView = nullptr;
    std::weak_ptr<const void> mLifetime;
};

} // namespace Orvalo
