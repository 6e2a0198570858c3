#include "graphics/skin/StateImageSet.h"

namespace Orvalo {
namespace {

constexpr double kInactiveOpacity = 0.4;

// `load` reads the set's resource of one type into an image, and answers whether there was one.
template <typename Load>
std::array<CImageRef, 6> LoadLooks(Load load)
{
    std::array<CImageRef, 6> looks;
    auto& [normal, pressed, rollover, inactive, disabled, disabledInactive] = looks;

    load(normal, L"PICn");
    if (!load(pressed, L"PICp"))
        pressed = normal;
    if (!load(rollover, L"PICr"))
        rollover = normal;
    if (!load(inactive, L"PICi")) {
        inactive = normal;
        inactive.SetOpacity(kInactiveOpacity);
    }
    if (!load(disabled, L"PICd"))
        disabled = inactive;
    if (!load(disabledInactive, L"PICx"))
        disabledInactive = disabled;
    return looks;
}

} // namespace

void CStateImageSet::LoadById(uint16_t id)
{
    mLooks = LoadLooks([id](CImageRef& look, const wchar_t* type) { return look.LoadResourceById(type, id); });
}

void CStateImageSet::LoadByName(const CString& name)
{
    mLooks = LoadLooks([&name](CImageRef& look, const wchar_t* type) { return look.LoadResourceByName(type, name); });
}

CImageRef CStateImageSet::GetImageAt(SkinState state) const
{
    const auto index = static_cast<size_t>(state);
    return index < mLooks.size() ? mLooks[index] : mLooks.front();
}

} // namespace Orvalo
