// The values of a request's parameters and headers.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace tvclientlib {

class BaseParameter {
public:
    virtual ~BaseParameter() = default;

    // For a parameter that streams its content: how many bytes it put into the buffer. A plain one has none to read.
    virtual std::optional<size_t> ReadData(std::span<char>) { return std::nullopt; }
};

class Parameter : public BaseParameter {
public:
    Parameter() = default;
    // An empty value is never flagged.
    explicit Parameter(std::string value, bool flagged = false, std::string extra = {})
        : mFlagged(flagged && !value.empty()), mValue(std::move(value)), mExtra(std::move(extra))
    {
    }

    // Only ordinary values are sent, put into a path or signed.
    bool IsOrdinary() const { return !mFlagged; }
    const std::string& GetValue() const { return mValue; }
    const std::string& GetExtra() const { return mExtra; }

private:
    bool mFlagged = false;
    std::string mValue;
    std::string mExtra;
};

// In the byte order of the names, which is the order in which they are sent.
using ParameterMap = std::map<std::string, Parameter>;

} // namespace tvclientlib
