// A variable described from outside its scope: a record in which every part may be missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Orvalo {

enum class UlaPropertyType : uint32_t { kNone, kInteger, kAlternateInteger, kText };

class CUlaProperty {
public:
    void CopyFrom(const CUlaProperty& other) { *this = other; }

    // The position in the list that holds the property.
    std::optional<uint32_t> GetIndex() const { return mIndex; }
    void SetIndex(uint32_t index) { mIndex = index; }
    void ClearIndex() { mIndex.reset(); }

    const std::optional<std::string>& GetName() const { return mName; }
    void SetName(std::string_view name) { mName = name; }
    void ClearName() { mName.reset(); }

    std::optional<UlaPropertyType> GetType() const { return mType; }
    void SetType(UlaPropertyType type) { mType = type; }
    void ClearType() { mType.reset(); }

    const std::string& GetValueText() const { return mValueText; }
    void SetValueText(std::string_view text) { mValueText = text; }
    void ClearValueText() { mValueText.clear(); }

private:
    std::optional<uint32_t> mIndex;
    std::optional<std::string> mName;
    std::optional<UlaPropertyType> mType;
    std::string mValueText;
};

class CUlaVariableProperty : public CUlaProperty {
public:
    // Takes only the value that the other's type allows.
    void CopyVariableFrom(const CUlaVariableProperty& other);

    bool IsInteger() const;
    bool IsText() const { return GetType() == UlaPropertyType::kText; }

    // These throw std::invalid_argument for a property of another type. One without a type may be given a text.
    std::optional<int32_t> GetInt() const;
    void SetInt(int32_t integer);
    const std::optional<std::string>& GetString() const;
    void SetString(std::string_view text);
    void ClearValues();

    // Two marks for the caller's own use.
    std::optional<bool> GetFirstFlag() const { return mFirstFlag; }
    void SetFirstFlag(bool flag) { mFirstFlag = flag; }
    void ClearFirstFlag() { mFirstFlag.reset(); }
    std::optional<bool> GetSecondFlag() const { return mSecondFlag; }
    void SetSecondFlag(bool flag) { mSecondFlag = flag; }
    void ClearSecondFlag() { mSecondFlag.reset(); }

private:
    std::optional<int32_t> mInteger;
    std::optional<std::string> mText;
    std::optional<bool> mFirstFlag;
    std::optional<bool> mSecondFlag;
};

} // namespace Orvalo
