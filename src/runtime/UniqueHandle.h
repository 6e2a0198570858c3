// The sole owner of a Windows handle or a C library's object: UniqueHandle<HRGN, ::DeleteObject>.
#pragma once

#include <memory>
#include <type_traits>

namespace Orvalo {

template <typename Handle, auto Close>
struct HandleCloser {
    void operator()(Handle handle) const { Close(handle); }
};

// Null means "none"; a call that fails with INVALID_HANDLE_VALUE must be tested before its result is wrapped.
template <typename Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Handle, Close>>;

} // namespace Orvalo
