// Answers localized-string keys from the run's table of texts, through the newer suites and through the older one.
#pragma once

#include "standin/services/Loans.h"

namespace StandIn {

class Localizer : public Service<Localizer> {
public:
    explicit Localizer(const RunOptions& options);

    static const Tavenir::GlossaSuite& Strings();
    static const Tavenir::GlossaDictionarySuite& Dictionary();
    static const Tavenir::RapidpaneSuite& Rapidpane();

    void ListLeaks(std::vector<std::string>& leaks) const { mStrings.ListLeaks(leaks); }

private:
    std::optional<std::wstring> Translate(std::string_view key) const;

    void LookUp(Tavenir::PluginRef, const char* key, Tavenir::GlossaString* text);
    uint32_t GetLength(Tavenir::GlossaString text) { return mStrings[text].size() + 1; }
    void Copy(Tavenir::GlossaString text, wchar_t* buffer, uint32_t capacity, uint8_t options);
    void Release(Tavenir::GlossaString text) { mStrings.TakeBack(text); }
    int32_t LookUpCounted(const uint8_t* key, int32_t capacity, wchar_t* buffer, int32_t options);

    std::map<std::string, std::wstring> mTexts;
    Loans<Tavenir::GlossaString, std::wstring> mStrings{"string"};
};

} // namespace StandIn
