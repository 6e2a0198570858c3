// The framework's exceptions. Each carries two texts, the task that failed and the reason, as localized-string keys
// that are resolved only when the reporter shows them. CSystemError and CTavenirError have headers of their own.
#pragma once

#include <exception>

#include "runtime/text/String.h"

namespace Orvalo {

// How much the user is to notice of a failure.
enum class Notice { kSilent, kBeep, kAlert };

class CException : public std::exception {
public:
    explicit CException(Notice notice = Notice::kAlert) : mNotice(notice) {}

    bool IsSilent() const { return mNotice == Notice::kSilent; }
    bool ShouldShowAlert() const { return mNotice == Notice::kAlert; }

    virtual CString GetTaskText() const;
    virtual CString GetErrorText() const { return {}; }
    // Only CError takes other texts.
    virtual void SetTaskText(const CString&) {}
    virtual void SetErrorText(const CString&) {}

    // The unresolved error text, for developers; users see what the reporter shows.
    const char* what() const noexcept override;

private:
    Notice mNotice;
    mutable CString mWhat;
};

// A failure that brings its own text.
class CError : public CException {
public:
    explicit CError(CString errorText = {}, Notice notice = Notice::kAlert)
        : CException(notice), mErrorText(std::move(errorText))
    {
    }

    CString GetTaskText() const override { return mTaskText; }
    CString GetErrorText() const override { return mErrorText; }
    void SetTaskText(const CString& text) override { mTaskText = text; }
    void SetErrorText(const CString& text) override { mErrorText = text; }

private:
    CString mTaskText;
    CString mErrorText;
};

// A cancelled operation. A user who cancels needs no telling, so it is silent unless asked otherwise.
class CAbort : public CException {
public:
    explicit CAbort(Notice notice = Notice::kSilent) : CException(notice) {}

    CString GetTaskText() const override;
    CString GetErrorText() const override;
};

} // namespace Orvalo
