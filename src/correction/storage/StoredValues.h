// Our binary records are packed runs of values. A record's layout is written down once, as a tuple of references to
// its fields, which serves both for reading and for writing.
//
// A bool takes one byte, a text has the framework string's stored form, and anything else is 32-bit words.
//
// A real comes back as whatever bit pattern the file holds, so a reader also asks whether each is a number.
#pragma once

#include "runtime/io/Stream.h"
#include "runtime/text/String.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <ranges>
#include <string>
#include <tuple>

namespace Project {

template <typename Value>
void ReadValue(Orvalo::CStream& stream, Value& value)
{
    if constexpr (std::same_as<Value, bool>) {
        value = stream.GetBool();
    } else if constexpr (std::same_as<Value, std::string>) {
        Orvalo::CString text;
        text.Read(stream);
        value = text.GetUtf8Bytes();
    } else if constexpr (std::ranges::range<Value>) {
        for (auto& element : value)
            ReadValue(stream, element);
    } else {
        value = std::bit_cast<Value>(stream.GetUInt32());
    }
}

template <typename Value>
void WriteValue(Orvalo::CStream& stream, const Value& value)
{
    if constexpr (std::same_as<Value, bool>) {
        stream.WriteBool(value);
    } else if constexpr (std::same_as<Value, std::string>) {
        Orvalo::CString::FromUtf8(value).Write(stream);
    } else if constexpr (std::ranges::range<Value>) {
        for (const auto& element : value)
            WriteValue(stream, element);
    } else {
        stream.WriteUInt32(std::bit_cast<uint32_t>(value));
    }
}

template <typename... Values>
void ReadValues(Orvalo::CStream& stream, std::tuple<Values&...> values)
{
    std::apply([&](auto&... value) { (ReadValue(stream, value), ...); }, values);
}

template <typename... Values>
void WriteValues(Orvalo::CStream& stream, const std::tuple<Values...>& values)
{
    std::apply([&](const auto&... value) { (WriteValue(stream, value), ...); }, values);
}

template <typename Value>
bool IsFinite(const Value& value)
{
    if constexpr (std::floating_point<Value>)
        return std::isfinite(value);
    else if constexpr (std::ranges::range<Value> && !std::same_as<Value, std::string>)
        return std::ranges::all_of(value, [](const auto& element) { return IsFinite(element); });
    else
        return true;
}

// Whether every real among the values is a number.
template <typename... Values>
bool AreFinite(const std::tuple<Values&...>& values)
{
    return std::apply([](const auto&... value) { return (IsFinite(value) && ...); }, values);
}

} // namespace Project
